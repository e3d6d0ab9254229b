#include "skin/Bitmap.h"

#include "framework/Gdi.h"
#include "framework/Modules.h"

#include <algorithm>
#include <utility>

namespace
{

// Positions between two pixels count in this many parts.
constexpr int kSubpixels = 256;

bool LiesWithin(const CRect& part, CSize size)
{
    return !part.IsRectEmpty() && part.left >= 0 && part.top >= 0 && part.right <= size.cx &&
           part.bottom <= size.cy;
}

// All pixels of a bitmap, top row first; none when it cannot be read.
std::vector<RGBQUAD> ReadPixels(HBITMAP bitmap, CSize size)
{
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<RGBQUAD> pixels(size.cx * size.cy);
    if (!GetDIBits(CClientDC(nullptr), bitmap, 0, size.cy, pixels.data(), &info, DIB_RGB_COLORS))
        pixels.clear();
    return pixels;
}

RGBQUAD Premultiplied(RGBQUAD pixel, BYTE alpha)
{
    const auto scale = [&](BYTE channel) { return static_cast<BYTE>(channel * alpha / CExtBitmap::kOpaque); };
    return {scale(pixel.rgbBlue), scale(pixel.rgbGreen), scale(pixel.rgbRed), alpha};
}

RGBQUAD Mix(RGBQUAD a, RGBQUAD b, int weight)
{
    const auto mix = [&](BYTE from, BYTE to)
    { return static_cast<BYTE>(from + (to - from) * weight / kSubpixels); };
    return {mix(a.rgbBlue, b.rgbBlue), mix(a.rgbGreen, b.rgbGreen), mix(a.rgbRed, b.rgbRed),
            mix(a.rgbReserved, b.rgbReserved)};
}

// The two source pixels around the centre of a stretched pixel, and the weight of the second.
struct Neighbours
{
    int first;
    int second;
    int weight;
};

Neighbours FindNeighbours(int position, int scaledLength, int start, int length)
{
    const int centre = MulDiv(2 * position + 1, length * kSubpixels, 2 * scaledLength) - kSubpixels / 2;
    const int clamped = std::clamp(centre, 0, (length - 1) * kSubpixels);
    const int first = clamped / kSubpixels;
    return {start + first, start + std::min(first + 1, length - 1), clamped % kSubpixels};
}

CRect Rows(const CRect& rect, int top, int bottom)
{
    return CRect(rect.left, top, rect.right, bottom);
}

} // namespace

