#include "framework/Gdi.h"

LOGFONTA GetLogFont(HFONT font)
{
    LOGFONTA description{};
    GetObjectA(font ? font : GetStockObject(SYSTEM_FONT), sizeof description, &description);
    return description;
}

RGBQUAD* CBitmap::CreateSection(CSize size)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;

    void* pixels = nullptr;
    const bool hasArea = size.cx > 0 && size.cy > 0;
    Reset(hasArea ? CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0) : nullptr);
    return static_cast<RGBQUAD*>(pixels);
}

CSize CBitmap::GetSize() const
{
    BITMAP description{};
    GetObjectA(Get(), sizeof description, &description);
    return CSize(description.bmWidth, description.bmHeight);
}

void CDC::ExcludeClipRect(const RECT& rect)
{
    ::ExcludeClipRect(m_dc, rect.left, rect.top, rect.right, rect.bottom);
}

void CDC::FillSolidRect(const RECT& rect, COLORREF color)
{
    // An opaque empty text fills without a brush.
    const COLORREF previous = SetBkColor(m_dc, color);
    ExtTextOutA(m_dc, 0, 0, ETO_OPAQUE, &rect, "", 0, nullptr);
    SetBkColor(m_dc, previous);
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF color)
{
    FillSolidRect(CRect(x, y, x + width, y + height), color);
}

void CDC::Draw3dRect(const RECT& rect, COLORREF topLeft, COLORREF bottomRight)
{
    Draw3dRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int width, int height, COLORREF topLeft, COLORREF bottomRight)
{
    FillSolidRect(x, y, width - 1, 1, topLeft);
    FillSolidRect(x, y, 1, height - 1, topLeft);
    FillSolidRect(x + width - 1, y, 1, height, bottomRight);
    FillSolidRect(x, y + height - 1, width, 1, bottomRight);
}

void CDC::DrawLines(std::initializer_list<CPoint> points, COLORREF color, int width)
{
    static_assert(sizeof(CPoint) == sizeof(POINT));
    const CPen pen(PS_SOLID, width, color);
    const ScopedSelection selection(m_dc, pen);
    Polyline(m_dc, points.begin(), static_cast<int>(points.size()));
}

void CDC::DrawText(const CString& text, CRect rect, UINT format)
{
    ::DrawTextA(m_dc, text, text.GetLength(), &rect, format);
}

CRect CDC::MeasureText(const CString& text, CRect rect, UINT format) const
{
    ::DrawTextA(m_dc, text, -1, &rect, format | DT_CALCRECT);
    return rect;
}

CPaintDC::CPaintDC(HWND window) : CDC(nullptr), m_window(window)
{
    m_dc = BeginPaint(window, &m_paint);
}

CPaintDC::~CPaintDC()
{
    EndPaint(m_window, &m_paint);
}

CBitmapDC::CBitmapDC(HBITMAP bitmap)
    : CDC(CreateCompatibleDC(nullptr)), m_previous(SelectObject(m_dc, bitmap))
{
}

CBitmapDC::~CBitmapDC()
{
    SelectObject(m_dc, m_previous);
    DeleteDC(m_dc);
}

ScopedSelection::ScopedSelection(HDC dc, HGDIOBJ object)
    : m_dc(dc), m_previous(object ? SelectObject(dc, object) : nullptr)
{
}

ScopedSelection::~ScopedSelection()
{
    if (m_previous)
        SelectObject(m_dc, m_previous);
}

COLORREF MixColors(COLORREF from, COLORREF to, int step, int steps)
{
    if (steps <= 0)
        return from;
    const auto mix = [&](int a, int b) { return a + (b - a) * step / steps; };
    return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
               mix(GetBValue(from), GetBValue(to)));
}
