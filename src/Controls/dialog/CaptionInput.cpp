// What the mouse does to a dialog's title buttons: hovering, clicking, dragging and their menus.

#include "Controls/KWDialog.h"

#include "Controls/dialog/HandlerScope.h"
#include "Controls/dialog/ShadowWindow.h"
#include "skin/Menu.h"

#include <commctrl.h>

using enum SystemButton::SysBtnID;

namespace
{

// Windows does not tell when the cursor leaves the caption, so a timer looks.
constexpr UINT kHoverTimer = 10000;
constexpr UINT kHoverPeriod = 200;

enum MenuChoice : UINT
{
    kCopy = 3,
    kResetCopy = 4,
    kToggleLock = 5,
    kCopyHelp = 6,
    kLockHelp = 7,
    kDialogHelp = 8,
};

CPoint CursorPosition()
{
    CPoint position;
    GetCursorPos(&position);
    return position;
}

// Ends a title button's menu with the two help entries and shows it. The help for the dialog is opened
// here; every other choice is the caller's.
UINT TrackWithHelp(CKWDialog& dialog, CNewMenu& menu, MenuChoice buttonHelp, CPoint point)
{
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, buttonHelp, dialog.GetLocalized("COMMON_COPY_MENU_HELP"));
    menu.AppendMenu(MF_STRING, kDialogHelp, dialog.GetLocalized("COMMON_COPY_MENU_HELP_DIALOG"));
    const UINT choice = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, dialog.m_hWnd);
    if (choice == kDialogHelp)
        dialog.OpenContextHelp();
    return choice;
}

} // namespace

SystemButton* CKWDialog::ButtonAt(CPoint screenPoint)
{
    const CSize offset = screenPoint - GetWindowRect().TopLeft();
    return m_docked ? nullptr : m_titleButtons.FindAt(CPoint(offset.cx, offset.cy));
}

void CKWDialog::SetButtonState(SystemButton& button, SystemButton::State state)
{
    button.SetState(state);
    RepaintButton(&button);
}

void CKWDialog::CoolButtonsExcept(const SystemButton* kept)
{
    for (SystemButton& button : m_titleButtons)
    {
        if (&button == kept || button.GetState() == SystemButton::Normal)
            continue;
        SetButtonState(button, SystemButton::Normal);
        PopToolTip();
        ReleaseToolTip(this);
    }
}

UINT CKWDialog::OnNcHitTest(CPoint point)
{
    const HandlerScope handler;
    SystemButton* const button = ButtonAt(point);
    CoolButtonsExcept(button);
    if (!button)
        return static_cast<UINT>(Default());

    if (button->GetState() == SystemButton::Normal)
    {
        SetButtonState(*button, SystemButton::Hot);
        ReleaseToolTip(this); // It may be left from a button that removed itself when it was clicked.
        m_toolTip.AddTool(this, GetLocalized(button->GetTooltip()));
        UpdateToolTip();
        SetTimer(kHoverTimer, kHoverPeriod);
    }
    return HTCAPTION;
}

void CKWDialog::OnTimer(UINT id)
{
    if (id == kHoverTimer)
    {
        const SystemButton* const button = ButtonAt(CursorPosition());
        CoolButtonsExcept(button);
        if (!button)
        {
            ReleaseToolTip(this);
            KillTimer(kHoverTimer);
        }
    }
    Default();
}

void CKWDialog::OnNcLButtonDown(UINT, CPoint point)
{
    const HandlerScope handler;
    if (!m_docked)
    {
        SetFocus();
        m_pressPosition = CursorPosition();
    }
    if (SystemButton* const button = ButtonAt(point))
    {
        button->SetPressPoint(point);
        SetButtonState(*button, SystemButton::Held);
        m_titleButtonHeld = true;
        SetCapture();
    }
    Default();
}

// While the mouse is captured, its messages come as those of the client area.
bool CKWDialog::RouteHeldButtonMessage(UINT id, WPARAM keys, CPoint point)
{
    if (id == WM_MOUSEMOVE && !m_docked && (keys & MK_LBUTTON) && CursorPosition() != m_pressPosition)
    {
        OnNcMouseMove(HTCAPTION, CursorPosition());
        return true;
    }
    if (id == WM_LBUTTONUP)
    {
        ReleaseCapture();
        ClientToScreen(&point);
        OnNcLButtonUp(HTCAPTION, point);
        return true;
    }
    return false;
}

