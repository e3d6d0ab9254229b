/*
 * Drives windows with real mouse and keyboard input and reads back their texts, places and pixels.
 * Input is queued with the system first, and pumping messages then lets the thread handle it.
 * Modal loops block the test's own code, so watchers poll from a thread timer for a new window of
 * a class and run their script from within that loop. The dialog, message box and menu helpers are
 * watchers with ready-made scripts.
 */
#include "support/DialogOperator.h"

#include "framework/Window.h"
#include "resources/MessageBoxIds.h"
#include "support/Screenshot.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

namespace
{

constexpr const char* kDialogClass = "#32770";
constexpr const char* kMenuClass = "#32768";

// A thread timer's callback receives only the timer's id, so this map leads back to the watcher.
// An entry lasts until its watcher fires or is destroyed.
std::map<UINT_PTR, WindowWatcher*> g_watchers;

// Only queues the input.
void SendMouse(CPoint point, DWORD buttons)
{
    // Button events carry no position here and act where the cursor is, so it has to be moved
    // first.
    SetCursorPos(point.x, point.y);
    if (buttons)
        mouse_event(buttons, 0, 0, 0, 0);
}

void SendClick(CPoint point)
{
    SendMouse(point, MOUSEEVENTF_LEFTDOWN);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

CString TextOf(HWND window)
{
    return window ? CWnd::FromHandle(window)->GetWindowTextA() : CString();
}

CRect RectOf(HWND window)
{
    CRect rect;
    GetWindowRect(window, &rect);
    return rect;
}

std::vector<HWND> VisibleWindows(const char* className)
{
    std::vector<HWND> windows;
    // Each search goes on behind the last window found and ends with null. The thread check leaves
    // out windows of other programs, which share these system classes.
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, className, nullptr));)
    {
        if (IsWindowVisible(window) && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
            windows.push_back(window);
    }
    return windows;
}

void ClickMenuItem(HMENU menu, UINT id)
{
    for (int position = 0; id != 0 && position < GetMenuItemCount(menu); ++position)
    {
        // For a pop-up menu the null window makes the system find the menu's own window, and the
        // rectangle is in screen coordinates.
        CRect item;
        if (GetMenuItemID(menu, position) == id && GetMenuItemRect(nullptr, menu, position, &item))
            return SendClick(item.CenterPoint());
    }
    // An unknown id also ends here: the test fails, but Escape still closes the menu so that its
    // loop can return.
    EXPECT_EQ(id, 0u) << "The menu has no such item.";
    keybd_event(VK_ESCAPE, 0, 0, 0);
    keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
}

} // namespace

DialogOperator::DialogOperator(HWND dialog) : m_dialog(dialog)
{
    // Keyboard input goes to the foreground window, so this comes before any key is sent.
    SetForegroundWindow(dialog);
    PumpMessages();
}

CString DialogOperator::Title() const
{
    return TextOf(m_dialog);
}

CString DialogOperator::Text(int id) const
{
    return TextOf(Control(id));
}

CRect DialogOperator::Rect() const
{
    return RectOf(m_dialog);
}

CRect DialogOperator::Rect(int id) const
{
    return RectOf(Control(id));
}

CPoint DialogOperator::InClient(int x, int y) const
{
    CPoint point(x, y);
    ClientToScreen(m_dialog, &point);
    return point;
}

COLORREF DialogOperator::Pixel(CPoint point) const
{
    PumpMessages();
    // This device context counts from the window's corner, frame included. With the window at
    // (100, 50), the screen point (130, 90) is read at (30, 40).
    const HDC dc = GetDCEx(m_dialog, nullptr, DCX_WINDOW | DCX_CACHE);
    const CSize offset = point - Rect().TopLeft();
    const COLORREF color = GetPixel(dc, offset.cx, offset.cy);
    ReleaseDC(m_dialog, dc);
    return color;
}

void DialogOperator::MoveMouse(CPoint point) const
{
    SendMouse(point, 0);
    PumpMessages();
}

void DialogOperator::MouseDown(CPoint point) const
{
    // The move is handled on its own first, so the window has seen the pointer arrive before the
    // button goes down.
    MoveMouse(point);
    SendMouse(point, MOUSEEVENTF_LEFTDOWN);
    PumpMessages();
}

void DialogOperator::MouseUp(CPoint point) const
{
    MoveMouse(point);
    SendMouse(point, MOUSEEVENTF_LEFTUP);
    PumpMessages();
}

