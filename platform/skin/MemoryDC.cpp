#include "skin/MemoryDC.h"

namespace
{

CRect VisibleArea(HDC dc)
{
    CRect area;
    GetClipBox(dc, &area);
    return area;
}

void CopyArea(HDC to, HDC from, const CRect& area)
{
    BitBlt(to, area.left, area.top, area.Width(), area.Height(), from, area.left, area.top, SRCCOPY);
}

} // namespace

CExtMemoryDC::CExtMemoryDC(CDC& target) : CExtMemoryDC(target, VisibleArea(target)) {}

CExtMemoryDC::CExtMemoryDC(CDC& target, const CRect& area)
    : CDC(target.GetSafeHdc()), m_target(target), m_area(area)
{
    if (!m_bitmap.CreateSection(area.Size()))
        return;
    m_memory.Reset(CreateCompatibleDC(target));
    if (!m_memory)
        return;

    m_dc = m_memory.Get();
    SelectObject(m_dc, m_bitmap);
    SelectObject(m_dc, GetCurrentObject(target, OBJ_FONT));
    SetTextColor(GetTextColor(target));
    SetWindowOrgEx(m_dc, area.left, area.top, nullptr);
    CopyArea(m_dc, m_target, area);
}

CExtMemoryDC::~CExtMemoryDC()
{
    if (!m_memory)
        return;
    SelectClipRgn(m_dc, nullptr);
    CopyArea(m_target, m_dc, m_area);
}
