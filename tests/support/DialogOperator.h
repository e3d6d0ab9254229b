#pragma once

#include "framework/Geometry.h"
#include "framework/String.h"

#include <windows.h>

#include <functional>
#include <vector>

// Works a window as a user does, with the real cursor and keyboard. Each action returns when the
// thread has handled its messages. Points are on the screen.
class DialogOperator
{
public:
    // Brings the window to the foreground.
    explicit DialogOperator(HWND dialog);

    HWND Window() const { return m_dialog; }
    HWND Control(int id) const { return GetDlgItem(m_dialog, id); }
    bool IsOpen() const { return IsWindowVisible(m_dialog); }
    bool Shows(int id) const { return IsWindowVisible(Control(id)); }
    CString Title() const;
    CString Text(int id) const;

    CRect Rect() const;
    CRect Rect(int id) const;
    // The screen point of a point that counts from the window's, or its client area's, corner.
    CPoint InWindow(int x, int y) const { return Rect().TopLeft() + CSize(x, y); }
    CPoint InClient(int x, int y) const;

    // What the window shows at the point, once it has painted all that is due.
    COLORREF Pixel(CPoint point) const;

    void MoveMouse(CPoint point) const;
    void MouseDown(CPoint point) const;
    void MouseUp(CPoint point) const;
    void Drag(CPoint from, CPoint to) const;
    void Click(CPoint point) const;
    void Click(int id) const { Click(Rect(id).CenterPoint()); }
    void RightClick(CPoint point) const;

    void KeyDown(BYTE key) const;
    void KeyUp(BYTE key) const;
    void Press(BYTE key) const;
    // Into the control that has the focus.
    void Type(const char* text) const;

private:
    HWND m_dialog;
};

// Waits, from within whichever message loop runs, for a new window of this thread to be shown, and
// then runs a script once. The test fails when that has not happened by the end of the scope.
class WindowWatcher
{
public:
    WindowWatcher(const char* className, std::function<void(HWND)> script);
    WindowWatcher(const WindowWatcher&) = delete;
    WindowWatcher& operator=(const WindowWatcher&) = delete;
    ~WindowWatcher();

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR timer, DWORD);

    const char* m_className;
    std::function<void(HWND)> m_script;
    std::vector<HWND> m_known;
    UINT_PTR m_timer;
};

// Operates the next dialog that opens, and cancels it if the script leaves it open. A script may set up
// another of these for a dialog that it is about to open.
//
//     const WhenDialogOpens answer([](DialogOperator& user) { user.Click(IDOK); });
//     EXPECT_EQ(dialog.DoModal(), IDOK);
class WhenDialogOpens : WindowWatcher
{
public:
    explicit WhenDialogOpens(std::function<void(DialogOperator&)> script);
};

// Reads the text of the next message box into `text`, keeps a picture of it under the name, and presses
// its first button.
class WhenMessageBoxOpens : WhenDialogOpens
{
public:
    WhenMessageBoxOpens(CString& text, const char* pictureName);
};

// Clicks the item of the next pop-up menu whose id the script answers; 0 dismisses the menu.
class WhenMenuOpens : WindowWatcher
{
public:
    explicit WhenMenuOpens(std::function<UINT(HMENU)> script);
};
