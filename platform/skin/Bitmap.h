#pragma once

#include "framework/Geometry.h"

#include <windows.h>

#include <vector>

// A picture with an alpha channel. An empty one draws nothing; stretching is smooth.
class CExtBitmap
{
public:
    static constexpr BYTE kOpaque = 255;

    // Loads an RT_BITMAP resource, named or MAKEINTRESOURCE, through the framework's resource search.
    // A failure leaves the picture empty.
    bool LoadBMP_Resource(const char* name);

    // Copies a part of a GDI bitmap, which must not be selected into a context.
    bool FromBitmap(HBITMAP bitmap, const CRect& part);

    // A picture that came without an alpha channel is opaque. This gives it one, in which the colour,
    // when there is one, is transparent. A picture with an alpha channel stays as it is.
    void Make32(COLORREF transparent = CLR_INVALID);

    bool IsEmpty() const { return m_pixels.empty(); }
    CSize GetSize() const { return m_size; }

    // Draws the source part over the target. Nothing is drawn from a part that leaves the picture.
    void AlphaBlend(HDC dc, const CRect& target, const CRect& source, BYTE opacity = kOpaque) const;

    // Stretches the source part over the target, keeping the width of its four borders.
    void AlphaBlendSkinParts(HDC dc, const CRect& target, const CRect& source, const CRect& borders) const;

    // Draws the picture as the frame of a window and leaves out the middle. The picture's top
    // sourceCaptionHeight rows are fitted to captionHeight; the row below them closes the caption.
    void DrawNcFrame(HDC dc, const CRect& target, const CRect& borders, int captionHeight,
                     int sourceCaptionHeight) const;

private:
    RGBQUAD Sample(const CRect& source, int x, int y, CSize scaledSize) const;
    void BlendStrip(HDC dc, const CRect& target, const CRect& source, const CRect& borders,
                    bool middle) const;

    CSize m_size;
    std::vector<RGBQUAD> m_pixels; // Top row first, the colours multiplied by the alpha.
    bool m_hasAlpha = false;
};

// A picture that is loaded once and drawn often.
using CExtBitmapCache = CExtBitmap;

// The small picture of a command.
class CExtCmdIcon
{
public:
    // Cuts the icon out of a strip; it comes out empty when the cell does not lie within the strip.
    void AssignFromHBITMAP(HBITMAP strip, COLORREF transparent, const CRect& cell);

    bool IsEmpty() const { return m_picture.IsEmpty(); }
    CSize GetSize() const { return m_picture.GetSize(); }
    void Paint(HDC dc, CPoint corner) const;

private:
    CExtBitmap m_picture;
};
