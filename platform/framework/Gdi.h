#pragma once

#include "framework/Geometry.h"
#include "framework/Handle.h"
#include "framework/String.h"

#include <windows.h>

#include <initializer_list>

// The move-only owner of a GDI object; it converts to its handle.
template <class Handle>
class GdiObject : public UniqueResource<Handle, closers::GdiObject>
{
public:
    using UniqueResource<Handle, closers::GdiObject>::UniqueResource;

    operator Handle() const { return this->Get(); }
};

class CPen : public GdiObject<HPEN>
{
public:
    CPen(int style, int width, COLORREF color) : GdiObject(CreatePen(style, width, color)) {}
};

class CFont : public GdiObject<HFONT>
{
public:
    CFont() = default;
    explicit CFont(const LOGFONTA& description) : GdiObject(CreateFontIndirectA(&description)) {}
};

// The description of a font; a null handle stands for the system font.
LOGFONTA GetLogFont(HFONT font);

class CBitmap : public GdiObject<HBITMAP>
{
public:
    using GdiObject::GdiObject;

    // Makes a top-down 32-bit section of transparent black and returns its pixels, or null.
    RGBQUAD* CreateSection(CSize size);

    // Empty without a bitmap.
    CSize GetSize() const;
};

// Drawing on a device context that belongs to someone else. It converts to its handle, for the
// calls that have no member here.
class CDC
{
public:
    explicit CDC(HDC dc) : m_dc(dc) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    operator HDC() const { return m_dc; }
    HDC GetSafeHdc() const { return m_dc; }

    bool RectVisible(const RECT& rect) const { return ::RectVisible(m_dc, &rect); }
    void ExcludeClipRect(const RECT& rect);

    void SetPixelV(int x, int y, COLORREF color) { ::SetPixelV(m_dc, x, y, color); }
    void FillSolidRect(const RECT& rect, COLORREF color);
    void FillSolidRect(int x, int y, int width, int height, COLORREF color);

    // A one-pixel frame just inside the rectangle.
    void Draw3dRect(const RECT& rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int width, int height, COLORREF topLeft, COLORREF bottomRight);

    // Joins the points with a solid pen. The last point itself is not drawn.
    void DrawLines(std::initializer_list<CPoint> points, COLORREF color, int width = 1);

    void SetTextColor(COLORREF color) { ::SetTextColor(m_dc, color); }
    void SetBkMode(int mode) { ::SetBkMode(m_dc, mode); }
    void DrawText(const CString& text, CRect rect, UINT format);

    // The rectangle as DT_CALCRECT adjusts it to the text.
    CRect MeasureText(const CString& text, CRect rect, UINT format) const;

protected:
    HDC m_dc;
};

// The context of one WM_PAINT.
class CPaintDC : public CDC
{
public:
    explicit CPaintDC(HWND window);
    ~CPaintDC();

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

// The client area of a window, or the screen for null.
class CClientDC : public CDC
{
public:
    explicit CClientDC(HWND window) : CDC(GetDC(window)), m_window(window) {}
    ~CClientDC() { ReleaseDC(m_window, m_dc); }

private:
    HWND m_window;
};

// The whole of a window, frame included.
class CWindowDC : public CDC
{
public:
    explicit CWindowDC(HWND window) : CDC(GetWindowDC(window)), m_window(window) {}
    ~CWindowDC() { ReleaseDC(m_window, m_dc); }

private:
    HWND m_window;
};

// A memory context that draws on the given bitmap for as long as it lives.
class CBitmapDC : public CDC
{
public:
    explicit CBitmapDC(HBITMAP bitmap);
    ~CBitmapDC();

private:
    HGDIOBJ m_previous;
};

// Keeps a pen, brush or font selected until the scope is left. A null object selects nothing.
class [[nodiscard]] ScopedSelection
{
public:
    ScopedSelection(HDC dc, HGDIOBJ object);
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;
    ~ScopedSelection();

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// Puts back a context's clipping, selections and colours when the scope is left.
class [[nodiscard]] ScopedDCState
{
public:
    explicit ScopedDCState(HDC dc) : m_dc(dc), m_state(SaveDC(dc)) {}
    ScopedDCState(const ScopedDCState&) = delete;
    ScopedDCState& operator=(const ScopedDCState&) = delete;
    ~ScopedDCState() { RestoreDC(m_dc, m_state); }

private:
    HDC m_dc;
    int m_state;
};

// The colour that lies step / steps of the way from one colour to another, truncated towards the first.
COLORREF MixColors(COLORREF from, COLORREF to, int step, int steps);
