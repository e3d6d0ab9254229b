#include "framework/Dialog.h"

#include "framework/Application.h"
#include "framework/ScopeGuard.h"

#include <commctrl.h>

#include <utility>

namespace
{

// The window object sees every message before the dialog manager does, so nothing is left to do here.
INT_PTR CALLBACK IdleDialogProcedure(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

HWND FindModalOwner(const CWnd* parent)
{
    if (HandleOf(parent))
        return GetAncestor(parent->m_hWnd, GA_ROOT);
    const HWND main = HandleOf(AfxGetMainWnd());
    return main ? GetLastActivePopup(main) : GetActiveWindow();
}

// Whether a template asks for a place of its own. The extended form has 8 more bytes before the same fields.
bool PlacesDialog(const DLGTEMPLATE* dialog)
{
    constexpr WORD kExtendedSignature = 0xFFFF;
    constexpr int kWordsBeforePosition = 5;
    constexpr int kExtendedWordsBeforePosition = 9;
    const auto* const words = reinterpret_cast<const WORD*>(dialog);
    const WORD* const position =
        words + (words[1] == kExtendedSignature ? kExtendedWordsBeforePosition : kWordsBeforePosition);
    return position[0] != 0 || position[1] != 0;
}

struct Template
{
    HINSTANCE module;
    const DLGTEMPLATE* data;
};

Template FindTemplate(UINT id)
{
    const HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(id), RT_DIALOG);
    const HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(id), RT_DIALOG);
    return {module,
            resource ? static_cast<DLGTEMPLATE*>(LockResource(LoadResource(module, resource))) : nullptr};
}

} // namespace

int CDialog::DoModal()
{
    if (m_hWnd)
        return kFailed;

    const HWND owner = FindModalOwner(m_parent);
    // The owner may be a modeless pop-up, which leaves the windows behind it in use.
    for (HWND window = owner; window; window = ::GetWindow(window, GW_OWNER))
    {
        if (!::EnableWindow(window, FALSE))
            m_disabledOwners.push_back(window);
    }
    const ScopeGuard close(
        [this]
        {
            EnableOwner();
            if (m_hWnd)
                DestroyWindow();
        });

    if (CreateFromTemplate(owner))
        RunModalLoop();
    return m_result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_templateId = templateId;
    return CreateFromTemplate(HandleOf(parent ? parent : AfxGetMainWnd()));
}

bool CDialog::CreateFromTemplate(HWND owner)
{
    m_ended = false;
    m_result = kFailed;
    InitCommonControls();
    const Template dialog = FindTemplate(m_templateId);
    return dialog.data &&
           CreateAttached(
               [&] { return CreateDialogIndirectA(dialog.module, dialog.data, owner, IdleDialogProcedure); });
}

void CDialog::RunModalLoop()
{
    if (!m_ended)
    {
        ShowWindow(SW_SHOWNORMAL);
        UpdateWindow();
    }
    while (!m_ended && m_hWnd)
    {
        MSG message{};
        if (GetMessageA(&message, nullptr, 0, 0) <= 0)
        {
            PostQuitMessage(static_cast<int>(message.wParam)); // The outer loops must end too.
            return;
        }
        DeliverMessage(message);
    }
}

void CDialog::EndDialog(int result)
{
    m_ended = true;
    m_result = result;
    EnableOwner();
    if (!m_hWnd)
        return;

    const HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    const bool wasActive = GetActiveWindow() == m_hWnd;
    SetWindowPos(nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (wasActive && ::IsWindowEnabled(owner))
        ::SetActiveWindow(owner);

    // Wakes the modal loop when the call comes from a sent message.
    PostMessageA(WM_NULL);
}

// This must happen before the dialog goes, or Windows activates another program.
void CDialog::EnableOwner()
{
    for (const HWND owner : std::exchange(m_disabledOwners, {}))
        ::EnableWindow(owner, TRUE);
}

BOOL CDialog::PreTranslateMessage(MSG* message)
{
    const UINT id = message->message;
    const bool isInput =
        (id >= WM_KEYFIRST && id <= WM_KEYLAST) || (id >= WM_MOUSEFIRST && id <= WM_MOUSELAST);
    return isInput && IsDialogMessageA(m_hWnd, message);
}

int CDialog::GetDefID() const
{
    const LRESULT answer = SendMessageA(DM_GETDEFID);
    return HIWORD(answer) == DC_HASDEFID ? LOWORD(answer) : 0;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::MapMessages(MessageMap& map)
{
    map.OnMessage(WM_INITDIALOG, &CDialog::HandleInitDialog);
    map.OnCommand(IDOK, &CDialog::OnOK);
    map.OnCommand(IDCANCEL, &CDialog::OnCancel);
    CWnd::MapMessages(map);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    // A dialog that is only half set up must not be run.
    ScopeGuard giveUp([this] { EndDialog(kFailed); });
    const CPoint corner = GetWindowRect().TopLeft();
    const BOOL wantsDefaultFocus = OnInitDialog();
    giveUp.Dismiss();

    if (m_hWnd && !(GetStyle() & WS_CHILD) && GetWindowRect().TopLeft() == corner &&
        !PlacesDialog(FindTemplate(m_templateId).data))
        CenterWindow();
    return wantsDefaultFocus && !IsChild(m_hWnd, GetFocus());
}
