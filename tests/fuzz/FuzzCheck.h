#pragma once

#include <cstdio>
#include <cstdlib>

// A broken promise ends the run like a crash, so libFuzzer keeps the input.
inline void Require(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}
