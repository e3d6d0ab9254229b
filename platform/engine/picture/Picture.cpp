#include "engine/picture/Picture.h"

#include "engine/Project.h"
#include "engine/picture/BitmapPicture.h"
#include "engine/window/AniWindow.h"

#include <cstdint>

namespace
{

// For each place along one side of the area, the place in the source that it shows.
std::vector<int> MapAxis(int source, int target, int lead, int trail, bool tiled)
{
    if (source <= 0 || target <= 0)
        return {};
    if (lead < 0 || trail < 0 || lead >= source - trail)
        lead = trail = 0;
    const int sourceMiddle = source - lead - trail;
    const int targetMiddle = target - lead - trail;

    // Where there is no room for both borders, they share it.
    const int leadEnd = targetMiddle >= 0 ? lead : target * lead / (lead + trail);
    const int trailStart = targetMiddle >= 0 ? target - trail : leadEnd;

    std::vector<int> map(target);
    for (int i = 0; i < target; ++i)
    {
        if (i < leadEnd)
            map[i] = i;
        else if (i >= trailStart)
            map[i] = source - (target - i);
        else if (tiled)
            map[i] = lead + (i - lead) % sourceMiddle;
        else
            map[i] = lead + static_cast<int>(std::int64_t{i - lead} * sourceMiddle / targetMiddle);
    }
    return map;
}

} // namespace

Picture::Picture(CSize size, CPoint hotSpot)
    : m_size(size),
      m_hotSpot(hotSpot),
      m_originalSize(size),
      m_originalHotSpot(hotSpot),
      m_self(std::make_shared<Picture*>(this))
{
}

Picture::~Picture()
{
    *m_self = nullptr;
}

void Picture::Reshape(CSize size, CPoint hotSpot)
{
    m_size = size;
    m_hotSpot = hotSpot;
    AniWindow::SceneChanged();
}

void Picture::Changed()
{
    AniWindow::SceneChanged();
}

void Picture::Blit(BitmapPicture& target, int x, int y) const
{
    target.Paste(*this, CRect2::At(CPoint(x, y), m_size));
}

Picture* PictureRef::Get() const
{
    if (m_project)
        return m_project->Pic(m_name);
    return m_picture ? *m_picture : nullptr;
}

ImagePicture::ImagePicture(Pixels pixels, CPoint hotSpot) : Picture(pixels.size, hotSpot)
{
    m_pixels = std::move(pixels);
}

UniPicture::UniPicture(int width, int height, BYTE red, BYTE green, BYTE blue, BYTE transparency)
    : Picture({width, height})
{
    m_pixels = {{1, 1}, {Pixel{blue, green, red, BYTE(Pixel::kOpaque - transparency)}}};
}

EmptyPicture::EmptyPicture(int width, int height, int hotX, int hotY) : Picture({width, height}, {hotX, hotY})
{
}

TiledPicture::TiledPicture(const Picture& tile, int width, int height) : Picture({width, height})
{
    m_pixels = tile.GetPixels();
    SetTiled(true);
}

// Defined here so that a picture's code is the engine's, whichever module made it.
ImagePicture::~ImagePicture() = default;
UniPicture::~UniPicture() = default;
EmptyPicture::~EmptyPicture() = default;
TiledPicture::~TiledPicture() = default;

PictureSampler::PictureSampler(const Picture& picture, CSize size) : m_pixels(picture.GetPixels())
{
    const Insets& slices = picture.GetSlices();
    m_columns = MapAxis(m_pixels.size.cx, size.cx, slices.left, slices.right, picture.IsTiled());
    m_rows = MapAxis(m_pixels.size.cy, size.cy, slices.bottom, slices.top, picture.IsTiled());
}
