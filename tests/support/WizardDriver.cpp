/*
 * Starts a program as a child process and works its wizard from outside: pages are read through
 * their accessibility object, dialogs through window calls and messages, and input is posted to
 * both. LookAtPage and LookAtDialog take a single reading; the WaitFor methods repeat their check
 * until it succeeds, the process ends or WaitUntil gives up. Click and SetEdit go through
 * WaitForElement, so nothing is posted before the element can be used. GetWindow searches again at
 * each call, so a window that the program replaces is found as well.
 */
#include "support/WizardDriver.h"

#include "engine/window/AniWindow.h"
#include "support/Wait.h"

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <stdexcept>

namespace
{

constexpr const char* kDialogClass = "#32770";
constexpr int kLongestText = 4096;

void FreeText(BSTR text)
{
    SysFreeString(text);
}

VARIANT ChildId(LONG number)
{
    VARIANT id{};
    id.vt = VT_I4;
    id.lVal = number;
    return id;
}

// The getter comes as a member pointer, so that one function serves description, name and value.
// Only S_OK counts: S_FALSE, for a text that does not exist, gives an empty string just as a
// failure does.
CString ReadText(IAccessible& page, HRESULT (WINAPI IAccessible::*read)(VARIANT, BSTR*), LONG child)
{
    UniqueResource<BSTR, FreeText> text;
    return (page.*read)(ChildId(child), text.Put()) == S_OK && text ? CString(text.Get()) : CString();
}

CString NameOf(IAccessible& page, LONG child)
{
    return ReadText(page, &IAccessible::get_accDescription, child);
}

ComPtr<IAccessible> PageOf(HWND window)
{
    ComPtr<IAccessible> page;
    if (window)
        AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible), page.PutVoid());
    return page;
}

// An edit has a value and no name; all others have a name and no value.
PageElement ReadElement(IAccessible& page, LONG child)
{
    VARIANT state{};
    page.get_accState(ChildId(child), &state);
    CPoint corner;
    CSize size;
    page.accLocation(&corner.x, &corner.y, &size.cx, &size.cy, ChildId(child));
    return {
        NameOf(page, child),
        ReadText(page, &IAccessible::get_accName, child) + ReadText(page, &IAccessible::get_accValue, child),
        state.lVal, CRect(corner, size)};
}

