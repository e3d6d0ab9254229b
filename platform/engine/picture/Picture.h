#pragma once

#include "engine/picture/Pixels.h"
#include "framework/String.h"

#include <memory>

class BitmapPicture;
class Project;

// Something to show. It is placed by its hot spot, which is measured from its bottom-left corner.
// Shown at a size other than that of its pixels, it is stretched or tiled between its slices, the
// borders that keep their thickness.
class Picture
{
public:
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    virtual ~Picture();

    const CString& GetName() const { return m_name; }
    void SetName(const char* name) { m_name = name; }

    CSize GetSize() const { return m_size; }
    KINORA_INLINE int GetXSize() const { return m_size.cx; }
    KINORA_INLINE int GetYSize() const { return m_size.cy; }
    KINORA_INLINE int GetHotX() const { return m_hotSpot.x; }
    KINORA_INLINE int GetHotY() const { return m_hotSpot.y; }

    // As the picture was made.
    KINORA_INLINE int GetOrigXSize() const { return m_originalSize.cx; }
    KINORA_INLINE int GetOrigYSize() const { return m_originalSize.cy; }
    KINORA_INLINE int GetOrigHotX() const { return m_originalHotSpot.x; }
    KINORA_INLINE int GetOrigHotY() const { return m_originalHotSpot.y; }

    void Reshape(CSize size, CPoint hotSpot);

    const Insets& GetSlices() const { return m_slices; }
    void SetSlices(const Insets& slices) { m_slices = slices; }
    bool IsTiled() const { return m_tiled; }
    void SetTiled(bool tiled) { m_tiled = tiled; }

    virtual const Pixels& GetPixels() const { return m_pixels; }

    // To be called after the pixels were written from outside.
    virtual void Changed();

    // Lays this picture over another, with its bottom-left corner at (x, y).
    void Blit(BitmapPicture& target, int x = 0, int y = 0) const;

protected:
    explicit Picture(CSize size, CPoint hotSpot = {});

    mutable Pixels m_pixels;

private:
    friend class PictureRef;

    CString m_name;
    CSize m_size;
    CPoint m_hotSpot;
    CSize m_originalSize;
    CPoint m_originalHotSpot;
    Insets m_slices;
    bool m_tiled = false;
    std::shared_ptr<Picture*> m_self;
};

// Refers to a picture without owning it, and is null while there is none: after the picture was
// deleted, or as long as the project has none of the name.
class PictureRef
{
public:
    PictureRef(Picture* picture = nullptr) : m_picture(picture ? picture->m_self : nullptr) {}
    PictureRef(Project& project, const char* name) : m_project(&project), m_name(name) {}

    Picture* Get() const;

private:
    std::shared_ptr<Picture*> m_picture;
    Project* m_project = nullptr;
    CString m_name;
};

// A picture of fixed pixels, as they come from a file.
class ImagePicture : public Picture
{
public:
    explicit ImagePicture(Pixels pixels, CPoint hotSpot = {});
    ~ImagePicture() override;
};

// An area of one colour. A transparency of 0 is opaque.
class UniPicture : public Picture
{
public:
    UniPicture(int width, int height, BYTE red, BYTE green, BYTE blue, BYTE transparency);
    ~UniPicture() override;
};

// An invisible area, which gives a button its extent.
class EmptyPicture : public Picture
{
public:
    EmptyPicture(int width, int height, int hotX, int hotY);
    ~EmptyPicture() override;

    void Reinit(int width, int height, int hotX, int hotY) { Reshape({width, height}, {hotX, hotY}); }
};

// An area filled with copies of another picture.
class TiledPicture : public Picture
{
public:
    TiledPicture(const Picture& tile, int width, int height);
    ~TiledPicture() override;
};

// A picture's pixels as they fall on an area of some size.
class PictureSampler
{
public:
    PictureSampler(const Picture& picture, CSize size);

    // Nothing may be read from an empty sampler.
    bool IsEmpty() const { return m_columns.empty() || m_rows.empty(); }
    Pixel At(int x, int y) const { return m_pixels.values[m_rows[y] * m_pixels.size.cx + m_columns[x]]; }

private:
    const Pixels& m_pixels;
    std::vector<int> m_columns;
    std::vector<int> m_rows;
};
