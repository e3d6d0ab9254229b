#pragma once

#include "framework/String.h"

#include <cstdint>

// The sums behind a progress display. None of them overflows.

// Stops at the least or the greatest int.
int SaturatedSum(int a, int b);

// Rounded half up; 0 unless both are positive.
int RoundedPercent(int position, int maximum);

// The localized line below the bar, for a maximum above 0 and the milliseconds spent so far: the
// percentage while it is too early for an estimate, then the time that remains, and past the end nothing.
CString RemainingTimeText(int position, int maximum, std::uint32_t elapsed);
bool IsTooEarlyForEstimate(int position, int maximum);

// A wait on the millisecond tick count, which wraps around.
struct TickDelay
{
    std::uint32_t start;
    std::uint32_t length;

    bool IsOverAt(std::uint32_t now) const { return now - start >= length; }
};
