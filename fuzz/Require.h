#pragma once

#include <cstdio>
#include <cstdlib>

// Ends the run, so that the fuzzer keeps the input, when a promise of the code does not hold.
inline void Require(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}
