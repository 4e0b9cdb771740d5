#pragma once

#include <chrono>
#include <cstdint>

// A millisecond tick that wraps as an unsigned 32-bit value.
inline std::uint32_t GetTickCount()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<std::uint32_t>(ms);
}

// Milliseconds from start to now, correct across a wrap of the tick.
inline std::int32_t TicksSince(std::uint32_t start, std::uint32_t now)
{
    return static_cast<std::int32_t>(now - start);
}