// The whole gesture is queued first, since a press may start a loop that waits for the release.
void DialogOperator::Drag(CPoint from, CPoint to) const
{
    MoveMouse(from);
    SendMouse(from, MOUSEEVENTF_LEFTDOWN);
    SendMouse(to, MOUSEEVENTF_LEFTUP);
    PumpMessages();
}

void DialogOperator::Click(CPoint point) const
{
    MoveMouse(point);
    SendClick(point);
    PumpMessages();
}

void DialogOperator::RightClick(CPoint point) const
{
    MoveMouse(point);
    SendMouse(point, MOUSEEVENTF_RIGHTDOWN);
    mouse_event(MOUSEEVENTF_RIGHTUP, 0, 0, 0, 0);
    PumpMessages();
}

void DialogOperator::KeyDown(BYTE key) const
{
    keybd_event(key, 0, 0, 0);
    PumpMessages();
}

void DialogOperator::KeyUp(BYTE key) const
{
    keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
    PumpMessages();
}

void DialogOperator::Press(BYTE key) const
{
    // The release is queued before any message is handled. Otherwise a press that opens a dialog
    // would leave the key down for as long as the dialog runs.
    keybd_event(key, 0, 0, 0);
    KeyUp(key);
}

void DialogOperator::Type(const char* text) const
{
    // The characters are posted past the keyboard layout. Nothing is handled in between, so all go
    // to the control that has the focus at the start. The cast keeps characters above 127 from
    // becoming negative.
    for (; *text; ++text)
        PostMessageA(GetFocus(), WM_CHAR, static_cast<BYTE>(*text), 1);
    PumpMessages();
}

// The windows already open are noted before the timer starts. A watcher set up inside a dialog's
// script therefore does not take that same dialog for the new one.
WindowWatcher::WindowWatcher(const char* className, std::function<void(HWND)> script)
    : m_className(className),
      m_script(std::move(script)),
      m_known(VisibleWindows(className)),
      m_timer(SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &OnTimer))
{
    g_watchers[m_timer] = this;
}

WindowWatcher::~WindowWatcher()
{
    // A timer of 0 means that the window has come and the script was started.
    if (!m_timer)
        return;
    KillTimer(nullptr, m_timer);
    g_watchers.erase(m_timer);
    ADD_FAILURE() << "No window of the class " << m_className << " has opened.";
}

void CALLBACK WindowWatcher::OnTimer(HWND, UINT, UINT_PTR timer, DWORD)
{
    // Killing a timer does not remove ticks that are already queued, so one may arrive for a
    // watcher that is gone.
    const auto entry = g_watchers.find(timer);
    if (entry == g_watchers.end())
        return;
    WindowWatcher& watcher = *entry->second;
    for (const HWND window : VisibleWindows(watcher.m_className))
    {
        if (std::ranges::count(watcher.m_known, window) != 0)
            continue;
        // Disarmed before the script runs, because the script pumps messages and a further tick
        // would start it a second time. The 0 also tells the destructor that the window has come.
        KillTimer(nullptr, std::exchange(watcher.m_timer, 0));
        g_watchers.erase(entry);
        return watcher.m_script(window);
    }
}

WhenDialogOpens::WhenDialogOpens(std::function<void(DialogOperator&)> script)
    : WindowWatcher(kDialogClass,
                    [script](HWND dialog)
                    {
                        DialogOperator user(dialog);
                        script(user);
                        // A dialog left open would keep the modal call under test from returning.
                        if (user.IsOpen())
                            SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                    })
{
}

WhenMessageBoxOpens::WhenMessageBoxOpens(CString& text, const char* pictureName)
    : WhenDialogOpens(
          [&text, pictureName](DialogOperator& user)
          {
              // Read before the click, which closes the box. The caller's string is filled in
              // later, from the box's loop, so it must outlive this watcher.
              text = user.Text(IDC_MESSAGE_TEXT);
              KeepScreenshot(user.Window(), pictureName);
              user.Click(IDC_MESSAGE_BUTTON1);
          })
{
}

WhenMenuOpens::WhenMenuOpens(std::function<UINT(HMENU)> script)
    : WindowWatcher(kMenuClass,
                    [script](HWND window)
                    {
                        // A menu window answers this message with the handle of the menu that it
                        // shows.
                        const auto menu = reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0));
                        ClickMenuItem(menu, script(menu));
                    })
{
}
