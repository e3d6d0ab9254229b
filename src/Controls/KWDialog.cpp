// The life of a dialog: construction, running, closing and the routing of its messages.

#include "Controls/KWDialog.h"

#include "Controls/dialog/HandlerScope.h"
#include "Controls/dialog/InputMessages.h"
#include "Controls/dialog/ShadowWindow.h"
#include "engine/ContextHelpManager.h"
#include "foundation/Localizer.h"
#include "foundation/TraceLog.h"
#include "framework/Application.h"
#include "framework/ScopeGuard.h"

#include <cstring>
#include <memory>
#include <utility>

namespace
{

constexpr int kStandardDotsPerInch = 96;
constexpr int kLongestTemplateText = 512;

bool IsShadowAllowed()
{
    CWinApp* const application = AfxGetApp();
    return application && application->GetProfileInt("Display", "Shadow", 1) != 0;
}

void LocalizeWindowText(CWnd& window)
{
    const CString key = window.GetWindowTextA().Left(kLongestTemplateText);
    if (key.IsEmpty())
        return;
    const CString text = Localize(key);
    if (text.Left(kLongestTemplateText) != key)
        window.SetWindowTextA(text);
}

bool IsEnterOrEscape(const MSG& message)
{
    return (message.message == WM_KEYDOWN || message.message == WM_KEYUP || message.message == WM_CHAR) &&
           (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE);
}

} // namespace

CKWDialog::CKWDialog() = default;

CKWDialog::CKWDialog(UINT dialogId, CWnd* parent, CString helpKey, bool)
    : CExtResizableDialog(dialogId, parent), m_helpKey(helpKey)
{
    TraceAt(0, "Constuct Dialog \"%d\" ", dialogId);
    DialogCreated(this);
    TraceAt(0, "Constuct Dialog done \"%d\" ", dialogId);
}

CKWDialog::~CKWDialog()
{
    TraceAt(0, "Destructing Dialog \"%d\" ", m_templateId);
    m_shadow.reset();

    // The derived dialog's buttons are gone. The window goes while this part can still take its messages.
    m_modalButtons.clear();
    CWnd::DestroyWindow();

    DialogDestroyed(this);
    TraceAt(0, "Destructing Dialog %d ", m_templateId);
}

CObject* CKWDialog::CreateObject()
{
    return std::make_unique<CKWDialog>().release();
}

bool CKWDialog::IsKWDialog() const
{
    return std::strcmp(m_marker, kMarker) == 0;
}

BOOL CKWDialog::OnInitDialog()
{
    const HandlerScope handler;
    CExtResizableDialog::OnInitDialog();
    m_screenPercent = GetDeviceCaps(CClientDC(m_hWnd), LOGPIXELSY) * 100 / kStandardDotsPerInch;
    AddButtonsOfStyle();
    CreateToolTip();
    if (CWnd* const defaultButton = GetDlgItem(GetDefID()); defaultButton && GetDefID() != 0)
        defaultButton->SetFocus();
    LocalizeTemplateTexts();
    return TRUE;
}

void CKWDialog::LocalizeTemplateTexts()
{
    LocalizeWindowText(*this);
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        LocalizeWindowText(*child);
}

int CKWDialog::DoModal()
{
    m_translateDialogMessages = true;
    m_modal = true;
    ScopeGuard endModal([this] { m_modal = false; });
    if (!m_parent)
        AdoptMainWindowAsParent();
    const int result = CExtResizableDialog::DoModal();

    // From here on the idle processing may delete this object.
    endModal.Run();
    WaitForEnterRelease(/*onlyKeys=*/false);
    return result;
}

void CKWDialog::WaitForEnterRelease(bool onlyKeys)
{
    constexpr DWORD kPollPeriod = 20;
    while (GetKeyState(VK_RETURN) < 0)
    {
        // When the release has gone to another program, this thread's key state never learns of it.
        const bool released = GetAsyncKeyState(VK_RETURN) >= 0;
        for (MSG message; PeekMessageA(&message, nullptr, onlyKeys ? WM_KEYFIRST : 0,
                                       onlyKeys ? WM_KEYLAST : 0, PM_REMOVE);)
        {
            if (message.message == WM_QUIT)
                return PostQuitMessage(static_cast<int>(message.wParam));
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        if (released)
            return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollPeriod, onlyKeys ? QS_KEY : QS_ALLINPUT);
    }
}

