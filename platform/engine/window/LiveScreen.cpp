#include "engine/window/LiveScreen.h"

#include <new>

LiveScreen::View::View(LiveScreen& screen, CPoint origin)
    : m_screen(screen), m_origin(screen.m_origin), m_clip(screen.m_clip)
{
    screen.m_origin = m_origin + (origin - CPoint());
}

LiveScreen::View::View(LiveScreen& screen, const CRect2& clip) : View(screen, CPoint())
{
    screen.m_clip = m_clip.Intersection(screen.Shifted(clip));
}

LiveScreen::View::~View()
{
    m_screen.m_origin = m_origin;
    m_screen.m_clip = m_clip;
}

void LiveScreen::Clear(CSize size, COLORREF colour)
{
    size = CSize(std::max<int>(size.cx, 1), std::max<int>(size.cy, 1));
    if (size != m_size)
    {
        BITMAPINFO format{};
        format.bmiHeader = {sizeof format.bmiHeader, size.cx, size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bytes = nullptr;
        UniqueBitmap bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bytes, nullptr, 0));
        if (!bitmap)
            throw std::bad_alloc();
        m_dc.Reset(CreateCompatibleDC(nullptr));
        SelectObject(m_dc.Get(), bitmap.Get());
        m_bitmap = std::move(bitmap);
        m_pixels = static_cast<Pixel*>(bytes);
        m_size = size;
    }
    m_clip = CRect2::At(CPoint(), size);
    Fill(m_clip, Pixel::From(colour));
}

void LiveScreen::CopyTo(HDC target) const
{
    BitBlt(target, 0, 0, m_size.cx, m_size.cy, m_dc.Get(), 0, 0, SRCCOPY);
}

CRect2 LiveScreen::Shifted(const CRect2& area) const
{
    return CRect2::At(m_origin + CSize(area.left, area.bottom), area.Size());
}

CRect LiveScreen::ToDevice(const CRect2& shifted) const
{
    return CRect(shifted.left, m_size.cy - shifted.top, shifted.right, m_size.cy - shifted.bottom);
}

template <class Source>
void LiveScreen::Blend(const CRect2& area, const Source& source)
{
    const CRect2 target = Shifted(area);
    const CRect2 visible = target.Intersection(m_clip);
    GdiFlush();
    for (int y = visible.bottom; y < visible.top; ++y)
    {
        Pixel* const row = m_pixels + y * m_size.cx;
        for (int x = visible.left; x < visible.right; ++x)
        {
            // GDI clears the fourth byte of what it draws.
            row[x].alpha = Pixel::kOpaque;
            row[x] = Over(source(x - target.left, y - target.bottom), row[x]);
        }
    }
}

void LiveScreen::Draw(const Picture& picture, const CRect2& area)
{
    const PictureSampler sampler(picture, area.Size());
    if (!sampler.IsEmpty())
        Blend(area, [&](int x, int y) { return sampler.At(x, y); });
}

void LiveScreen::Fill(const CRect2& area, Pixel colour)
{
    Blend(area, [=](int, int) { return colour; });
}

void LiveScreen::DrawDottedFrame(const CRect2& area, COLORREF colour)
{
    Blend(area,
          [&](int x, int y)
          {
              const bool onEdge = x == 0 || y == 0 || x == area.Width() - 1 || y == area.Height() - 1;
              return onEdge && (x + y) % 2 == 0 ? Pixel::From(colour) : Pixel();
          });
}

void LiveScreen::Write(const char* text, const TextStyle& style, const CRect2& box)
{
    if (m_clip.IsEmpty() || !*text)
        return;
    const CRect clip = ToDevice(m_clip);
    IntersectClipRect(m_dc.Get(), clip.left, clip.top, clip.right, clip.bottom);
    style.Draw(m_dc.Get(), text, ToDevice(Shifted(box)));
    SelectClipRgn(m_dc.Get(), nullptr);
}

COLORREF LiveScreen::GetColourAt(CPoint point) const
{
    return GetPixel(m_dc.Get(), point.x, m_size.cy - 1 - point.y);
}
