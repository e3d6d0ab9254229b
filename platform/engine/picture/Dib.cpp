#include "engine/picture/Dib.h"

#include <climits>
#include <cstdint>
#include <cstdlib>

namespace
{

constexpr int kPaletteBits = 8;
constexpr int kBitFieldCount = 3;

std::int64_t RowSize(std::int64_t width, int bits)
{
    return (width * bits + 31) / 32 * 4;
}

std::size_t PixelOffset(const BITMAPINFOHEADER* dib)
{
    if (dib->biCompression == BI_BITFIELDS)
        return dib->biSize + kBitFieldCount * sizeof(DWORD);
    const DWORD fullTable = dib->biBitCount <= kPaletteBits ? 1u << dib->biBitCount : 0;
    return dib->biSize + (dib->biClrUsed ? dib->biClrUsed : fullTable) * sizeof(RGBQUAD);
}

} // namespace

BITMAPINFOHEADER* DibCreate(int bits, int width, int height)
{
    if ((bits != kPaletteBits && bits != 24 && bits != 32) || width < 0 || height < 0)
        return nullptr;
    if (RowSize(width, bits) > INT_MAX / (height + std::int64_t{1}))
        return nullptr;

    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bits);
    header.biSizeImage = DibRowSize(&header) * height;
    header.biClrUsed = bits == kPaletteBits ? 1 << kPaletteBits : 0;

    auto* const dib = static_cast<BITMAPINFOHEADER*>(std::calloc(1, DibSize(&header)));
    if (!dib)
        return nullptr;
    *dib = header;
    auto* const palette = reinterpret_cast<RGBQUAD*>(dib + 1);
    for (DWORD i = 0; i < header.biClrUsed; ++i)
        palette[i] = {BYTE(i), BYTE(i), BYTE(i), 0};
    return dib;
}

void DibFree(BITMAPINFOHEADER* dib)
{
    std::free(dib);
}

int DibRowSize(const BITMAPINFOHEADER* dib)
{
    return static_cast<int>(RowSize(dib->biWidth, dib->biBitCount));
}

BYTE* DibPixels(BITMAPINFOHEADER* dib)
{
    return reinterpret_cast<BYTE*>(dib) + PixelOffset(dib);
}

std::size_t DibSize(const BITMAPINFOHEADER* dib)
{
    return PixelOffset(dib) + static_cast<std::size_t>(DibRowSize(dib)) * std::abs(dib->biHeight);
}
