/*
 * Holds pictures as raw bitmap memory: a colour plane and an optional 8-bit mask that stores
 * transparency, the reverse of alpha. The derived constructors set up the planes, either over DIBs
 * in memory or over DIB sections that GDI can draw into, and the shared code reads and writes
 * single pixels through them. GetPixels serves a cached copy that it rebuilds only when marked
 * stale, so code that alters the planes must call Changed afterwards.
 */
#include "engine/picture/BitmapPicture.h"

#include <new>

namespace
{

constexpr int kMaskBits = 8;
constexpr int kLeastColourBits = 24;
constexpr BYTE kFirstClearValue = 254;
constexpr BYTE kClear = 255;

CSize SizeOf(const BITMAPINFOHEADER* dib, int bits)
{
    // A missing header, another bit depth or a negative height, as in top-down bitmaps, gives an
    // empty size, so the pixel loops have nothing to visit.
    const bool usable = dib && dib->biBitCount == bits && dib->biWidth > 0 && dib->biHeight > 0;
    return usable ? CSize(dib->biWidth, dib->biHeight) : CSize();
}

} // namespace

Pixel BitmapPicture::Read(int x, int y) const
{
    const BYTE* const colour = m_colour.At(x, y);
    const BYTE mask = m_mask.bytes ? *m_mask.At(x, y) : 0;
    // Mask values 254 and 255 both read as fully clear, and a picture without a mask is opaque.
    // Colour bytes lie in the order blue, green, red; a fourth byte is ignored.
    return {colour[0], colour[1], colour[2], BYTE(mask >= kFirstClearValue ? 0 : Pixel::kOpaque - mask)};
}

void BitmapPicture::Write(int x, int y, Pixel pixel)
{
    BYTE* const colour = m_colour.At(x, y);
    colour[0] = pixel.blue;
    colour[1] = pixel.green;
    colour[2] = pixel.red;
    // Without a mask the alpha is lost.
    if (m_mask.bytes)
        *m_mask.At(x, y) = Pixel::kOpaque - pixel.alpha;
}

const Pixels& BitmapPicture::GetPixels() const
{
    if (std::exchange(m_stale, false))
    {
        m_pixels.size = {GetOrigXSize(), GetOrigYSize()};
        m_pixels.values.resize(m_pixels.size.cx * m_pixels.size.cy);
        Pixel* next = m_pixels.values.data();
        for (int y = 0; y < m_pixels.size.cy; ++y)
        {
            for (int x = 0; x < m_pixels.size.cx; ++x)
                *next++ = Read(x, y);
        }
    }
    return m_pixels;
}

void BitmapPicture::Changed()
{
    m_stale = true;
    Picture::Changed();
}

void BitmapPicture::Clear(BYTE red, BYTE green, BYTE blue, BYTE transparency)
{
    // GDI batches its drawing; calls still waiting could otherwise land on top of the new pixels.
    GdiFlush();
    for (int y = 0; y < GetOrigYSize(); ++y)
    {
        for (int x = 0; x < GetOrigXSize(); ++x)
            Write(x, y, {blue, green, red, BYTE(Pixel::kOpaque - transparency)});
    }
    Changed();
}

void BitmapPicture::Paste(const Picture& picture, const CRect2& area)
{
    const PictureSampler source(picture, area.Size());
    if (source.IsEmpty())
        return;
    GdiFlush();
    const CRect2 inside = area.Intersection({0, 0, GetOrigXSize(), GetOrigYSize()});
    for (int y = inside.bottom; y < inside.top; ++y)
    {
        // Offsets count from the full area, not the clipped one, so clipping does not shift or
        // rescale the picture: with area.left at -10, column 0 takes source column 10.
        for (int x = inside.left; x < inside.right; ++x)
            Write(x, y, Over(source.At(x - area.left, y - area.bottom), Read(x, y)));
    }
    Changed();
}

// Without ownsBitmaps the caller must keep both bitmaps alive as long as the picture.
PDibPicture::PDibPicture(int bits, BITMAPINFOHEADER* colour, BITMAPINFOHEADER* mask, bool ownsBitmaps)
    : BitmapPicture(bits >= kLeastColourBits ? SizeOf(colour, bits) : CSize()),
      m_colourDib(colour),
      m_maskDib(mask),
      m_ownedColour(ownsBitmaps ? colour : nullptr),
      m_ownedMask(ownsBitmaps ? mask : nullptr)
{
    if (colour)
        m_colour = {DibPixels(colour), DibRowSize(colour), bits / CHAR_BIT};
    // A mask of another size or depth is ignored, though an owned one is still kept for release.
    if (mask && SizeOf(mask, kMaskBits) == GetSize())
        m_mask = {DibPixels(mask), DibRowSize(mask), 1};
}

PDibPicture::PDibPicture(int bits, int width, int height, bool withMask)
    : PDibPicture(bits, DibCreate(bits, width, height),
                  withMask ? DibCreate(kMaskBits, width, height) : nullptr, true)
{
    Clear(0, 0, 0, kClear);
}

PDibPicture::~PDibPicture() = default;

GDIPdibPicture::GDIPdibPicture(int bits, int width, int height)
    : BitmapPicture({std::max(width, 1), std::max(height, 1)})
{
    // Fewer than 24 bits are raised to 24, because Read and Write need three whole bytes per
    // pixel.
    m_colour = CreateSection(m_colourSection, std::max(bits, kLeastColourBits));
    m_mask = CreateSection(m_maskSection, kMaskBits);
    Reset();
}

GDIPdibPicture::~GDIPdibPicture() = default;

BitmapPicture::Plane GDIPdibPicture::CreateSection(Section& section, int bits) const
{
    // Only describes the format and is freed on return; the pixels belong to the section's bitmap.
    const UniqueDib format(DibCreate(bits, GetXSize(), GetYSize()));
    void* bytes = nullptr;
    if (format)
    {
        section.bitmap.Reset(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(format.get()),
                                              DIB_RGB_COLORS, &bytes, nullptr, 0));
    }
    if (!bytes)
        throw std::bad_alloc();
    section.dc.Reset(CreateCompatibleDC(nullptr));
    SelectObject(section.dc.Get(), section.bitmap.Get());
    return {static_cast<BYTE*>(bytes), DibRowSize(format.get()), bits / CHAR_BIT};
}

void GDIPdibPicture::Reset()
{
    Clear(0, 0, 0, kClear);
}

// GDI does not say when it has drawn.
const Pixels& GDIPdibPicture::GetPixels() const
{
    GdiFlush();
    // Forces a full copy on every call, so callers do better to keep the reference than to call
    // this for each pixel.
    m_stale = true;
    return BitmapPicture::GetPixels();
}
