#include "GuardedCall.h"

namespace
{
TWindowExceptionHandler windowExceptionHandler = nullptr;
}

void SetWindowExceptionHandler(TWindowExceptionHandler handler)
{
    windowExceptionHandler = handler;
}

void HandleWindowException()
{
    // Without a handler the exception ends here: it must not unwind into the system's code.
    if (windowExceptionHandler)
        windowExceptionHandler();
}
