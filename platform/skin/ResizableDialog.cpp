#include "skin/ResizableDialog.h"

#include "skin/PaintManager.h"

namespace
{

// With these two undocumented messages a themed Windows draws its caption and frame.
constexpr UINT kDrawThemedCaption = 0x00AE;
constexpr UINT kDrawThemedFrame = 0x00AF;

// How far along an edge a corner's sizing handle reaches.
constexpr int kCornerReach = 12;

// 0 near the start of a range, 2 near its end, else 1.
int Zone(int value, int start, int end, int reach)
{
    return value < start + reach ? 0 : value >= end - reach ? 2 : 1;
}

} // namespace

BOOL CExtResizableDialog::OnInitDialog()
{
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        child->SetFont(g_PaintManager->GetNormalFont(), false);
    return CDialog::OnInitDialog();
}

LRESULT CExtResizableDialog::WindowProc(UINT id, WPARAM wParam, LPARAM lParam)
{
    // The handler may end the window, and with it this object.
    const HWND window = m_hWnd;
    const LRESULT result = CDialog::WindowProc(id, wParam, lParam);

    // Wine does not tell a window that took the focus while hidden when it gets to the foreground.
    const bool shownInFront = id == WM_WINDOWPOSCHANGED &&
                              (reinterpret_cast<WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) &&
                              GetForegroundWindow() == window;
    if (shownInFront)
        ::SendMessageA(window, WM_NCACTIVATE, TRUE, 0);
    if ((shownInFront || id == WM_ACTIVATE || id == WM_SETTEXT || id == WM_SIZE) && ::IsWindowVisible(window))
        ::SendMessageA(window, WM_NCPAINT, 1, 0);
    return result;
}

LRESULT CExtResizableDialog::DefWindowProcA(UINT id, WPARAM wParam, LPARAM lParam)
{
    switch (id)
    {
    case WM_NCHITTEST:
        if (GetStyle() & WS_CHILD)
            break;
        return HitTestFrame(PointFromParameter(lParam));
    case WM_SETTEXT:
    case WM_SETICON:
        return DefaultWithoutCaption(id, wParam, lParam);
    case kDrawThemedCaption:
    case kDrawThemedFrame:
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(g_PaintManager->GetNormalFont());
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
        return ColorControl(reinterpret_cast<HDC>(wParam));
    case WM_SIZE:
        Invalidate(false); // What is drawn along the edges moves with them.
        break;
    }
    return CDialog::DefWindowProcA(id, wParam, lParam);
}

LRESULT CExtResizableDialog::HitTestFrame(CPoint point) const
{
    const CRect window = GetWindowRect();
    CRect client = GetClientRect();
    ClientToScreen(&client);
    if (!window.PtInRect(point))
        return HTNOWHERE;
    if (IsIconic())
        return HTCAPTION;
    if (client.PtInRect(point))
        return HTCLIENT;

    CRect insideBorder = window;
    insideBorder.DeflateRect(client.left - window.left, client.left - window.left);
    if ((GetStyle() & WS_THICKFRAME) && !IsZoomed() && !insideBorder.PtInRect(point))
    {
        constexpr LRESULT kHandles[3][3] = {{HTTOPLEFT, HTTOP, HTTOPRIGHT},
                                            {HTLEFT, HTBORDER, HTRIGHT},
                                            {HTBOTTOMLEFT, HTBOTTOM, HTBOTTOMRIGHT}};
        return kHandles[Zone(point.y, window.top, window.bottom, kCornerReach)]
                       [Zone(point.x, window.left, window.right, kCornerReach)];
    }
    return point.y < client.top ? HTCAPTION : HTBORDER;
}

// For these messages Windows draws its caption at once, unless the style says that there is none.
LRESULT CExtResizableDialog::DefaultWithoutCaption(UINT id, WPARAM wParam, LPARAM lParam)
{
    const DWORD caption = GetStyle() & WS_CAPTION;
    ModifyStyle(caption, 0);
    const LRESULT result = CDialog::DefWindowProcA(id, wParam, lParam);
    ModifyStyle(0, caption);
    return result;
}

LRESULT CExtResizableDialog::ColorControl(HDC dc)
{
    const COLORREF color = g_PaintManager->GetColor(kSkinBackground);
    if (!m_background)
        m_background.Reset(CreateSolidBrush(color));
    SetBkColor(dc, color);
    SetTextColor(dc, g_PaintManager->GetColor(COLOR_BTNTEXT));
    return reinterpret_cast<LRESULT>(m_background.Get());
}