// Without a parent the dialog would belong to the main window's last active pop-up, and a pop-up of
// another thread would tie the two threads' input together.
void CKWDialog::AdoptMainWindowAsParent()
{
    CWnd* const main = AfxGetMainWnd();
    if (!HandleOf(main) ||
        GetWindowThreadProcessId(GetLastActivePopup(main->m_hWnd), nullptr) == GetCurrentThreadId())
        return;
    m_parent = main;
    TraceAt(0, "Changed parent of dialog \"%d\": Pointed to 'wndLastActPopup' in different thread before.",
            m_templateId);
}

int CKWDialog::CreateModeless(bool show, bool keepHidden, const char*)
{
    m_translateDialogMessages = false;
    if (!Create(m_templateId, AfxGetMainWnd()) || !HasWindow())
        return FALSE;
    if (show && !keepHidden)
        ShowWindow(SW_SHOW);
    UpdateShadow();
    return TRUE;
}

void CKWDialog::OnOK()
{
    const HandlerScope handler;
    TraceAt(0, "Ok pressed in %d", m_templateId);
    if (DockInsteadOfClosing())
        return;
    PrepareClose();
    CExtResizableDialog::OnOK();
}

void CKWDialog::OnCancel()
{
    const HandlerScope handler;
    if (DockInsteadOfClosing())
        return;
    PrepareClose();
    CExtResizableDialog::OnCancel();
}

void CKWDialog::OnClose()
{
    const HandlerScope handler;
    if (DockInsteadOfClosing())
        return;
    PrepareClose();

    // Not Default: through CloseDialog this runs while any other message is being handled.
    DefWindowProcA(WM_CLOSE, 0, 0);
}

void CKWDialog::CloseDialog()
{
    OnClose();
}

void CKWDialog::CancelDialog()
{
    OnCancel();
}

void CKWDialog::PrepareClose()
{
    const HandlerScope handler;
    m_shadow.reset();
    if (m_destroyOnClean)
        m_closed = true;
    KickIdleProcessing();
}

BOOL CKWDialog::DestroyWindow()
{
    m_shadow.reset();
    const bool kick = m_destroyOnClean; // A derived dialog may delete itself with its window.
    const BOOL destroyed = CExtResizableDialog::DestroyWindow();
    if (kick)
        KickIdleProcessing();
    return destroyed;
}

void CKWDialog::PostNcDestroy()
{
    // The object may be run again, and is then set up anew.
    m_shadow.reset();
    m_modalButtons.clear();
    m_childControls.clear();
    m_lines = {};
    m_titleButtonHeld = false;
    for (SystemButton& button : m_titleButtons)
        button.SetState(SystemButton::Normal);
    CExtResizableDialog::PostNcDestroy();
}

void CKWDialog::KickIdleProcessing()
{
    if (const CWnd* const main = AfxGetMainWnd())
        main->PostMessageA(WM_KICKIDLE);
}

BOOL CKWDialog::PreTranslateMessage(MSG* message)
{
    m_toolTip.RelayEvent(message);

    const UINT id = message->message;
    if (id == WM_LBUTTONUP || id == WM_RBUTTONUP || id == WM_SETMESSAGESTRING)
        OnNcActivate(TRUE);
    if (!IsKeyOrMouseMessage(id) && !m_docked)
        return FALSE;
    if (!m_translateDialogMessages && (IsEnterOrEscape(*message) || !m_active))
        return FALSE;
    return CExtResizableDialog::PreTranslateMessage(message);
}

LRESULT CKWDialog::WindowProc(UINT id, WPARAM wParam, LPARAM lParam)
{
    if (id == WM_CONTEXTMENU || id == WM_NCRBUTTONDOWN)
    {
        OnContextMenu(this, PointFromParameter(lParam));
        return 1;
    }
    if (m_titleButtonHeld && RouteHeldButtonMessage(id, wParam, PointFromParameter(lParam)))
        return 0;
    return CExtResizableDialog::WindowProc(id, wParam, lParam);
}

