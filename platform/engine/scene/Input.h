#pragma once

#include "engine/Rect2.h"

struct MouseInput
{
    // On the page of the button that is told.
    CPoint position;
    // On the screen, with y pointing up; it stays true while a page or the window is moved.
    CPoint onScreen;
    bool right = false;
    bool doubleClick = false;
    bool shift = false;
};

struct KeyInput
{
    // A turn of the wheel that no button takes reaches the page as one of these keys.
    static constexpr UINT kWheelUp = 0x100;
    static constexpr UINT kWheelDown = 0x101;

    // A virtual-key code.
    UINT code = 0;
    bool shift = false;
    bool control = false;
    bool alt = false;

    bool operator==(const KeyInput&) const = default;
};

// What can happen to a button or an edit. Up follows every Down, before Click or CancelClick; a
// double click is a Click and then a DoubleClick.
enum class ButtonEvent
{
    Init,
    Kill,
    In,
    Out,
    Down,
    Up,
    Click,
    DoubleClick,
    CancelClick,
    RDown,
    RClick,
    RDoubleClick,
    CancelRClick,
    BeginDrag,
    RBeginDrag,
    Drag,
    CancelDrag,
    Focus,
    Blur,
    Change,
};
