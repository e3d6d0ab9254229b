#pragma once

#include "rtf/reader/RtfCodePages.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Breaks a Rich Text Format text into lines of placed words. Like the reader, this knows nothing of
// Windows: fonts are reached through RtfTypesetter.

struct RtfFontStyle
{
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool underline = false;

    auto operator<=>(const RtfFontStyle&) const = default;
};

// What the system has of a family.
enum class RtfFace
{
    missing,
    text,

    // Its characters are symbols, whatever their bytes stand for elsewhere.
    symbol
};

class RtfTypesetter
{
public:
    // Every family is one of text unless the typesetter knows better.
    virtual RtfFace FindFace(const std::string& /*family*/) { return RtfFace::text; }

    // Makes the font of that family, Windows character set, size in points and style current, and
    // yields a number for it. The text is drawn in the bytes of that character set, or with utf8 as the
    // UTF-8 of its letters; kRtfNoCharSet leaves the family its own.
    virtual int SelectFont(const std::string& family, int charSet, int points, RtfFontStyle style,
                           bool utf8) = 0;

    // In pixels, for the current font.
    virtual int GetLineHeight() = 0;
    virtual int GetTextWidth(std::string_view text) = 0;

protected:
    ~RtfTypesetter() = default;
};

// A run of non-blanks with the blanks that follow it, or the part of a word wider than the line that
// fits on one.
struct RtfWord
{
    std::string text;
    int x = 0;
    int font = 0;

    // Red in the low byte.
    std::uint32_t colour = 0;
};

struct RtfLine
{
    // From the top of the text.
    int baseline = 0;
    int height = 0;
    std::vector<RtfWord> words;

    int Top() const { return baseline - height; }
};

struct RtfWindow
{
    int width = 0;

    // A page break moves the text on to the next multiple of the height.
    int height = 0;

    int pixelsPerInch = 0;
};

// The lines of the text, which ends at its first zero byte outside the data of a "\bin"; none when it
// is empty. Throws what the reader throws, or std::bad_alloc; but where a fault is asked for, a text
// that cannot be read to its end yields the lines before the fault, and the fault says what it was
// (it is left empty for a text read whole).
std::vector<RtfLine> LayOutRtf(std::string_view text, const RtfWindow& window, RtfTypesetter& typesetter,
                               std::string* fault = nullptr);
