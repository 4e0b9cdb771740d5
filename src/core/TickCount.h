#pragma once

#include <cstdint>

// GetTickCount: milliseconds since an arbitrary start, wrapping as an
// unsigned 32-bit value. Windows has its own; elsewhere the steady clock
// stands in under the same name (os/TickCountPosix.cpp), so callers read the
// same either way. The name is the system's on Windows, declared by its
// header with its own types and calling convention: no declaration of ours
// can stand beside it, so only this choice of declarations differs here.
#ifdef _WIN32
#include "WinApi.h"
#else
// Tests set a clock of their own to step through a timed loop turn by turn;
// nullptr is the steady clock.
using TTickSource = std::uint32_t (*)();
TTickSource& TickCountSource();

std::uint32_t GetTickCount();
#endif

// Milliseconds from start to now, correct across a wrap of the tick.
inline std::int32_t TicksSince(std::uint32_t start, std::uint32_t now)
{
    return static_cast<std::int32_t>(now - start);
}
