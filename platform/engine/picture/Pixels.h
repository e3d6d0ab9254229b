#pragma once

#include "engine/Rect2.h"

#include <optional>
#include <vector>

// A colour with its opacity, which is not multiplied into the channels.
struct Pixel
{
    BYTE blue = 0;
    BYTE green = 0;
    BYTE red = 0;
    BYTE alpha = 0;

    static constexpr BYTE kOpaque = 255;

    static Pixel From(COLORREF colour, BYTE alpha = kOpaque)
    {
        return {GetBValue(colour), GetGValue(colour), GetRValue(colour), alpha};
    }
    COLORREF Colour() const { return RGB(red, green, blue); }
    bool operator==(const Pixel&) const = default;
};

// What is seen of one pixel laid over another.
inline Pixel Over(Pixel above, Pixel below)
{
    if (above.alpha == Pixel::kOpaque || below.alpha == 0)
        return above;
    if (above.alpha == 0)
        return below;
    const int through = below.alpha * (Pixel::kOpaque - above.alpha) / Pixel::kOpaque;
    const int alpha = above.alpha + through;
    const auto mix = [&](int a, int b) { return BYTE((a * above.alpha + b * through + alpha / 2) / alpha); };
    return {mix(above.blue, below.blue), mix(above.green, below.green), mix(above.red, below.red),
            BYTE(alpha)};
}

// The content of a picture, the bottom row first.
struct Pixels
{
    CSize size;
    std::vector<Pixel> values;
};

// Decodes a PNG, JPEG or BMP file; nothing when it is missing or damaged.
std::optional<Pixels> LoadPixels(const char* path);
