#include "TickCount.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <type_traits>

namespace
{

struct TicksCase
{
    const char* what;
    std::uint32_t start;
    std::uint32_t now;
    std::int32_t expected;
};

TEST(TickCount, TicksSinceCountsAcrossTheWrap)
{
    const TicksCase cases[] = {
        {"same tick", 1000, 1000, 0},
        {"plain difference", 1000, 1020, 20},
        {"across the wrap", 0xFFFFFFF6u, 10, 20},
        {"just before the wrap", 0xFFFFFFF0u, 0xFFFFFFFFu, 15},
        {"now before start is negative", 1020, 1000, -20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TicksSince(c.start, c.now), c.expected);
    }
}

TEST(TickCount, IsA32BitMillisecondTick)
{
    static_assert(sizeof(GetTickCount()) == 4);
    static_assert(std::is_unsigned_v<decltype(GetTickCount())>);
#ifdef _WIN32
    // The system's own function, not a stand-in beside it.
    static_assert(std::is_same_v<decltype(&GetTickCount), decltype(&::GetTickCount)>);
#endif
    using Clock = std::chrono::steady_clock;
    const std::uint32_t start = GetTickCount();
    const Clock::time_point begun = Clock::now();
    while (Clock::now() - begun < std::chrono::milliseconds(100)) { }
    // Milliseconds, neither seconds nor microseconds; a coarse system tick
    // (about 16 ms on Windows) and a busy machine leave room on both sides.
    const std::int32_t elapsed = TicksSince(start, GetTickCount());
    EXPECT_GE(elapsed, 60);
    EXPECT_LE(elapsed, 5000);
}

} // namespace
