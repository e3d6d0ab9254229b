#pragma once

#include <windows.h>

#include <cstdlib>
#include <span>

// Access to a packed bitmap: a header, its colour table or three bit-field masks, and the pixel array
// with rows padded to four bytes. Row 0 is the first of the array, which is the bottom one.
class DibView
{
public:
    // Completes the header's image size and number of colours where they are 0.
    explicit DibView(BITMAPINFOHEADER* header) : m_header(header)
    {
        if (header->biSizeImage == 0)
            header->biSizeImage = Stride() * Height();
        if (header->biClrUsed == 0 && header->biBitCount <= 8)
            header->biClrUsed = 1 << header->biBitCount;
    }

    int Width() const { return m_header->biWidth; }
    int Height() const { return std::abs(m_header->biHeight); }
    size_t Stride() const { return (Width() * m_header->biBitCount + 31) / 32 * 4; }
    bool HasSizeOf(const DibView& other) const
    {
        return Width() == other.Width() && Height() == other.Height();
    }

    std::span<RGBQUAD> Palette() const
    {
        const size_t count = m_header->biCompression == BI_BITFIELDS ? 0 : m_header->biClrUsed;
        return {reinterpret_cast<RGBQUAD*>(BehindHeader()), count};
    }

    std::span<BYTE> Bits() const
    {
        const size_t gap =
            m_header->biCompression == BI_BITFIELDS ? 3 * sizeof(DWORD) : Palette().size_bytes();
        return {BehindHeader() + gap, Stride() * Height()};
    }

    // A pixel of an 8-bit bitmap.
    BYTE& Value(int x, int row) const { return Bits()[row * Stride() + x]; }

    // The blue, green and red of a pixel of a 24-bit bitmap.
    std::span<BYTE, 3> Colour(int x, int row) const
    {
        return Bits().subspan(row * Stride() + x * 3).first<3>();
    }

private:
    BYTE* BehindHeader() const { return reinterpret_cast<BYTE*>(m_header) + m_header->biSize; }

    BITMAPINFOHEADER* m_header;
};
