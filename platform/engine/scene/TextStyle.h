#pragma once

#include "framework/Geometry.h"
#include "framework/String.h"

#include <optional>
#include <vector>

class Font;

namespace TextObjectNS
{
enum Alignment
{
    Left,
    Centre,
    Right
};

enum VerticalAlignment
{
    Top,
    Middle,
    Bottom
};
} // namespace TextObjectNS

// How a text is set into a box.
struct TextStyle
{
    const Font* font = nullptr;
    // In place of the font's.
    std::optional<COLORREF> colour = std::nullopt;
    TextObjectNS::Alignment alignment = TextObjectNS::Left;
    TextObjectNS::VerticalAlignment verticalAlignment = TextObjectNS::Top;
    // Without it a line that is too wide ends in "...".
    bool wrap = false;

    std::vector<CString> Lines(const char* text, int width) const;
    int HeightOf(std::size_t lineCount) const;

    // The box is in the context's own coordinates.
    void Draw(HDC dc, const char* text, const CRect& box) const;
};