// Unlike GetWindowText, this asks the controls of another process too.
CString TextOf(HWND window)
{
    // Holds 4095 characters and the terminator, and stays empty when the window does not answer.
    char text[kLongestText] = "";
    SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

bool IsOfClass(HWND window, const char* className)
{
    char name[MAX_PATH] = "";
    GetClassNameA(window, name, sizeof name);
    return lstrcmpiA(name, className) == 0;
}

bool IsPushButton(HWND control)
{
    // The button kind is a number in the low style bits and not a set of flags, so it is masked
    // out and compared whole. Check boxes, radio buttons and group boxes have other numbers and
    // drop out.
    const LONG type = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
    return IsOfClass(control, WC_BUTTONA) &&
           (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW);
}

DialogView ReadDialog(HWND window)
{
    DialogView dialog{window, TextOf(window), {}, {}};
    // Walks the direct children in their Z-order. That order fixes the positions in buttons, and
    // so the index that Answer takes; the static texts are joined in the same order with nothing
    // between them.
    for (HWND control = GetWindow(window, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
    {
        if (IsWindowVisible(control) && IsPushButton(control))
            dialog.buttons.push_back(control);
        else if (IsWindowVisible(control) && IsOfClass(control, WC_STATICA) &&
                 (GetWindowLongA(control, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
            dialog.text += TextOf(control);
    }
    return dialog;
}

} // namespace

const PageElement* PageView::Find(const char* elementName) const
{
    const auto found = std::ranges::find(elements, CString(elementName), &PageElement::name);
    return found == elements.end() ? nullptr : &*found;
}

WizardDriver::WizardDriver(CString commandLine)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessA(nullptr, commandLine.GetBuffer(0), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        throw std::runtime_error("cannot start " + commandLine);
    // Closes the thread's handle at the end of the constructor; the process handle is kept for
    // waiting, for the exit code and for matching windows by process id.
    const UniqueHandle thread(process.hThread);
    m_process.Reset(process.hProcess);
    // S_FALSE, for COM already set up on this thread, counts as success and needs its
    // CoUninitialize too. After a failure, such as a different threading model, there must be
    // none.
    m_joinedCom = SUCCEEDED(CoInitialize(nullptr));
}

WizardDriver::~WizardDriver()
{
    TerminateProcess(m_process.Get(), ERROR_PROCESS_ABORTED);
    // TerminateProcess only starts the ending, so the wait makes sure that the process is gone
    // before the test goes on. For one that has already ended, the wait returns at once.
    WaitForSingleObject(m_process.Get(), INFINITE);
    if (m_joinedCom)
        CoUninitialize();
}

bool WizardDriver::IsRunning() const
{
    // A wait of 0 ms merely asks whether the process has ended. Unlike a comparison of the exit
    // code with STILL_ACTIVE, this is right even for a program that exits with 259.
    return WaitForSingleObject(m_process.Get(), 0) == WAIT_TIMEOUT;
}

DWORD WizardDriver::GetExitCode() const
{
    // This is also what the system reports while the process runs, so the code is final only after
    // WaitForExit has returned true.
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(m_process.Get(), &code);
    return code;
}

std::vector<HWND> WizardDriver::FindWindows(const char* className) const
{
    std::vector<HWND> windows;
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, className, nullptr));)
    {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == GetProcessId(m_process.Get()) && IsWindowVisible(window))
            windows.push_back(window);
    }
    return windows;
}

HWND WizardDriver::GetWindow() const
{
    const std::vector<HWND> windows = FindWindows(AniWindow::kClassName);
    return windows.empty() ? nullptr : windows.front();
}

CString WizardDriver::GetPageName() const
{
    const ComPtr<IAccessible> page = PageOf(GetWindow());
    return page ? NameOf(*page.Get(), CHILDID_SELF) : CString();
}

PageView WizardDriver::LookAtPage(const char* onlyElement) const
{
    const ComPtr<IAccessible> page = PageOf(GetWindow());
    if (!page)
        return {};

    // Name and child count serve as the page's fingerprint, taken before and after the elements
    // are read.
    const auto outline = [&]
    {
        LONG count = 0;
        page->get_accChildCount(&count);
        return std::pair(NameOf(*page.Get(), CHILDID_SELF), count);
    };
    const auto [name, count] = outline();
    PageView view{name, {}};
    for (LONG child = 1; child <= count; ++child)
    {
        // Reading an element takes several calls into the other process. With onlyElement set, the
        // others cost just the call for their name, but the loop still visits every child.
        if (!onlyElement || NameOf(*page.Get(), child) == onlyElement)
            view.elements.push_back(ReadElement(*page.Get(), child));
    }

    // The host goes on between the calls.
    return outline() == std::pair(name, count) ? view : PageView();
}

std::optional<DialogView> WizardDriver::LookAtDialog() const
{
    for (const HWND window : FindWindows(kDialogClass))
    {
        // Passes over dialogs that are not waiting for an answer: disabled ones, as an owner is
        // while its modal dialog is open, and ones that show a progress bar.
        if (!IsWindowEnabled(window) || FindWindowExA(window, nullptr, PROGRESS_CLASSA, nullptr))
            continue;
        if (DialogView dialog = ReadDialog(window); !dialog.buttons.empty())
            return dialog;
    }
    return std::nullopt;
}

bool WizardDriver::WaitForPage(const char* name) const
{
    bool shown = false;
    // The result of WaitUntil would not do here, as it is also true when the process has ended
    // without showing the page.
    WaitUntil([&] { return (shown = GetPageName() == name) || !IsRunning(); });
    return shown;
}

std::optional<DialogView> WizardDriver::WaitForDialog() const
{
    std::optional<DialogView> dialog;
    // Each turn overwrites dialog, so it is empty after the end of the process or a timeout.
    WaitUntil([&] { return (dialog = LookAtDialog()) || !IsRunning(); });
    return dialog;
}

bool WizardDriver::WaitForExit() const
{
    return WaitUntil([&] { return !IsRunning(); });
}

std::optional<PageElement> WizardDriver::WaitForElement(const char* name) const
{
    std::optional<PageElement> found;
    WaitUntil(
        [&]
        {
            const PageView page = LookAtPage(name);
            // The window is checked as well as the element, because a modal dialog disables its
            // owner while the page's elements may still report themselves enabled.
            if (const PageElement* const element = page.Find(name);
                element && element->IsEnabled() && IsWindowEnabled(GetWindow()))
                found = *element;
            return found || !IsRunning();
        });
    return found;
}

void WizardDriver::ClickOn(const PageElement& element) const
{
    const HWND window = GetWindow();
    CPoint point = element.onScreen.CenterPoint();
    ScreenToClient(window, &point);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

// True means that the click was posted, not that the page has acted on it; a caller waits for the
// effect separately.
bool WizardDriver::Click(const char* name) const
{
    const std::optional<PageElement> button = WaitForElement(name);
    if (button)
        ClickOn(*button);
    return button.has_value();
}

bool WizardDriver::SetEdit(const char* name, const char* text) const
{
    const std::optional<PageElement> edit = WaitForElement(name);
    if (!edit)
        return false;
    ClickOn(*edit);
    // The click gives the edit the focus, Home goes to the start, and one Delete follows for each
    // character read before: seven for "C:\Data". Posted messages are handled in order, so the new
    // text arrives in an empty edit.
    Press(VK_HOME);
    for (int left = edit->text.GetLength(); left > 0; --left)
        Press(VK_DELETE);
    // Taken as unsigned, so that bytes above 127 are not sign-extended in the message.
    for (const unsigned char character : std::string_view(text))
        PostMessageA(GetWindow(), WM_CHAR, character, 0);
    return true;
}

void WizardDriver::Press(UINT key) const
{
    const HWND window = GetWindow();
    PostMessageA(window, WM_KEYDOWN, key, 0);
    PostMessageA(window, WM_KEYUP, key, MAKELPARAM(1, KF_UP | KF_REPEAT));
}

bool WizardDriver::Answer(const DialogView& dialog, std::size_t button) const
{
    // An index beyond the buttons makes at throw std::out_of_range.
    const HWND control = dialog.buttons.at(button);
    // This is the notification that a clicked button sends to its parent. It is posted, so the
    // call does not block while the dialog's handler runs.
    PostMessageA(dialog.window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), BN_CLICKED),
                 reinterpret_cast<LPARAM>(control));
    // False for a destroyed window as well as a hidden one, so either way of closing ends the
    // wait.
    return WaitUntil([&] { return !IsWindowVisible(dialog.window); });
}
