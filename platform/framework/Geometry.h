#pragma once

#include <windows.h>

// The Windows geometry records, with constructors and arithmetic.

struct CSize : SIZE
{
    constexpr CSize() : SIZE{} {}
    constexpr CSize(int width, int height) : SIZE{width, height} {}
    constexpr CSize(SIZE size) : SIZE(size) {}

    constexpr bool operator==(const CSize& other) const { return cx == other.cx && cy == other.cy; }
};

struct CPoint : POINT
{
    constexpr CPoint() : POINT{} {}
    constexpr CPoint(int xValue, int yValue) : POINT{xValue, yValue} {}
    constexpr CPoint(POINT point) : POINT(point) {}

    constexpr bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
    constexpr CPoint operator+(SIZE offset) const { return CPoint(x + offset.cx, y + offset.cy); }
    constexpr CSize operator-(POINT other) const { return CSize(x - other.x, y - other.y); }
};

struct CRect : RECT
{
    constexpr CRect() : RECT{} {}
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& rect) : RECT(rect) {}
    constexpr CRect(POINT corner, SIZE size)
        : RECT{corner.x, corner.y, corner.x + size.cx, corner.y + size.cy}
    {
    }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return CSize(Width(), Height()); }
    constexpr CPoint TopLeft() const { return CPoint(left, top); }
    constexpr CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    constexpr bool IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
    bool PtInRect(POINT point) const { return ::PtInRect(this, point); }
    bool operator==(const CRect& other) const { return ::EqualRect(this, &other); }

    void OffsetRect(int dx, int dy) { ::OffsetRect(this, dx, dy); }
    void InflateRect(int dx, int dy) { ::InflateRect(this, dx, dy); }
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
};