void CKWDialog::MapMessages(MessageMap& map)
{
    map.On<WM_ERASEBKGND>(&CKWDialog::OnEraseBkgnd);
    map.On<WM_PAINT>(&CKWDialog::OnPaint);
    map.On<WM_NCPAINT>(&CKWDialog::OnNcPaint);
    map.On<WM_NCACTIVATE>(&CKWDialog::OnNcActivate);
    map.On<WM_NCCALCSIZE>(&CKWDialog::OnNcCalcSize);
    map.On<WM_NCHITTEST>(&CKWDialog::OnNcHitTest);
    map.On<WM_TIMER>(&CKWDialog::OnTimer);
    map.On<WM_NCLBUTTONDOWN>(&CKWDialog::OnNcLButtonDown);
    map.On<WM_NCLBUTTONUP>(&CKWDialog::OnNcLButtonUp);
    map.On<WM_NCLBUTTONDBLCLK>(&CKWDialog::OnNcLButtonDblClk);
    map.On<WM_MOVE>(&CKWDialog::OnMove);
    map.On<WM_MOVING>(&CKWDialog::OnMoving);
    map.On<WM_SIZE>(&CKWDialog::OnSize);
    map.On<WM_SIZING>(&CKWDialog::OnSizing);
    map.On<WM_NCCREATE>(&CKWDialog::OnNcCreate);
    map.On<WM_SHOWWINDOW>(&CKWDialog::OnShowWindow);
    map.On<WM_CLOSE>(&CKWDialog::OnClose);
    map.On<WM_NCMOUSEMOVE>(&CKWDialog::OnNcMouseMove);
    map.On<WM_SYSCOMMAND>(&CKWDialog::OnSysCommand);
    map.On<WM_WINDOWPOSCHANGED>(&CKWDialog::OnWindowPosChanged);
    map.On<WM_HELP>(&CKWDialog::OnHelpInfo);
    CExtResizableDialog::MapMessages(map);
}

BOOL CKWDialog::OnNcCreate(CREATESTRUCTA*)
{
    return Default() != 0;
}

void CKWDialog::OnShowWindow(BOOL show, UINT)
{
    if (show && IsIconic())
    {
        // The window is still hidden, so showing it may bring this message again.
        if (std::exchange(m_showingMinimized, true))
            return;
        ShowWindow(SW_SHOWMINIMIZED);
        m_showingMinimized = false;
        return;
    }

    if (!show)
    {
        m_shadow.reset();
    }
    else
    {
        if (m_shadowWanted && !m_shadow)
        {
            m_shadow = std::make_unique<ShadowWindow>();
            if (!m_shadow->Update(this))
                EnableDropShadow(false);
        }
        ArrangeModalButtons();
    }
    Default();
    UpdateShadow();
}

void CKWDialog::OnMove(int, int)
{
    const HandlerScope handler;
    Default();
    UpdateShadow();
}

void CKWDialog::OnSize(UINT, int, int)
{
    const HandlerScope handler;
    Default();
    UpdateShadow();
    ArrangeModalButtons();
}

void CKWDialog::OnSizing(UINT, RECT*)
{
    Default();
}

void CKWDialog::EnableDropShadow(bool enable)
{
    m_shadowWanted = enable && IsShadowAllowed();
    if (!m_shadowWanted)
        m_shadow.reset();
}

void CKWDialog::UpdateShadow()
{
    if (m_shadow)
        m_shadow->Update(this);
}

CString CKWDialog::GetLocalized(CString key)
{
    return Localize(key);
}

void CKWDialog::OpenContextHelp(CString key)
{
    if (!key.IsEmpty())
        ContextHelpManager::ContextHelp(GetLocalized(key).GetString());
}

void CKWDialog::OpenContextHelp()
{
    if (!m_helpKey.IsEmpty())
        OpenContextHelp(m_helpKey);
}

BOOL CKWDialog::OnHelpInfo(HELPINFO*)
{
    OpenContextHelp();
    return Default() != 0;
}
