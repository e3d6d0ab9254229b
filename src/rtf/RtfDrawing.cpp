#include "rtf/RtfDrawing.h"

#include "framework/Handle.h"
#include "rtf/DibView.h"

#include <algorithm>
#include <new>

namespace
{

constexpr int kChannels = 3;
constexpr BYTE kBlack = 0;
constexpr BYTE kWhite = 255;

// A memory context that draws into a bitmap like the given one of 24 bits.
class Section
{
public:
    Section(BITMAPINFOHEADER* model, BYTE ground)
    {
        void* bits = nullptr;
        m_bitmap.Reset(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(model), DIB_RGB_COLORS, &bits,
                                        nullptr, 0));
        if (!m_bitmap || !m_dc)
            throw std::bad_alloc();
        m_bits = {static_cast<BYTE*>(bits), DibView(model).Bits().size()};
        std::ranges::fill(m_bits, ground);
        SelectObject(m_dc.Get(), m_bitmap.Get());
    }

    HDC GetDC() const { return m_dc.Get(); }
    std::span<const BYTE> Bits() const { return m_bits; }

private:
    UniqueBitmap m_bitmap;
    UniqueDC m_dc{CreateCompatibleDC(nullptr)};
    std::span<BYTE> m_bits;
};

// The edges of the letters were blended with black, which the mask would do a second time; so each
// pixel gets back its full colour. One mask serves all channels, so ClearType comes out as shades of grey.
void CopyText(const Section& coloured, const Section& blackOnWhite, const DibView& colour,
              const DibView& mask)
{
    const std::span<BYTE> bits = colour.Bits();
    std::ranges::copy(coloured.Bits(), bits.begin());
    for (int row = 0; row < mask.Height(); ++row)
    {
        BYTE* maskPixel = &mask.Value(0, row);
        size_t at = row * colour.Stride();
        for (int x = mask.Width(); x > 0; --x, ++maskPixel, at += kChannels)
        {
            int groundSum = 0;
            for (size_t channel = at; channel < at + kChannels; ++channel)
            {
                const int ground = blackOnWhite.Bits()[channel];
                groundSum += ground;
                if (ground != kWhite)
                    bits[channel] = std::min<int>(bits[channel] * kWhite / (kWhite - ground), kWhite);
            }
            *maskPixel = groundSum / kChannels;
        }
    }
}

} // namespace

void DrawRtf(RtfRenderer& renderer, const CString& text, PDibPicture& picture, HPALETTE palette)
{
    // The mask is drawn in 24 bits too: GDI does not smooth text in a bitmap with a palette.
    const Section colour(picture.GetPic(), kBlack);
    const Section mask(picture.GetPic(), kWhite);
    if (palette)
    {
        SelectPalette(colour.GetDC(), palette, FALSE);
        RealizePalette(colour.GetDC());
    }
    renderer.Render(colour.GetDC(), mask.GetDC(), text);
    GdiFlush();
    CopyText(colour, mask, DibView(picture.GetPic()), DibView(picture.GetMask()));
    picture.Changed();
}
