#pragma once

#include "engine/picture/Dib.h"

#include <cstdlib>
#include <span>

// Access to the pixels of one of the engine's bitmaps. Row 0 is the first of the pixel array, which
// is the bottom one.
class DibView
{
public:
    // Completes the header's image size and number of colours where they are 0.
    explicit DibView(BITMAPINFOHEADER* header)
        : m_header(header), m_stride(DibRowSize(header)), m_bits(DibPixels(header), m_stride * Height())
    {
        if (header->biSizeImage == 0)
            header->biSizeImage = m_bits.size();
        if (header->biClrUsed == 0 && header->biBitCount <= 8)
            header->biClrUsed = 1 << header->biBitCount;
    }

    int Width() const { return m_header->biWidth; }
    int Height() const { return std::abs(m_header->biHeight); }
    size_t Stride() const { return m_stride; }
    bool HasSizeOf(const DibView& other) const
    {
        return Width() == other.Width() && Height() == other.Height();
    }

    std::span<RGBQUAD> Palette() const
    {
        const size_t count = m_header->biCompression == BI_BITFIELDS ? 0 : m_header->biClrUsed;
        return {reinterpret_cast<RGBQUAD*>(m_bits.data()) - count, count};
    }

    std::span<BYTE> Bits() const { return m_bits; }

    // A pixel of an 8-bit bitmap.
    BYTE& Value(int x, int row) const { return m_bits[row * m_stride + x]; }

    // The blue, green and red of a pixel of a 24-bit bitmap.
    std::span<BYTE, 3> Colour(int x, int row) const
    {
        return m_bits.subspan(row * m_stride + x * 3).first<3>();
    }

private:
    BITMAPINFOHEADER* m_header;
    size_t m_stride;
    std::span<BYTE> m_bits;
};
