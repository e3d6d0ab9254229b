#include "skin/Label.h"

#include "skin/DeferredRepaint.h"
#include "skin/PaintManager.h"

COLORREF CExtLabel::OnQueryTextColor(bool enabled) const
{
    return g_PaintManager->GetColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
}

LRESULT CExtLabel::WindowProc(UINT id, WPARAM wParam, LPARAM lParam)
{
    switch (id)
    {
    case WM_ERASEBKGND:
        return TRUE;
    case STM_SETICON:
    case WM_ENABLE:
    case WM_SETTEXT:
    case WM_UPDATEUISTATE:
    {
        const DeferredRepaint repaint(m_hWnd);
        return CStatic::WindowProc(id, wParam, lParam);
    }
    default:
        return CStatic::WindowProc(id, wParam, lParam);
    }
}
