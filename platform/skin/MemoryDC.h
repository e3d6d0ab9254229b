#pragma once

#include "framework/Gdi.h"
#include "framework/Geometry.h"

// Drawing without flicker: an off-screen copy of a part of the target, in the target's coordinates and
// with its font and text colour, that goes back in one step when the object ends. When there is no
// memory for the copy, the drawing goes straight to the target.
class CExtMemoryDC : public CDC
{
public:
    // Covers what the target's clipping leaves visible.
    explicit CExtMemoryDC(CDC& target);
    CExtMemoryDC(CDC& target, const CRect& area);
    ~CExtMemoryDC();

private:
    HDC m_target;
    CRect m_area;
    CBitmap m_bitmap;
    UniqueDC m_memory;
};
