#pragma once

#include "engine/window/InputRouter.h"
#include "engine/window/LiveScreen.h"

#include <exception>
#include <functional>

class Page;
class Project;
struct PageClassRecord;

// The window in which a project's pages run, one after the other. All windows of a process belong
// to one thread. What a page's code throws, and what is wrong in a page file, comes out of Open and Turn.
class AniWindow
{
public:
    static constexpr const char* kClassName = "KinoraWindow";
    // Wakes the run loop once the messages before it are dealt with.
    static constexpr UINT kSystemReadyMessage = WM_USER + 4;

    // The window stays hidden until a page is ready to be seen. It becomes the main window of an
    // application that has none, and so the owner of its dialogs.
    AniWindow(Project& project, const PageClassRecord* pageClasses);
    AniWindow(const AniWindow&) = delete;
    AniWindow& operator=(const AniWindow&) = delete;
    ~AniWindow();

    // Ends the present page, if any, and starts the named one.
    void Open(const char* pageName, const char* argument = nullptr);

    // One turn of the run loop (see Page::DuringRunLoop), and then the Goto or Return that was asked
    // for. False when the last page has gone.
    bool Turn(DWORD maxWait = 0);

    // Turns until the last page has returned, and yields its result.
    int Run();

    HWND GetHWnd() const { return m_window.Get(); }
    Project& GetProject() const { return m_project; }
    const PageClassRecord* GetPageClasses() const { return m_pageClasses; }
    // The outermost page; null when there is none.
    Page* GetPage() const { return m_page; }
    LiveScreen& GetScreen() { return m_screen; }
    InputRouter& GetInput() { return m_input; }

    // From the window's coordinates, in which y points up, to those of its client area.
    CRect ToClient(const CRect2& rect) const;
    CPoint FromClient(CPoint point) const { return CPoint(point.x, m_size.cy - 1 - point.y); }

    // Is told of errors that the run survives. At first they go to BfxMessageBox.
    void SetErrorHandler(std::function<void(const char*)> handler) { m_errorHandler = std::move(handler); }
    void ReportError(const char* text) const { m_errorHandler(text); }

    // Paints now what has changed.
    void Present();

    // Something that may be on screen has changed, so the windows compose their pages anew.
    static void SceneChanged();
    static const std::vector<AniWindow*>& All();

    // Counts the turns, nested ones too.
    unsigned GetCycleCount() const { return m_cycleCount; }

private:
    friend class Page;

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    bool IsOnCaption(CPoint onScreen);

    void CreatePage(const char* pageName, const char* argument);
    void FollowDepartures();
    bool IsLoopNested() const;
    void Cycle(DWORD maxWait);
    bool PumpMessages(bool onlyOwn);
    void LimitWait(DWORD milliseconds) { m_waitLimit = std::min(m_waitLimit, milliseconds); }
    void Resize(CSize size);
    void Show();

    Project& m_project;
    const PageClassRecord* m_pageClasses;
    std::function<void(const char*)> m_errorHandler;
    LiveScreen m_screen;
    InputRouter m_input{*this};
    Page* m_page = nullptr;
    CSize m_size;
    bool m_changed = true;
    bool m_shown = false;
    DWORD m_waitLimit = INFINITE;
    unsigned m_cycleCount = 0;
    int m_result = 0;
    // Caught in the window procedure, which no exception may leave.
    std::exception_ptr m_failure;
    UniqueWindow m_window;
};
