#pragma once

#include "engine/picture/Picture.h"
#include "engine/scene/TextStyle.h"
#include "framework/Handle.h"

// The off-screen bitmap on which a window's pages are composed. Drawing is in the coordinates of the
// page whose turn it is.
class LiveScreen
{
public:
    // For its lifetime, moves the origin and narrows the area that can be drawn on.
    class View
    {
    public:
        View(LiveScreen& screen, CPoint origin);
        View(LiveScreen& screen, const CRect2& clip);
        View(const View&) = delete;
        View& operator=(const View&) = delete;
        ~View();

    private:
        LiveScreen& m_screen;
        CPoint m_origin;
        CRect2 m_clip;
    };

    // Begins a new frame, of one colour.
    void Clear(CSize size, COLORREF colour);
    void CopyTo(HDC target) const;

    void Draw(const Picture& picture, const CRect2& area);
    void Fill(const CRect2& area, Pixel colour);
    void Write(const char* text, const TextStyle& style, const CRect2& box);
    void DrawDottedFrame(const CRect2& area, COLORREF colour);

    // What the last frame shows at a point of the window; y points up.
    COLORREF GetColourAt(CPoint point) const;

private:
    template <class Source>
    void Blend(const CRect2& area, const Source& source);

    CRect2 Shifted(const CRect2& area) const;
    CRect ToDevice(const CRect2& shifted) const;

    UniqueBitmap m_bitmap;
    UniqueDC m_dc;
    Pixel* m_pixels = nullptr;
    CSize m_size;
    CPoint m_origin;
    CRect2 m_clip;
};
