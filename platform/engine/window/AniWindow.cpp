#include "engine/window/AniWindow.h"

#include "engine/Page.h"
#include "engine/window/Accessibility.h"
#include "framework/Application.h"
#include "framework/Window.h"

#include <windowsx.h>

#include <system_error>

namespace
{

constexpr DWORD kShortestWait = 10;
constexpr DWORD kIdleEventPeriod = 50;
constexpr int kMessagesPerTurn = 100;
constexpr WORD kProgramIcon = 1;

std::vector<AniWindow*> g_windows;

DWORD StyleOf(const WindowDescription& description)
{
    return WS_SYSMENU | WS_MINIMIZEBOX | (description.framed ? WS_CAPTION : WS_POPUP);
}

} // namespace

AniWindow::AniWindow(Project& project, const PageClassRecord* pageClasses)
    : m_project(project), m_pageClasses(pageClasses), m_errorHandler(BfxMessageBox)
{
    WNDCLASSA windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hIcon = LoadIconA(windowClass.hInstance, MAKEINTRESOURCEA(kProgramIcon));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);

    m_window.Reset(CreateWindowExA(WS_EX_APPWINDOW, kClassName, "", StyleOf(project.GetWindowDescription()),
                                   0, 0, 0, 0, nullptr, nullptr, windowClass.hInstance, nullptr));
    if (!m_window)
        throw std::system_error(GetLastError(), std::system_category(), "The window cannot be created");
    SetWindowLongPtrA(GetHWnd(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    g_windows.push_back(this);
    if (AfxGetApp() && !AfxGetMainWnd())
        AfxGetApp()->m_pMainWnd = CWnd::FromHandle(GetHWnd());
}

AniWindow::~AniWindow()
{
    if (m_page)
        m_page->DestroyPage();
    SetWindowLongPtrA(GetHWnd(), GWLP_USERDATA, 0);
    std::erase(g_windows, this);
    if (AfxGetMainWnd() && AfxGetMainWnd()->m_hWnd == GetHWnd())
        AfxGetApp()->m_pMainWnd = nullptr;
}

const std::vector<AniWindow*>& AniWindow::All()
{
    return g_windows;
}

void AniWindow::SceneChanged()
{
    for (AniWindow* const window : g_windows)
    {
        if (!std::exchange(window->m_changed, true))
            InvalidateRect(window->GetHWnd(), nullptr, FALSE);
    }
}

void AniWindow::Open(const char* pageName, const char* argument)
{
    if (m_page)
        m_page->DestroyPage();
    CreatePage(pageName, argument);
    FollowDepartures();
}

void AniWindow::CreatePage(const char* pageName, const char* argument)
{
    Page::Create({this, &m_project, nullptr, 0, 0, 0, &m_project.GetPage(pageName), argument, &m_page,
                  nullptr, nullptr, nullptr})
        ->Start();
}

void AniWindow::FollowDepartures()
{
    while (m_page && m_page->m_started && m_page->m_busyCount == 0 && m_page->IsLeaving())
    {
        const Page::Departure departure = *m_page->m_leaving;
        m_page->DestroyPage();
        m_result = departure.result;
        if (!departure.pageName.IsEmpty())
            CreatePage(departure.pageName, departure.argument);
    }
}

bool AniWindow::Turn(DWORD maxWait)
{
    if (m_page && !m_page->IsLeaving())
        m_page->DuringRunLoop(maxWait);
    if (m_page && m_page->m_started && m_page->m_busyCount == 0)
    {
        if (m_failure)
            std::rethrow_exception(std::exchange(m_failure, nullptr));
        m_page->DeleteKilledObjects();
        FollowDepartures();
    }
    return m_page != nullptr;
}

int AniWindow::Run()
{
    while (Turn(INFINITE))
    {
    }
    return m_result;
}

// The turn itself keeps the page busy once.
bool AniWindow::IsLoopNested() const
{
    return m_page->m_busyCount > 1;
}

void AniWindow::Cycle(DWORD maxWait)
{
    ++m_cycleCount;
    m_waitLimit = std::max(maxWait, kShortestWait);
    m_page->ForEachRunningPage([&](Page& page) { page.DuringRunLoopHookBefore(maxWait); });

    // Under a modal dialog the other windows' messages are for that dialog's loop.
    const bool underDialog = IsLoopNested() && !IsWindowEnabled(GetHWnd());
    bool worked = PumpMessages(underDialog);
    m_page->ForEachRunningPage([&](Page& page) { worked |= page.FireDueTimers(); });
    if (CommonObjectEventManager::staticWantsIdleEvents())
    {
        CommonObjectEventManager::staticDispatchEvents();
        LimitWait(kIdleEventPeriod);
    }
    m_page->ForEachRunningPage([&](Page& page) { page.DuringRunLoopHookAfter(maxWait); });
    m_page->RemoveReturnedChildren();
    Present();

    if (!worked && !underDialog && !m_failure)
        MsgWaitForMultipleObjectsEx(0, nullptr, m_page->IsLeaving() ? kShortestWait : m_waitLimit,
                                    QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

bool AniWindow::PumpMessages(bool onlyOwn)
{
    int count = 0;
    MSG message;
    while (count < kMessagesPerTurn && PeekMessageA(&message, onlyOwn ? GetHWnd() : nullptr, 0, 0, PM_REMOVE))
    {
        ++count;
        if (message.message == WM_QUIT)
        {
            // Loops further out must see it too.
            m_page->Goto("");
            if (IsLoopNested())
                PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        DeliverMessage(message);

        // What was typed ahead is for the next page.
        if (m_page->IsLeaving())
            break;
    }
    return count > 0;
}

void AniWindow::Present()
{
    UpdateWindow(GetHWnd());
}

void AniWindow::Resize(CSize size)
{
    if (std::exchange(m_size, size) == size)
        return;
    CRect frame(CPoint(), size);
    AdjustWindowRect(&frame, StyleOf(m_project.GetWindowDescription()), FALSE);
    CRect desktop;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &desktop, 0);
    const CPoint centre = desktop.CenterPoint();
    SetWindowPos(GetHWnd(), nullptr, std::max(centre.x - frame.Width() / 2, desktop.left),
                 std::max(centre.y - frame.Height() / 2, desktop.top), frame.Width(), frame.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | (m_shown ? SWP_NOMOVE : 0));
    SceneChanged();
}

void AniWindow::Show()
{
    if (GetWindowTextLengthA(GetHWnd()) == 0)
        SetWindowTextA(GetHWnd(), m_project.GetWindowDescription().title.Char(m_page, nullptr));
    if (!std::exchange(m_shown, true))
    {
        ShowWindow(GetHWnd(), SW_SHOW);
        SetForegroundWindow(GetHWnd());
    }
    InvalidateRect(GetHWnd(), nullptr, FALSE);
}

CRect AniWindow::ToClient(const CRect2& rect) const
{
    return CRect(rect.left, m_size.cy - rect.top, rect.right, m_size.cy - rect.bottom);
}

// Between two pages the last frame stays on screen.
void AniWindow::Paint()
{
    ValidateRect(GetHWnd(), nullptr);
    if (m_changed && m_page && m_page->m_initialized && !m_page->m_ending)
    {
        m_screen.Clear(m_size, m_project.GetWindowDescription().background);
        m_page->Redraw();
        m_changed = false;
    }
    const HDC dc = GetDC(GetHWnd());
    m_screen.CopyTo(dc);
    ReleaseDC(GetHWnd(), dc);
}

bool AniWindow::IsOnCaption(CPoint onScreen)
{
    ScreenToClient(GetHWnd(), &onScreen);
    const WindowDescription& description = m_project.GetWindowDescription();
    return !description.framed && onScreen.y < description.captionHeight &&
           !m_input.ButtonAt(FromClient(onScreen));
}

std::optional<LRESULT> AniWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_NCHITTEST:
        if (IsOnCaption(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))))
            return HTCAPTION;
        return std::nullopt;
    case WM_GETOBJECT:
        if (static_cast<LONG>(lParam) == OBJID_CLIENT)
            return OfferAccessiblePage(GetHWnd(), wParam);
        return std::nullopt;
    case WM_CLOSE:
        if (Page* const page = m_input.GetKeyboardPage())
        {
            const Page::Busy busy(*page);
            page->AnswerCloseRequest();
        }
        return 0;
    case WM_ACTIVATE:
        if (m_page)
            m_page->ForEachRunningPage(
                [&](Page& page)
                { page.RunOccasion(LOWORD(wParam) == WA_INACTIVE ? "deactivate" : "activate"); });
        return std::nullopt;
    default:
        return m_input.HandleMessage(message, wParam, lParam);
    }
}

LRESULT CALLBACK AniWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (auto* const self = reinterpret_cast<AniWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA)))
    {
        try
        {
            if (const std::optional<LRESULT> result = self->HandleMessage(message, wParam, lParam))
                return *result;
        }
        catch (...)
        {
            if (!self->m_failure)
                self->m_failure = std::current_exception();
            return 0;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
