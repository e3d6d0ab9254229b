#pragma once

#include "engine/picture/Dib.h"
#include "engine/picture/Picture.h"
#include "framework/Handle.h"

// A picture that can be drawn into: a colour bitmap of 24 or 32 bits and perhaps a mask of 8 bits,
// in which 0 is opaque and 254 or more is clear.
class BitmapPicture : public Picture
{
public:
    const Pixels& GetPixels() const override;
    void Changed() override;

    void Clear(BYTE red, BYTE green, BYTE blue, BYTE transparency);

    // Lays a picture over this one, fitted to the area.
    void Paste(const Picture& picture, const CRect2& area);

protected:
    // The rows of one bitmap, bottom-up.
    struct Plane
    {
        BYTE* bytes = nullptr;
        int rowSize = 0;
        int pixelSize = 0;

        BYTE* At(int x, int y) const { return bytes + y * rowSize + x * pixelSize; }
    };

    using Picture::Picture;

    Plane m_colour;
    Plane m_mask;
    mutable bool m_stale = true;

private:
    Pixel Read(int x, int y) const;
    void Write(int x, int y, Pixel pixel);
};

// A picture on bitmaps of DibCreate. Call Changed after writing into them.
class PDibPicture : public BitmapPicture
{
public:
    // The mask may be null. Bitmaps that the picture does not own must outlive its being shown.
    PDibPicture(int bits, BITMAPINFOHEADER* colour, BITMAPINFOHEADER* mask, bool ownsBitmaps = false);

    // On bitmaps of its own: black, and clear if it has a mask.
    PDibPicture(int bits, int width, int height, bool withMask);
    ~PDibPicture() override;

    KINORA_INLINE BITMAPINFOHEADER* GetPic() const { return m_colourDib; }
    KINORA_INLINE BITMAPINFOHEADER* GetMask() const { return m_maskDib; }

private:
    BITMAPINFOHEADER* m_colourDib;
    BITMAPINFOHEADER* m_maskDib;
    UniqueDib m_ownedColour;
    UniqueDib m_ownedMask;
};

// A picture that GDI can draw into. Black in the mask's context makes a pixel opaque.
class GDIPdibPicture : public BitmapPicture
{
public:
    GDIPdibPicture(int bits, int width, int height);
    ~GDIPdibPicture() override;

    HDC GetPicDC() const { return m_colourSection.dc.Get(); }
    HDC GetMaskDC() const { return m_maskSection.dc.Get(); }

    // The bytes in a row of the colour bitmap.
    KINORA_INLINE int GetLineHeight() const { return m_colour.rowSize; }

    // Makes the picture black and clear, as it is at first.
    void Reset();

    const Pixels& GetPixels() const override;

private:
    // The context goes first, which releases the bitmap.
    struct Section
    {
        UniqueBitmap bitmap;
        UniqueDC dc;
    };

    Plane CreateSection(Section& section, int bits) const;

    Section m_colourSection;
    Section m_maskSection;
};

struct PicQuickScale
{
    // Stretches a picture over the whole of another.
    static void Scale(const Picture& source, BitmapPicture& target)
    {
        target.Paste(source, CRect2::At(CPoint(), target.GetSize()));
    }
};
