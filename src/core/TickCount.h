#pragma once

#include <cstdint>

// GetTickCount: milliseconds since an arbitrary start, wrapping as an
// unsigned 32-bit value. Windows has its own; elsewhere the steady clock
// stands in under the same name, so callers read the same either way.
#ifdef _WIN32
#include "WinApi.h"
#else
#include <chrono>

// Tests set a clock of their own to step through a timed loop turn by turn;
// nullptr is the steady clock.
using TTickSource = std::uint32_t (*)();
inline TTickSource& TickCountSource()
{
    static TTickSource source = nullptr;
    return source;
}

inline std::uint32_t GetTickCount()
{
    if (const TTickSource source = TickCountSource())
        return source();
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<std::uint32_t>(ms);
}
#endif

// Milliseconds from start to now, correct across a wrap of the tick.
inline std::int32_t TicksSince(std::uint32_t start, std::uint32_t now)
{
    return static_cast<std::int32_t>(now - start);
}
