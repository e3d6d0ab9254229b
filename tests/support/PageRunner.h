#pragma once

#include "engine/Page.h"
#include "framework/Application.h"

#include <functional>
#include <vector>

// The sample's project, on the medium.
constexpr const char* kSampleProject = "D:\\Setup\\Project";

// Runs the pages of a project in this process, in the engine's real window, and works them with the
// messages of mouse and keyboard. Objects are named as in the page file, and are looked for on the
// youngest child page first. Each action returns when its callbacks have, after one turn of the loop.
//
//     PageRunner wizard(kSampleProject, GetFirstPageClass());
//     wizard.Open("Drives");
//     wizard.SetEdit("ed_datapath", "C:\\Data");
//     wizard.Click("Ok");
//     EXPECT_EQ(wizard.PageName(), "Selector2Page");
class PageRunner
{
public:
    PageRunner(const char* projectFolder, const PageClassRecord* pageClasses,
               const char* language = Project::kDefaultLanguage);

    Page* Open(const char* pageName, const char* argument = nullptr);

    AniWindow& Window() { return m_window; }
    HWND GetHWnd() const { return m_window.GetHWnd(); }
    // The outermost page, and its name; null and empty when the run is over.
    Page* GetPage() const { return m_window.GetPage(); }
    CString PageName() const;

    // What the engine reported without ending the run.
    const std::vector<CString>& Errors() const { return m_errors; }

    // Turns the loop until the condition holds; see WaitUntil.
    bool RunUntil(const std::function<bool()>& condition);

    // Null when no page shows it.
    ActiveObject* Find(const char* name) const;
    // What a text, an edit, a button or a button's label shows.
    CString TextOf(const char* name) const;
    // In the window, with y pointing up. Throws when no page shows the object.
    CRect2 BoundsOf(const char* name) const;
    CPoint CentreOf(const char* name) const;
    COLORREF ColourAt(CPoint point);

    void MoveMouse(CPoint point);
    void PressMouse(CPoint point);
    void ReleaseMouse(CPoint point);
    void ClickAt(CPoint point);
    void DoubleClickAt(CPoint point);
    void Click(const char* name) { ClickAt(CentreOf(name)); }
    void Drag(const char* name, int dx, int dy);
    void Wheel(CPoint point, int notchesUp);

    void Press(const KeyInput& key);
    void Press(UINT code) { Press(KeyInput{code}); }
    void Type(const char* text);
    // Clicks into an edit and types over its text.
    void SetEdit(const char* name, const char* text);

    // Saves the window as a picture; see KeepScreenshot.
    void KeepScreenshot(const char* name);

private:
    void Send(UINT message, WPARAM wParam, LPARAM lParam);
    void SendMouse(UINT message, CPoint point);

    std::vector<CString> m_errors;
    // As in the host, unless the test has its own.
    std::unique_ptr<CWinApp> m_application = AfxGetApp() ? nullptr : std::make_unique<CWinApp>();
    AniWindow m_window;
    WPARAM m_mouseButtons = 0;
};
