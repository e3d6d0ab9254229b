// The frame and the caption of a dialog: their geometry, their painting and which buttons they show.

#include "Controls/KWDialog.h"

#include "Controls/dialog/FrameArtwork.h"
#include "Controls/dialog/HandlerScope.h"
#include "skin/MemoryDC.h"
#include "skin/PaintManager.h"

#include <algorithm>
#include <iterator>

using enum SystemButton::SysBtnID;

namespace
{

constexpr int kBorder = 4;
constexpr int kCaptionBand = TitleButtons::kCaptionHeight + 1;
constexpr int kArtworkCaptionHeight = 26;
constexpr int kTitleMargin = 5;
constexpr int kTitleIndent = 4;
constexpr int kTitleTop = 5;
constexpr int kTitleBottom = 20;
constexpr COLORREF kActiveTitleColor = 0x000000;
constexpr COLORREF kInactiveTitleColor = 0x505050;
constexpr CPoint kSmallestWindow(80, 22);
constexpr DWORD kFrameStyles = WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// A window that is smaller than its frame has an empty client area.
CRect InsideFrame(const CRect& window)
{
    const LONG left = window.left + kBorder;
    const LONG top = window.top + kCaptionBand;
    return CRect(left, top, std::max(left, window.right - kBorder), std::max(top, window.bottom - kBorder));
}

} // namespace

bool CKWDialog::HasOwnFrame() const
{
    return HasWindow() && !m_docked && !(GetStyle() & WS_CHILD);
}

void CKWDialog::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* parameters)
{
    // In its short form the message carries a bare rectangle, which stands where the first of these does.
    if (HasOwnFrame())
        *reinterpret_cast<RECT*>(parameters) = InsideFrame(*reinterpret_cast<RECT*>(parameters));
}

BOOL CKWDialog::OnNcActivate(BOOL active)
{
    m_active = active == TRUE;
    return TRUE;
}

void CKWDialog::OnNcPaint()
{
    if (!HasOwnFrame())
        return;
    const CRect window(CPoint(), GetWindowRect().Size());
    CWindowDC dc(m_hWnd);
    const ScopedDCState unclipped(dc);
    dc.ExcludeClipRect(InsideFrame(window));

    CExtMemoryDC memory(dc, window);
    const FrameArtwork& artwork = GetFrameArtwork();
    (m_active ? artwork.activeFrame : artwork.inactiveFrame)
        .DrawNcFrame(memory, window, CRect(kBorder, kBorder, kBorder, kBorder), TitleButtons::kCaptionHeight,
                     kArtworkCaptionHeight);
    DrawTitle(&memory);
}

