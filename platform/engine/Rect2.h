#pragma once

#include "framework/Geometry.h"
#include "framework/Inline.h"

#include <algorithm>
#include <climits>

// On a page the y axis points up, from the bottom-left corner.
using POINT32 = CPoint;

// A rectangle on a page. It holds its left and bottom edges, but not the other two.
struct CRect2
{
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    static CRect2 At(POINT corner, SIZE size)
    {
        const CPoint opposite = CPoint(corner) + size;
        return {int(corner.x), int(corner.y), int(opposite.x), int(opposite.y)};
    }

    int Width() const { return right - left; }
    int Height() const { return top - bottom; }
    CSize Size() const { return {Width(), Height()}; }
    CPoint BottomLeft() const { return {left, bottom}; }
    bool IsEmpty() const { return right <= left || top <= bottom; }
    bool Contains(POINT point) const
    {
        return point.x >= left && point.x < right && point.y >= bottom && point.y < top;
    }
    CRect2 Intersection(const CRect2& other) const
    {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    bool operator==(const CRect2&) const = default;
};

// Distances inwards from the four edges of a rectangle.
struct Insets
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    CRect2 Shrink(const CRect2& rect) const
    {
        return {rect.left + left, rect.bottom + bottom, rect.right - right, rect.top - top};
    }
};

struct CRectWithZOrder : CRect2
{
    KINORA_INLINE CRectWithZOrder() : CRectWithZOrder(0, 0, 0, 0, SHRT_MIN) {}
    CRectWithZOrder(int l, int b, int r, int t, short z) : CRect2{l, b, r, t}, zOrder(z) {}

    short zOrder;
};
