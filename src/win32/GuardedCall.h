#pragma once

#include "Win32.h"

// An exception must not leave a window procedure: the window layer hands it
// to the handler that the application object installs (its error box), and
// the message counts as handled.
using TWindowExceptionHandler = void (*)();
void SetWindowExceptionHandler(TWindowExceptionHandler handler);
// Passes the exception in flight (inside a catch block) to the handler.
void HandleWindowException();

// Runs body; an exception that would leave a window procedure goes to the handler instead.
template <typename F>
LRESULT GuardedCall(F&& body)
{
    try {
        return body();
    } catch (...) {
        HandleWindowException();
        return 0;
    }
}