bool CExtBitmap::LoadBMP_Resource(const char* name)
{
    const CBitmap bitmap(static_cast<HBITMAP>(
        LoadImageA(AfxFindResourceHandle(name, RT_BITMAP), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    return FromBitmap(bitmap, CRect(CPoint(), bitmap.GetSize()));
}

bool CExtBitmap::FromBitmap(HBITMAP bitmap, const CRect& part)
{
    *this = CExtBitmap();
    BITMAP description{};
    GetObjectA(bitmap, sizeof description, &description);
    const CSize whole(description.bmWidth, description.bmHeight);
    if (!LiesWithin(part, whole))
        return false;
    const std::vector<RGBQUAD> pixels = ReadPixels(bitmap, whole);
    if (pixels.empty())
        return false;

    // A 32-bit bitmap whose fourth bytes are all zero has no alpha channel either.
    m_hasAlpha = description.bmBitsPixel == 32 && std::ranges::any_of(pixels, &RGBQUAD::rgbReserved);
    m_size = part.Size();
    for (int y = part.top; y < part.bottom; ++y)
    {
        for (int x = part.left; x < part.right; ++x)
        {
            const RGBQUAD pixel = pixels[y * whole.cx + x];
            m_pixels.push_back(Premultiplied(pixel, m_hasAlpha ? pixel.rgbReserved : kOpaque));
        }
    }
    return true;
}

void CExtBitmap::Make32(COLORREF transparent)
{
    if (std::exchange(m_hasAlpha, true))
        return;
    for (RGBQUAD& pixel : m_pixels)
    {
        if (RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue) == transparent)
            pixel = {};
    }
}

void CExtBitmap::AlphaBlend(HDC dc, const CRect& target, const CRect& source, BYTE opacity) const
{
    const CSize size = target.Size();
    CBitmap scaled;
    RGBQUAD* pixel = LiesWithin(source, m_size) ? scaled.CreateSection(size) : nullptr;
    if (!pixel)
        return;
    for (int y = 0; y < size.cy; ++y)
    {
        for (int x = 0; x < size.cx; ++x)
            *pixel++ = Sample(source, x, y, size);
    }
    ::AlphaBlend(dc, target.left, target.top, size.cx, size.cy, CBitmapDC(scaled), 0, 0, size.cx, size.cy,
                 {AC_SRC_OVER, 0, opacity, AC_SRC_ALPHA});
}

void CExtBitmap::AlphaBlendSkinParts(HDC dc, const CRect& target, const CRect& source,
                                     const CRect& borders) const
{
    const auto blend = [&](int top, int bottom, int sourceTop, int sourceBottom)
    { BlendStrip(dc, Rows(target, top, bottom), Rows(source, sourceTop, sourceBottom), borders, true); };

    blend(target.top, target.top + borders.top, source.top, source.top + borders.top);
    blend(target.top + borders.top, target.bottom - borders.bottom, source.top + borders.top,
          source.bottom - borders.bottom);
    blend(target.bottom - borders.bottom, target.bottom, source.bottom - borders.bottom, source.bottom);
}

void CExtBitmap::DrawNcFrame(HDC dc, const CRect& target, const CRect& borders, int captionHeight,
                             int sourceCaptionHeight) const
{
    const CRect source(CPoint(), m_size);
    const auto blend = [&](int top, int bottom, int sourceTop, int sourceBottom, bool middle)
    { BlendStrip(dc, Rows(target, top, bottom), Rows(source, sourceTop, sourceBottom), borders, middle); };

    const int captionBottom = target.top + captionHeight;
    blend(target.top, target.top + borders.top, 0, borders.top, true);
    blend(target.top + borders.top, captionBottom, borders.top, sourceCaptionHeight, true);
    blend(captionBottom, captionBottom + 1, sourceCaptionHeight, sourceCaptionHeight + 1, true);
    blend(captionBottom + 1, target.bottom - borders.bottom, sourceCaptionHeight,
          source.bottom - borders.bottom, false);
    blend(target.bottom - borders.bottom, target.bottom, source.bottom - borders.bottom, source.bottom, true);
}

RGBQUAD CExtBitmap::Sample(const CRect& source, int x, int y, CSize scaledSize) const
{
    const Neighbours column = FindNeighbours(x, scaledSize.cx, source.left, source.Width());
    const Neighbours row = FindNeighbours(y, scaledSize.cy, source.top, source.Height());
    const auto inRow = [&](int index)
    {
        const RGBQUAD* line = &m_pixels[index * m_size.cx];
        return Mix(line[column.first], line[column.second], column.weight);
    };
    return Mix(inRow(row.first), inRow(row.second), row.weight);
}

// Draws a horizontal strip as its left border, its right border and, when asked for, its middle.
void CExtBitmap::BlendStrip(HDC dc, const CRect& target, const CRect& source, const CRect& borders,
                            bool middle) const
{
    const auto blend = [&](int left, int right, int sourceLeft, int sourceRight)
    {
        AlphaBlend(dc, CRect(left, target.top, right, target.bottom),
                   CRect(sourceLeft, source.top, sourceRight, source.bottom));
    };

    blend(target.left, target.left + borders.left, source.left, source.left + borders.left);
    blend(target.right - borders.right, target.right, source.right - borders.right, source.right);
    if (middle)
    {
        blend(target.left + borders.left, target.right - borders.right, source.left + borders.left,
              source.right - borders.right);
    }
}

void CExtCmdIcon::AssignFromHBITMAP(HBITMAP strip, COLORREF transparent, const CRect& cell)
{
    m_picture.FromBitmap(strip, cell);
    m_picture.Make32(transparent);
}

void CExtCmdIcon::Paint(HDC dc, CPoint corner) const
{
    m_picture.AlphaBlend(dc, CRect(corner, GetSize()), CRect(CPoint(), GetSize()));
}
