#include "skin/Button.h"

#include "framework/Modules.h"
#include "skin/DeferredRepaint.h"
#include "skin/MemoryDC.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr char kHandCursor[] = "HAND_CURSOR";
constexpr int kFocusInset = 3;
constexpr int kCaptionGap = 5;

} // namespace

void CExtButton::_DrawImpl(CDC& dc)
{
    CRect area = GetClientRect();
    const bool pushed = GetState() & BST_PUSHED;
    g_PaintManager->PaintPushButton(dc, area,
                                    {.enabled = IsWindowEnabled(),
                                     .hot = m_hovered,
                                     .pushed = pushed,
                                     .checked = m_check != BST_UNCHECKED,
                                     .emphasized = m_default || HasFocus()});
    area.DeflateRect(kFocusInset, kFocusInset);
    DrawFocusMark(dc, area);
    if (pushed)
        area.OffsetRect(0, 1);
    DrawCaption(dc, area, DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

CRect CExtButton::DrawCaption(CDC& dc, const CRect& area, UINT format) const
{
    const CString caption = GetWindowTextA();
    const ScopedSelection font(dc, GetFont() ? GetFont() : g_PaintManager->GetNormalFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(g_PaintManager->GetColor(IsWindowEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));

    // The caption may have several lines, which Windows would not centre.
    CRect lines = area;
    const CSize size = dc.MeasureText(caption, area, format).Size();
    lines.top += std::max<int>(0, (area.Height() - size.cy) / 2);
    dc.DrawText(caption, lines, format);
    return CRect(lines.TopLeft(), size);
}

void CExtButton::DrawFocusMark(CDC& dc, const CRect& area) const
{
    if (!HasFocus() || (SendMessageA(WM_QUERYUISTATE) & UISF_HIDEFOCUS))
        return;
    const COLORREF color = g_PaintManager->GetColor(kSkinFrame);
    for (int x = area.left + 1; x < area.right; x += 2)
    {
        dc.SetPixelV(x, area.top, color);
        dc.SetPixelV(x, area.bottom - 1, color);
    }
    for (int y = area.top + 1; y < area.bottom; y += 2)
    {
        dc.SetPixelV(area.left, y, color);
        dc.SetPixelV(area.right - 1, y, color);
    }
}

void CExtButton::PreSubclassWindow()
{
    m_check = BST_UNCHECKED;
    m_hovered = false;
    m_default = (GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

void CExtButton::DrawItem(DRAWITEMSTRUCT* item)
{
    CDC target(item->hDC);
    CExtMemoryDC dc(target, GetClientRect());
    _DrawImpl(dc);
}

void CExtButton::MapMessages(MessageMap& map)
{
    map.On<WM_LBUTTONDOWN>(&CExtButton::OnLButtonDown);
    map.On<WM_LBUTTONUP>(&CExtButton::OnLButtonUp);
    map.On<WM_LBUTTONDBLCLK>(&CExtButton::OnLButtonDblClk);
    map.On<WM_GETDLGCODE>(&CExtButton::OnGetDlgCode);
    map.OnMessage(BM_SETSTYLE, &CExtButton::OnSetStyle);
    map.OnMessage(BM_GETCHECK, &CExtButton::OnGetCheck);
    map.OnMessage(BM_SETCHECK, &CExtButton::OnSetCheck);
    MapAppearanceMessages(map);
}

void CExtButton::MapAppearanceMessages(MessageMap& map)
{
    map.On<WM_ERASEBKGND>(&CExtButton::OnEraseBkgnd);
    map.On<WM_SETCURSOR>(&CExtButton::OnSetCursor);
    map.On<WM_MOUSEMOVE>(&CExtButton::OnMouseMove);
    map.On<WM_MOUSELEAVE>(&CExtButton::OnMouseLeave);
    CButton::MapMessages(map);
}

BOOL CExtButton::OnSetCursor(CWnd*, UINT, UINT)
{
    const HCURSOR hand = LoadCursorA(AfxFindResourceHandle(kHandCursor, RT_GROUP_CURSOR), kHandCursor);
    if (!hand)
        return Default();
    SetCursor(hand);
    return TRUE;
}

void CExtButton::OnMouseMove(UINT, CPoint point)
{
    if (!m_hovered && GetClientRect().PtInRect(point))
    {
        m_hovered = true;
        TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, m_hWnd, 0};
        _TrackMouseEvent(&request);
        Invalidate(false);
    }
    Default();
}

void CExtButton::OnLButtonDown(UINT, CPoint)
{
    Default();
}

void CExtButton::OnLButtonUp(UINT, CPoint)
{
    Default();
}

void CExtButton::OnLButtonDblClk(UINT flags, CPoint point)
{
    // An owner-drawn button would report a double click and lose the second press.
    SendMessageA(WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
}

BOOL CExtButton::OnEraseBkgnd(HDC)
{
    return TRUE;
}

void CExtButton::OnMouseLeave()
{
    if (std::exchange(m_hovered, false))
        Invalidate(false);
}

UINT CExtButton::OnGetDlgCode()
{
    return DLGC_BUTTON | (m_default || HasFocus() ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

LRESULT CExtButton::OnSetStyle(WPARAM style, LPARAM)
{
    m_default = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    Invalidate(false);
    return 0;
}

LRESULT CExtButton::OnGetCheck(WPARAM, LPARAM)
{
    return m_check;
}

LRESULT CExtButton::OnSetCheck(WPARAM state, LPARAM)
{
    m_check = state;
    Invalidate(false);
    return 0;
}

bool CExtCheckBox::OnPaintBox(CDC& dc, CRect& box, CExtPaintManager::eBoxState_t state)
{
    g_PaintManager->PaintCheckBox(dc, box, state);
    return true;
}

void CExtCheckBox::_DrawImpl(CDC& dc)
{
    const CRect client = GetClientRect();
    const CSize boxSize = CExtPaintManager::kBoxSize;
    CRect box(CPoint(0, (client.Height() - boxSize.cy) / 2), boxSize);
    g_PaintManager->PaintDockerBkgnd(true, dc, m_hWnd);
    OnPaintBox(dc, box, GetBoxState());

    const CRect label(box.right + kCaptionGap, client.top, client.right, client.bottom);
    CRect caption = DrawCaption(dc, label, GetStyle() & BS_MULTILINE ? DT_WORDBREAK : DT_SINGLELINE);
    caption.InflateRect(2, 1);
    IntersectRect(&caption, &caption, &client);
    DrawFocusMark(dc, caption);
}

void CExtCheckBox::PreSubclassWindow()
{
    Invalidate(false);
}

LRESULT CExtCheckBox::WindowProc(UINT id, WPARAM wParam, LPARAM lParam)
{
    switch (id)
    {
    case BM_SETCHECK:
    case BM_SETSTATE:
    case WM_ENABLE:
    case WM_KILLFOCUS:
    case WM_SETFOCUS:
    case WM_SETTEXT:
    case WM_UPDATEUISTATE:
    {
        const DeferredRepaint repaint(m_hWnd);
        return CExtButton::WindowProc(id, wParam, lParam);
    }
    default:
        return CExtButton::WindowProc(id, wParam, lParam);
    }
}

void CExtCheckBox::MapMessages(MessageMap& map)
{
    map.On<WM_PAINT>(&CExtCheckBox::OnPaint);
    MapAppearanceMessages(map);
}

void CExtCheckBox::OnPaint()
{
    CPaintDC target(m_hWnd);
    CExtMemoryDC dc(target, GetClientRect());
    _DrawImpl(dc);
}

CExtPaintManager::eBoxState_t CExtCheckBox::GetBoxState() const
{
    const int look = !IsWindowEnabled()        ? CExtPaintManager::BOX_DISABLED_UNCHECKED
                     : GetState() & BST_PUSHED ? CExtPaintManager::BOX_PRESSED_UNCHECKED
                     : IsHovered()             ? CExtPaintManager::BOX_HOT_UNCHECKED
                                               : CExtPaintManager::BOX_UNCHECKED;
    return static_cast<CExtPaintManager::eBoxState_t>(look |
                                                      (GetCheck() ? CExtPaintManager::BOX_CHECKED : 0));
}
