/*
 * Converts between the text's scroll position and the knob's height, and paces the repeats of a
 * held button.
 */
#include "setup/pages/agreement/ScrollRules.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr std::uint32_t kFirstDelayMs = 400;
constexpr std::uint32_t kRepeatDelayMs = 100;

} // namespace

int TextExtent::KnobForPosition(int position) const
{
    const std::int64_t scrolled = position - firstBaseline;
    const std::int64_t range = height - firstBaseline - windowHeight;
    if (scrolled <= 0)
        return kKnobTravel;
    // A range of zero or less ends at 0 here before the division, because scrolled is positive.
    return scrolled >= range ? 0 : static_cast<int>(kKnobTravel * (range - scrolled) / range);
}

int TextExtent::PositionForKnob(int knob) const
{
    const std::int64_t range = std::max(height - windowHeight, 0);
    return static_cast<int>((kKnobTravel - std::clamp(knob, 0, kKnobTravel)) * range / kKnobTravel);
}

bool AutoRepeat::IsDue(std::uint32_t now)
{
    if (!std::exchange(m_held, true))
    {
        m_since = now;
        return true;
    }
    if (now - m_since <= kFirstDelayMs)
        return false;
    // Backdated by 300 ms, so the next repeat is due once 100 more have passed.
    m_since = now - (kFirstDelayMs - kRepeatDelayMs);
    return true;
}
