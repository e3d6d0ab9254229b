/*
 * Turns a position, a maximum and a time into percentages and localized text. Products are formed
 * in 64 bits and clamped on the way back to int. The time that remains assumes that the rest goes
 * on at the pace so far.
 */
#include "Controls/progress/ProgressMath.h"

#include "foundation/CheckedFormat.h"
#include "foundation/Localizer.h"

#include <algorithm>
#include <climits>

namespace
{

constexpr std::int64_t kWhole = 100;
constexpr int kLastPercentWithoutEstimate = 5;
constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;

int Saturated(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// For values that are not negative.
std::int64_t RoundedQuotient(std::int64_t dividend, std::int64_t divisor)
{
    // Adds half a divisor, with both sides doubled to stay in whole numbers: 5 by 2 gives (10 + 2)
    // / 4 = 3.
    return (2 * dividend + divisor) / (2 * divisor);
}

int WholePercent(int position, int maximum)
{
    // Cut off, not rounded: 2 of 3 gives 66 here and 67 in RoundedPercent. The maximum must not be
    // 0.
    return Saturated(position * kWhole / maximum);
}

CString DurationText(std::int64_t milliseconds)
{
    const bool minutes = milliseconds >= kMinute;
    // 59,999 ms reads 60 seconds, and 90,000 ms reads 2 minutes.
    const int count = Saturated(RoundedQuotient(milliseconds, minutes ? kMinute : kSecond));
    if (count <= 1)
        return Localize(minutes ? "PB_MINUTE" : "PB_SECOND");
    return Formatted("%d %s", count, Localize(minutes ? "PB_XMINUTES" : "PB_XSECONDS").GetString());
}

} // namespace

int SaturatedSum(int a, int b)
{
    return Saturated(std::int64_t{a} + b);
}

int RoundedPercent(int position, int maximum)
{
    return position > 0 && maximum > 0 ? Saturated(RoundedQuotient(position * kWhole, maximum)) : 0;
}

CString RemainingTimeText(int position, int maximum, std::uint32_t elapsed)
{
    const int percent = WholePercent(position, maximum);
    if (IsTooEarlyForEstimate(position, maximum))
        return FormatChecked(Localize("PB_DONE"), percent);
    // The early return leaves at least 6 percent, so this cannot divide by 0. At 25 percent after
    // 10,000 ms, 10,000 * 75 / 25 gives 30,000 ms.
    return percent > kWhole ? CString()
                            : DurationText(RoundedQuotient(elapsed * (kWhole - percent), percent));
}

bool IsTooEarlyForEstimate(int position, int maximum)
{
    return WholePercent(position, maximum) <= kLastPercentWithoutEstimate;
}
