#pragma once

#include "framework/Handle.h"
#include "framework/Inline.h"
#include "framework/String.h"

#include <vector>

// A typeface at one size, with the colour that its texts have unless they name another.
class Font
{
public:
    KINORA_INLINE Font() : Font(nullptr, 0, 0, false, false, 0, false) {}

    // Of the faces, separated by commas, the first that is installed is used. The size is that of
    // the type in pixels. Null and 0 stand for the faces, size and weight of a dialog's text.
    Font(const char* faces, int size, int weight, bool italic, bool underline, COLORREF colour,
         bool subpixel);

    HFONT GetHandle() const { return m_font.Get(); }
    COLORREF GetColour() const { return m_colour; }

    KINORA_INLINE short GetAscent() const { return m_ascent; }
    KINORA_INLINE short GetDescent() const { return m_descent; }
    KINORA_INLINE short GetLinespacing() const { return m_lineSpacing; }
    KINORA_INLINE bool IsSubpixelFont() const { return m_subpixel; }
    void SetLinespacing(short pixels) { m_lineSpacing = pixels; }

    // The width of one line in pixels.
    int GetLength(const char* text) const;

    // How many of a line's first characters fit into the width.
    int CountFitting(const char* text, int width) const;

    // Splits a text at its line ends, and between words where a line would be wider than the width.
    // A word that is wider by itself is cut.
    std::vector<CString> BreakLines(const char* text, int width) const;

    // Make a text fit by putting "..." for its end, or for the folders in the middle of a path.
    // True when it had to be shortened.
    bool ShortenWithEllipsis(CString& text, int width) const;
    bool ShortenWithEllipsisAsPath(CString& path, int width) const;

private:
    UniqueFont m_font;
    UniqueDC m_measuring;
    COLORREF m_colour;
    bool m_subpixel;
    short m_ascent = 0;
    short m_descent = 0;
    short m_lineSpacing = 0;
};