void CKWDialog::OnNcMouseMove(UINT, CPoint point)
{
    const SystemButton* const copy = m_titleButtons.Find(SysBtnCopy);
    if (m_docked || GetKeyState(VK_LBUTTON) >= 0 || !copy || copy->GetState() != SystemButton::Held)
    {
        Default();
    }
    else if (point != copy->GetPressPoint())
    {
        SetFocus();
        OnBeginDragCopy();
        ImageList_EndDrag();
    }
}

void CKWDialog::OnNcLButtonUp(UINT, CPoint point)
{
    const HandlerScope handler;
    m_titleButtonHeld = false;
    if (SystemButton* const button = ButtonAt(point))
    {
        SetButtonState(*button, SystemButton::Hot);
        switch (button->GetID())
        {
        case SysBtnClose:
            return OnCloseClicked();
        case SysBtnCopy:
            OnCopyClicked();
            break;
        case SysBtnLock:
            OnLockClicked();
            break;
        case SysBtnDock:
            OnDockClicked();
            break;
        case SysBtnMaximize:
            OnMaximizeClicked();
            break;
        case SysBtnRestore:
            OnWindorizeClicked();
            break;
        case SysBtnMinimize:
            OnMinimizeClicked();
            break;
        }
    }
    Default();
}

void CKWDialog::OnCloseClicked()
{
    m_shadow.reset();
    OnCancel();
    if (m_modal || m_docker)
        return;
    DestroyWindow();
    KickIdleProcessing();
}

void CKWDialog::OnNcLButtonDblClk(UINT hit, CPoint)
{
    if (hit != HTCAPTION)
        Default();
}

void CKWDialog::OnContextMenu(CWnd*, CPoint point)
{
    SystemButton* const button = ButtonAt(point);
    if (!button)
        return ShowDockMenu(point);

    SetButtonState(*button, SystemButton::Hot);
    if (button->GetID() == SysBtnCopy)
        ShowCopyContextMenu(point);
    else if (button->GetID() == SysBtnLock)
        ShowLockContextMenu(point);
    else
        Default();
}

int CKWDialog::AddCopyBtn()
{
    SetSystemButton(SysBtnCopy, true);
    return m_titleButtons.Find(SysBtnCopy) != nullptr;
}

void CKWDialog::OnCopyClicked()
{
    RepaintButton(m_titleButtons.Find(SysBtnCopy));
}

void CKWDialog::OnCopyReset()
{
    RepaintButton(m_titleButtons.Find(SysBtnCopy));
}

bool CKWDialog::IsCopyButtonPressed()
{
    const SystemButton* const button = m_titleButtons.Find(SysBtnCopy);
    return button && button->IsPressed();
}

void CKWDialog::SetCopyButtonPressed(bool pressed)
{
    if (SystemButton* const button = m_titleButtons.Find(SysBtnCopy))
    {
        button->SetPressed(pressed);
        RepaintButton(button);
    }
}

void CKWDialog::ShowCopyContextMenu(CPoint point)
{
    const bool canReset = !m_copyMenuResetKey.IsEmpty();
    CNewMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(canReset && !IsCopyButtonPressed() ? MF_GRAYED : MF_ENABLED, kCopy,
                    GetLocalized("COMMON_COPY_MENU_COPY"));
    if (canReset)
        menu.AppendMenu(MF_STRING, kResetCopy, GetLocalized(m_copyMenuResetKey));

    const UINT choice = TrackWithHelp(*this, menu, kCopyHelp, point);
    if (choice == kCopy)
        OnCopyClicked();
    else if (choice == kResetCopy)
        OnCopyReset();
    else if (choice == kCopyHelp)
        OpenContextHelp("HLP_COPYBUTTON");
}

int CKWDialog::AddLockBtn()
{
    SetSystemButton(SysBtnLock, true);
    return m_titleButtons.Find(SysBtnLock) != nullptr;
}

void CKWDialog::OnLockClicked()
{
    SetDataLocked(!m_dataLocked);
}

void CKWDialog::SetDataLocked(bool locked)
{
    SystemButton* const button = m_titleButtons.Find(SysBtnLock);
    if (!button || locked == m_dataLocked)
        return;
    m_dataLocked = locked;
    button->SetPressed(locked);
    RepaintButton(button);
}

void CKWDialog::ShowLockContextMenu(CPoint point)
{
    CNewMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(m_dataLocked ? MF_UNCHECKED : MF_CHECKED, kToggleLock,
                    GetLocalized("COMMON_LOCK_MENU_UNLOCKED"));

    const UINT choice = TrackWithHelp(*this, menu, kLockHelp, point);
    if (choice == kToggleLock)
        OnLockClicked();
    else if (choice == kLockHelp)
        OpenContextHelp("HLP_LOCKBUTTON");
}
