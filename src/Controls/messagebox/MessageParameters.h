#pragma once

#include "framework/String.h"

#include <array>
#include <cstdint>

// What the message page sends to its channel. The first three are in the order of the buttons.
enum MessagePageEvent : std::uint32_t
{
    kMessageFirstButton = 0xE070,
    kMessageSecondButton = 0xE071,
    kMessageThirdButton = 0xE072,
    kMessageClosed = 0xE073, // From anybody who wants the page gone without an answer.
};

// All that the message page shows. It travels as the page's instance name: one field on each line, in
// this order, of which only the last may take several.
struct MessageParameters
{
    static MessageParameters FromText(CString text);

    // A line break in another field than the last becomes a blank.
    CString ToText() const;

    std::array<CString, 3> captions;
    CString channel;
    bool mode = false; // A word too long for its line is shortened as a path.
    CString help;
    CString title;
    CString message;
};
