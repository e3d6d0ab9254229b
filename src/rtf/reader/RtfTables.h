#pragma once

#include "rtf/reader/RtfCodePages.h"
#include "rtf/reader/RtfToken.h"

#include <string>
#include <vector>

struct RtfFont
{
    int number = 0;

    // Empty where the writer gave none.
    std::string name;

    // The minor number of the font-family control.
    int family = 0;

    // Of "\fcharset".
    int charSet = kRtfNoCharSet;
};

struct RtfColor
{
    int number = 0;
    int red = 0;
    int green = 0;
    int blue = 0;
};

struct RtfStyle
{
    int number = 0;
    int basedOn = -1;
    std::vector<RtfToken> tokens;
    bool expanding = false;
};

// Asks for the entry that was read last, whatever its number.
constexpr int kRtfLatestEntry = -1;

// The entry of that number, of several the one read last; null when there is none. There are no
// styles as long as the style sheet is skipped.
RtfFont* RtfGetFont(int number);
RtfColor* RtfGetColor(int number);
RtfStyle* RtfGetStyle(int number);

// The font entry that was read first; null when there is none.
RtfFont* RtfGetFirstFont();

// Routes a control that selects the style's base, then the style's own tokens.
void RtfExpandStyle(int number, void* argument);

// The destination callbacks that RtfInit installs. Each routes its table's closing brace on.
void RtfReadFontTable(void* argument);
void RtfReadColorTable(void* argument);

void RtfClearTables();
