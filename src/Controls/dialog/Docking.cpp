// A dialog's two forms: floating, and docked as a child of a host window.

#include "Controls/KWDialog.h"

#include "Controls/dialog/HandlerScope.h"
#include "skin/Menu.h"

namespace
{

enum MenuChoice : UINT
{
    kDock = 1,
    kUndock = 2,
};

// What WM_CONTEXTMENU carries when it comes from the keyboard.
constexpr CPoint kNoPoint(-1, -1);

} // namespace

int CKWDialog::IsDocked()
{
    return m_docked;
}

void CKWDialog::DockView(HWND host, DokkerControl* docker, bool flag)
{
    const HandlerScope handler;
    EnableDropShadow(false);
    if (docker)
        m_docker = docker;

    // This comes first, or the style and size to float with would be those of the minimized window.
    if (IsIconic())
        OnWindorizeClicked();

    if (!m_docked)
    {
        ShowWindow(SW_HIDE);
        m_floatingStyle = GetStyle();
        m_floatingSize = GetWindowRect().Size();
        m_docked = true;
        if (host)
            m_dockHost = host;
        SetWindowLongA(m_hWnd, GWL_STYLE, WS_CHILD);
        SetParent(FromHandlePermanent(m_dockHost));
        SetWindowPos(nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    if (m_docker)
        m_docker->OnViewDocked(this, flag);
    SetSystemButton(SystemButton::SysBtnDock, m_docker != nullptr);
}

void CKWDialog::UndockView(CPoint* position)
{
    const HandlerScope handler;
    ShowWindow(SW_HIDE);
    if (m_docked)
    {
        SetParent(nullptr);
        SetWindowLongA(m_hWnd, GWL_STYLE, m_floatingStyle);
        m_docked = false;
        if (m_dockHost)
            ::InvalidateRect(m_dockHost, nullptr, TRUE);
        SetWindowPos(nullptr, 0, 0, m_floatingSize.cx, m_floatingSize.cy, SWP_NOMOVE | SWP_FRAMECHANGED);
    }
    EnableDropShadow(false);

    if (position)
        SetWindowPos(nullptr, position->x, position->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER);
    else
        CenterWindow();
    ShowWindow(SW_SHOW);
    UpdateWindow();
    if (m_docker)
        m_docker->OnViewUndocked(this);
}

void CKWDialog::ArrangeDockView(CRect& rect)
{
    const HandlerScope handler;
    if (m_docked)
        MoveWindow(rect);
}

void CKWDialog::OnDockClicked()
{
    DockView(nullptr, nullptr, true);
}

void CKWDialog::OnUndockClicked()
{
    UndockView(nullptr);
}

int CKWDialog::AddDockBtn(CString tooltipKey)
{
    SetSystemButton(SystemButton::SysBtnDock, true);
    if (!tooltipKey.IsEmpty())
        SetSystemButtonTooltip(SystemButton::SysBtnDock, tooltipKey);
    return m_titleButtons.Find(SystemButton::SysBtnDock) != nullptr;
}

bool CKWDialog::DockInsteadOfClosing()
{
    if (!m_docker)
        return false;
    DockView(nullptr, nullptr, false);
    return true;
}

void CKWDialog::ShowDockMenu(CPoint point)
{
    if (!m_docker)
    {
        Default();
        return;
    }

    const HandlerScope handler;
    if (point == kNoPoint)
        point = GetWindowRect().CenterPoint();
    CNewMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(m_docked ? MF_ENABLED : MF_GRAYED, kUndock, GetLocalized("COMMON_UNDOCKVIEW"));
    menu.AppendMenu(m_docked ? MF_GRAYED : MF_ENABLED, kDock, GetLocalized("COMMON_DOCKVIEW"));
    if (const UINT choice = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, m_hWnd))
    {
        ShowWindow(SW_HIDE);
        if (choice == kDock)
            OnDockClicked();
        else
            OnUndockClicked();
        ShowWindow(SW_SHOW);
    }

    // For a press on the caption, Windows would now wait for the release that the menu has taken.
    if (GetCurrentMessage().message != WM_NCRBUTTONDOWN)
        Default();
}
