/*
 * Breaks or shortens a text into lines, measures them and writes them into a box with GDI; the
 * font must be set first.
 */
#include "engine/scene/TextStyle.h"

#include "engine/description/ProjectText.h"
#include "engine/scene/Font.h"
#include "framework/Gdi.h"

std::vector<CString> TextStyle::Lines(const char* text, int width) const
{
    if (wrap)
        return font->BreakLines(text, width);
    std::vector<CString> lines = Split(text, '\n');
    for (CString& line : lines)
        font->ShortenWithEllipsis(line, width);
    return lines;
}

int TextStyle::HeightOf(std::size_t lineCount) const
{
    // The cast comes before the subtraction, which would wrap around in size_t for no lines. With
    // spacing 20, ascent 12 and descent 4, three lines take 56.
    return (static_cast<int>(lineCount) - 1) * font->GetLinespacing() + font->GetAscent() +
           font->GetDescent();
}

void TextStyle::Draw(HDC dc, const char* text, const CRect& box) const
{
    const ScopedSelection selection(dc, font->GetHandle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour.value_or(font->GetColour()));

    // An alignment counts the halves of the spare room that go in front.
    const std::vector<CString> lines = Lines(text, box.Width());
    // With 30 to spare, Top, Middle and Bottom start 0, 15 and 30 below the top.
    int y = box.top + (box.Height() - HeightOf(lines.size())) * verticalAlignment / 2;
    for (const CString& line : lines)
    {
        TextOutA(dc, box.left + (box.Width() - font->GetLength(line)) * alignment / 2, y, line,
                 line.GetLength());
        y += font->GetLinespacing();
    }
}
