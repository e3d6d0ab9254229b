#pragma once

#include "framework/Geometry.h"
#include "framework/MessageMap.h"
#include "framework/Object.h"
#include "framework/String.h"

#include <windows.h>

#include <functional>
#include <optional>

class CDataExchange;

// Posted to a thread's main window to make its idle processing run.
constexpr UINT WM_KICKIDLE = 0x036A;
// Asks a main window to show a status text.
constexpr UINT WM_SETMESSAGESTRING = 0x0362;

// A window. Once the object has created or subclassed its window it receives the window's messages:
// WindowProc first, then the handler that MapMessages names, else the window's former procedure.
// An exception that leaves a handler stops at the window procedure and is reported to the debugger.
// An object that is destroyed takes a window of its own with it.
class CWnd : public CObject
{
public:
    CWnd() = default;
    ~CWnd() override;

    // The object of a window: its permanent one, or else a wrapper that receives no messages and is
    // good for as long as the window exists. Null for a null handle.
    static CWnd* FromHandle(HWND window);
    static CWnd* FromHandlePermanent(HWND window);

    // Creation and destruction.
    BOOL CreateEx(DWORD exStyle, const char* className, const char* name, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id);
    // A child window. A null class name stands for a plain window with an arrow cursor.
    BOOL Create(const char* className, const char* name, DWORD style, const RECT& rect, CWnd* parent,
                UINT id);
    BOOL SubclassWindow(HWND window);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    virtual BOOL DestroyWindow();

    // Makes this the permanent object of a window without taking over its messages or its lifetime.
    BOOL Attach(HWND window);
    // Lets go of the window, which gets its former procedure back.
    HWND Detach();

    // Offers a queued message to the PreTranslateMessage of its window and of that window's ancestors,
    // up to stop or to the first that is no child. True when one of them has dealt with it.
    static bool WalkPreTranslateTree(HWND stop, MSG* message);
    virtual BOOL PreTranslateMessage(MSG* message);

    // Lets the window's child windows show tooltips whose texts this window gives on TTN_NEEDTEXT, with
    // the child's handle as the tool's id. A child becomes a tool when the mouse first moves over it.
    void EnableToolTips(BOOL enable = TRUE) { m_toolTipsEnabled = enable; }

    // Runs DoDataExchange: from the controls into the members when save is true, else the other way.
    BOOL UpdateData(BOOL save = TRUE);

    virtual void WinHelpA(DWORD data, UINT command = HELP_CONTEXT);

    // Identity and relatives.
    bool HasWindow() const { return m_hWnd != nullptr; }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    void SetDlgCtrlID(int id) { SetWindowLongPtrA(m_hWnd, GWLP_ID, id); }
    CWnd* GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    CWnd* GetWindow(UINT relation) const { return FromHandle(::GetWindow(m_hWnd, relation)); }
    void SetParent(CWnd* parent);

    // Messages and timers. Without a window nothing is posted and no timer starts.
    LRESULT SendMessageA(UINT id, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessageA(UINT id, WPARAM wParam = 0, LPARAM lParam = 0) const;
    UINT SetTimer(UINT id, UINT period);
    void KillTimer(UINT id) { ::KillTimer(m_hWnd, id); }

    // Style, text and font.
    DWORD GetStyle() const { return GetWindowLongA(m_hWnd, GWL_STYLE); }
    DWORD GetExStyle() const { return GetWindowLongA(m_hWnd, GWL_EXSTYLE); }
    void ModifyStyle(DWORD remove, DWORD add);
    CString GetWindowTextA() const;
    void SetWindowTextA(const char* text) { ::SetWindowTextA(m_hWnd, text); }
    HFONT GetFont() const { return reinterpret_cast<HFONT>(SendMessageA(WM_GETFONT)); }
    void SetFont(HFONT font, bool redraw = true);

    // Geometry.
    CRect GetWindowRect() const;
    CRect GetClientRect() const;
    // The window rectangle in the client coordinates of another window.
    CRect GetRectIn(const CWnd& other) const;
    void ClientToScreen(POINT* point) const { ::ClientToScreen(m_hWnd, point); }
    void ScreenToClient(POINT* point) const { ::ScreenToClient(m_hWnd, point); }
    void ClientToScreen(RECT* rect) const;
    void ScreenToClient(RECT* rect) const;
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    void MoveWindow(const CRect& rect, bool repaint = true);
    // A null insertAfter is the top of the Z order.
    void SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);
    // Centres the window on another one (by default its parent or owner; on the monitor when that is
    // not to be seen) and keeps a top-level window inside the work area.
    void CenterWindow(const CWnd* reference = nullptr);

    // State.
    BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
    bool IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    bool IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    bool IsIconic() const { return ::IsIconic(m_hWnd); }
    bool IsZoomed() const { return ::IsZoomed(m_hWnd); }
    bool HasFocus() const { return m_hWnd && ::GetFocus() == m_hWnd; }
    void SetFocus() { ::SetFocus(m_hWnd); }
    void SetCapture() { ::SetCapture(m_hWnd); }
    void SetActiveWindow() { ::SetActiveWindow(m_hWnd); }
    void BringWindowToTop() { ::BringWindowToTop(m_hWnd); }

    // Painting. Without a window nothing happens, where Windows would repaint the whole screen.
    void Invalidate(bool erase = true) { InvalidateRect(nullptr, erase); }
    void InvalidateRect(const RECT* rect, bool erase = true);
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    void SetRedraw(bool redraw) { SendMessageA(WM_SETREDRAW, redraw); }

    HWND m_hWnd = nullptr;

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCTA& create);
    // Runs when the object has its handle and before it receives the first message.
    virtual void PreSubclassWindow() {}
    // The last call for a window that is gone; the object may delete itself here.
    virtual void PostNcDestroy() {}
    virtual void DoDataExchange(CDataExchange*) {}

    virtual LRESULT WindowProc(UINT id, WPARAM wParam, LPARAM lParam);
    virtual void MapMessages(MessageMap&) {}
    // Both offer the message to the control that sent it, then to this window's map. True when handled.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // An owner-drawn control paints itself here, on behalf of its parent.
    virtual void DrawItem(DRAWITEMSTRUCT*) {}

    // The window's former procedure; Default gives it the message that is being handled.
    virtual LRESULT DefWindowProcA(UINT id, WPARAM wParam, LPARAM lParam);
    LRESULT Default();
    static const MSG& GetCurrentMessage();

    // Calls a function that makes a window, and becomes that window's object before its first message.
    bool CreateAttached(const std::function<HWND()>& create);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam);

    std::optional<LRESULT> RunHandler(MessageMap map, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> ReflectToControl(UINT id, WPARAM wParam, LPARAM lParam);

    // Makes the child under the cursor a tool of this window's tooltip.
    void FilterToolTipMessage(const MSG& message);

    WNDPROC m_formerProcedure = nullptr;
    bool m_toolTipsEnabled = false;
    HWND m_toolTip = nullptr; // Destroyed with the window.
};

// The handle of a window object, or null without one.
inline HWND HandleOf(const CWnd* window)
{
    return window ? window->m_hWnd : nullptr;
}

// The name of a window class with these properties, which is registered on first use.
CString AfxRegisterWndClass(UINT style, HCURSOR cursor = nullptr, HBRUSH brush = nullptr,
                            HICON icon = nullptr);

// Delivers a message taken from the queue, unless one of its window objects translates it away.
void DeliverMessage(MSG& message);
