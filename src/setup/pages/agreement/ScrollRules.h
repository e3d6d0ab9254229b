#pragma once

#include <cstdint>

// The knob of the agreement's scroll bar runs from 0 at the bottom of its track to this at the top.
inline constexpr int kKnobTravel = 193;

// A text behind a window, in pixels. Positions count from the top of the text.
struct TextExtent
{
    int firstBaseline;
    int height;
    int windowHeight;

    int KnobForPosition(int position) const;

    // 0 for a text of one window or less.
    int PositionForKnob(int knob) const;
};

// Times the actions of a held button: one at once, the next after 400 ms, then one every 100 ms.
class AutoRepeat
{
public:
    // To be asked for as long as the button is held, with a clock in milliseconds that may wrap.
    bool IsDue(std::uint32_t now);
    void Release() { m_held = false; }

private:
    bool m_held = false;
    std::uint32_t m_since = 0;
};