void CKWDialog::DrawTitle(CDC* dc)
{
    const CRect window(CPoint(), GetWindowRect().Size());
    int x = kTitleMargin;
    int width = window.Width() - 2 * kTitleMargin;
    if (width < 1)
        return;

    const ScopedDCState state(*dc);
    dc->ExcludeClipRect(InsideFrame(window));
    if (HasOwnFrame())
    {
        SetSystemButtonsRect(x, width, TitleButtons::kButtonSize, TitleButtons::kButtonSize);
        for (SystemButton& button : m_titleButtons)
            DrawSystemButton(&button, dc);
    }

    const ScopedSelection font(*dc,
                               m_active ? g_PaintManager->GetBoldFont() : g_PaintManager->GetNormalFont());
    dc->SetTextColor(m_active ? kActiveTitleColor : kInactiveTitleColor);
    dc->SetBkMode(TRANSPARENT);
    if (width > kTitleIndent)
        dc->DrawText(GetWindowTextA(), CRect(x + kTitleIndent, kTitleTop, x + width, kTitleBottom),
                     DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void CKWDialog::DrawSystemButton(SystemButton* button, CDC* dc)
{
    const HandlerScope handler;
    if (!button || !HasOwnFrame())
        return;
    if (m_dockBar)
        m_dockBar->SendMessageA(WM_NCPAINT, 1);
    else
        button->Draw(dc, button->GetRect().left, button->GetRect().top, false);
}

void CKWDialog::RepaintButton(SystemButton* button)
{
    if (!button || button->GetRect().IsRectEmpty() || !IsWindowVisible())
        return;
    CWindowDC dc(m_hWnd);
    CExtMemoryDC memory(dc, button->GetRect());
    DrawSystemButton(button, &memory);
}

void CKWDialog::SetWindowTextA(const char* text)
{
    // The skin has the frame repainted when the text is set.
    if (GetWindowTextA() != text)
        CWnd::SetWindowTextA(text);
}

void CKWDialog::SetSystemButton(SystemButton::SysBtnID id, bool show)
{
    m_titleButtons.Show(id, show);

    // The whole frame, since buttons and title leave their old places.
    if (IsWindowVisible())
        OnNcPaint();
}

bool CKWDialog::SetSystemButtonTooltip(SystemButton::SysBtnID id, CString key)
{
    const HandlerScope handler;
    SystemButton* const button = m_titleButtons.Find(id);
    if (button)
        button->SetTooltip(key);
    return button != nullptr;
}

void CKWDialog::GetSystemButtons(std::list<SystemButton*>& buttons, bool screenOrder)
{
    buttons.clear();
    auto lastAppended = buttons.end();
    for (SystemButton& button : m_titleButtons)
    {
        if (screenOrder && !button.IsOnLeft() && lastAppended != buttons.end())
            buttons.insert(std::next(lastAppended), &button);
        else
            lastAppended = buttons.insert(buttons.end(), &button);
    }
}

void CKWDialog::CalcSystemButtonOffsets(int& left, int& right)
{
    left = right = 0;
    for (const SystemButton& button : m_titleButtons)
        (button.IsOnLeft() ? left : right) += TitleButtons::kButtonSize + TitleButtons::kGap;
}

void CKWDialog::SetSystemButtonsRect(int& x, int& width, int buttonWidth, int buttonHeight)
{
    m_titleButtons.Arrange(x, width, CSize(buttonWidth, buttonHeight));
}

BOOL CKWDialog::PreCreateWindow(CREATESTRUCTA& create)
{
    m_frameStyle = create.style & kFrameStyles;
    create.style &= ~(WS_SYSMENU | WS_MINIMIZEBOX);
    create.dwExStyle |= WS_EX_TOOLWINDOW;
    SetSystemButton(SysBtnClose, m_frameStyle & WS_SYSMENU);
    SetSystemButton(SysBtnMinimize, m_frameStyle & WS_MINIMIZEBOX);
    return CExtResizableDialog::PreCreateWindow(create);
}

void CKWDialog::AddButtonsOfStyle()
{
    m_frameStyle = GetStyle() & kFrameStyles;
    if (m_frameStyle & WS_SYSMENU)
        SetSystemButton(SysBtnClose, true);
    if (m_frameStyle & WS_MINIMIZEBOX)
        SetSystemButton(SysBtnMinimize, true);
    if (m_frameStyle & WS_MAXIMIZEBOX)
        SetSystemButton(SysBtnMaximize, true);
}

void CKWDialog::UpdateSystemButtons(UINT showCommand)
{
    if (showCommand == SW_SHOWMINIMIZED)
    {
        SetSystemButton(SysBtnMinimize, false);
        SetSystemButton(SysBtnMaximize, false);
        SetSystemButton(SysBtnRestore, true);
    }
    else if (showCommand == SW_SHOWNORMAL || showCommand == SW_SHOWMAXIMIZED)
    {
        const bool maximizing = showCommand == SW_SHOWMAXIMIZED;
        if (IsIconic() && (m_frameStyle & WS_MINIMIZEBOX))
            SetSystemButton(SysBtnMinimize, true);
        SetSystemButton(maximizing ? SysBtnMaximize : SysBtnRestore, false);
        if (!IsIconic() || (m_frameStyle & WS_MAXIMIZEBOX))
            SetSystemButton(maximizing ? SysBtnRestore : SysBtnMaximize, true);
    }
}

CRect CKWDialog::MaximizedRect()
{
    return CRect(CPoint(-GetSystemMetrics(SM_CXFRAME), -GetSystemMetrics(SM_CYFRAME)),
                 CSize(GetSystemMetrics(SM_CXMAXIMIZED), GetSystemMetrics(SM_CYMAXIMIZED)));
}

void CKWDialog::OnMinimizeClicked()
{
    ShowWindow(SW_SHOWMINIMIZED);
    UpdateSystemButtons(SW_SHOWMINIMIZED);
}

void CKWDialog::OnMaximizeClicked()
{
    UpdateSystemButtons(SW_SHOWMAXIMIZED);
    ShowWindow(SW_SHOWMAXIMIZED);
    MoveWindow(m_maximizedRect);
}

void CKWDialog::OnWindorizeClicked()
{
    UpdateSystemButtons(SW_SHOWNORMAL);
    ShowWindow(SW_SHOWNORMAL);
}

void CKWDialog::OnSysCommand(UINT command, LPARAM)
{
    constexpr UINT kCommandBits = 0xFFF0;
    switch (command & kCommandBits)
    {
    case SC_MOVE:
    case SC_SIZE:
        // A press on a title button is also one on the caption, but must not drag the window.
        if (m_titleButtonHeld)
            return;
        break;
    case SC_MINIMIZE:
        UpdateSystemButtons(SW_SHOWMINIMIZED);
        break;
    case SC_RESTORE:
        UpdateSystemButtons(SW_SHOWNORMAL);
        break;
    case SC_MAXIMIZE:
        UpdateSystemButtons(SW_SHOWMAXIMIZED);
        Default();
        MoveWindow(m_maximizedRect);
        return;
    }
    Default();
}

void CKWDialog::OnWindowPosChanged(WINDOWPOS* position)
{
    Default();
    if ((position->flags & SWP_SHOWWINDOW) && IsZoomed())
    {
        SetSystemButton(SysBtnMaximize, false);
        SetSystemButton(SysBtnRestore, true);
    }
    if (!(position->flags & SWP_NOZORDER))
        UpdateShadow();
}

void CKWDialog::OnMoving(UINT, RECT* rect)
{
    const HandlerScope handler;
    if (IsZoomed())
        *rect = m_maximizedRect;
    Default();
}

void CKWDialog::OnGetMinMaxInfo(MINMAXINFO* limits)
{
    const CRect workArea = CExtPaintManager::stat_GetMonitorParms(m_hWnd).workArea;
    limits->ptMinTrackSize = kSmallestWindow;
    limits->ptMaxSize.x = std::min<LONG>(limits->ptMaxSize.x, workArea.Width() + 2 * kBorder);
    limits->ptMaxSize.y = std::min<LONG>(limits->ptMaxSize.y, workArea.Height() + 2 * kBorder);
}
