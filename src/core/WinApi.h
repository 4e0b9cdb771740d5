#pragma once

// The Windows API, without the min/max macros and the rarely used parts. For
// Windows code only: os/*Win32.cpp, the Win32 window layer and its tests.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
