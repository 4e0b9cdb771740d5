// GetTickCount on POSIX systems, from the steady clock.

#include "TickCount.h"

#include <chrono>

TTickSource& TickCountSource()
{
    // Null by default; a source set through this reference replaces the steady clock.
    static TTickSource source = nullptr;
    return source;
}

std::uint32_t GetTickCount()
{
    if (const TTickSource source = TickCountSource())
        return source();
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // Cut to 32 bits, the millisecond count wraps to zero about every 49.7 days.
    return static_cast<std::uint32_t>(ms);
}
