#pragma once

#include "framework/Geometry.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>

class CWnd;

// CWnd::FromHandle, for use before that class is complete.
CWnd* WindowFromHandle(HWND window);

// The point that a mouse message carries; it is negative left of or above the origin.
inline CPoint PointFromParameter(LPARAM lParam)
{
    return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

// The arguments that a message's handler takes.
template <UINT Id>
auto CrackMessage([[maybe_unused]] WPARAM wParam, [[maybe_unused]] LPARAM lParam)
{
    [[maybe_unused]] const auto word = static_cast<UINT>(wParam);
    [[maybe_unused]] const CPoint point = PointFromParameter(lParam);
    [[maybe_unused]] const auto window = [](auto handle)
    { return WindowFromHandle(reinterpret_cast<HWND>(handle)); };

    if constexpr (Id == WM_PAINT || Id == WM_NCPAINT || Id == WM_CLOSE || Id == WM_DESTROY ||
                  Id == WM_NCDESTROY || Id == WM_MOUSELEAVE || Id == WM_CANCELMODE || Id == WM_GETDLGCODE)
        return std::tuple();
    else if constexpr ((Id >= WM_MOUSEMOVE && Id <= WM_MBUTTONDBLCLK) ||
                       (Id >= WM_NCMOUSEMOVE && Id <= WM_NCMBUTTONDBLCLK))
        return std::tuple<UINT, CPoint>(word, point); // key flags or hit code
    else if constexpr (Id >= WM_KEYDOWN && Id <= WM_SYSDEADCHAR)
        return std::tuple<UINT, UINT, UINT>(word, LOWORD(lParam), HIWORD(lParam)); // key, repeats, flags
    else if constexpr (Id == WM_CREATE || Id == WM_NCCREATE)
        return std::tuple(reinterpret_cast<CREATESTRUCTA*>(lParam));
    else if constexpr (Id == WM_TIMER)
        return std::tuple<UINT>(word);
    else if constexpr (Id == WM_ENABLE || Id == WM_NCACTIVATE)
        return std::tuple<BOOL>(word);
    else if constexpr (Id == WM_ERASEBKGND)
        return std::tuple(reinterpret_cast<HDC>(wParam));
    else if constexpr (Id == WM_SIZE)
        return std::tuple<UINT, int, int>(word, LOWORD(lParam), HIWORD(lParam));
    else if constexpr (Id == WM_MOVE)
        return std::tuple<int, int>(point.x, point.y);
    else if constexpr (Id == WM_SIZING || Id == WM_MOVING)
        return std::tuple<UINT, RECT*>(word, reinterpret_cast<RECT*>(lParam));
    else if constexpr (Id == WM_SHOWWINDOW)
        return std::tuple<BOOL, UINT>(word, lParam);
    else if constexpr (Id == WM_SETFOCUS || Id == WM_KILLFOCUS)
        return std::tuple(window(wParam));
    else if constexpr (Id == WM_CAPTURECHANGED)
        return std::tuple(window(lParam));
    else if constexpr (Id == WM_ACTIVATE)
        return std::tuple<UINT, CWnd*, BOOL>(LOWORD(wParam), window(lParam), HIWORD(wParam));
    else if constexpr (Id == WM_SETCURSOR || Id == WM_MOUSEACTIVATE)
        return std::tuple<CWnd*, UINT, UINT>(window(wParam), LOWORD(lParam), HIWORD(lParam));
    else if constexpr (Id == WM_NCHITTEST)
        return std::tuple(point);
    else if constexpr (Id == WM_CONTEXTMENU)
        return std::tuple(window(wParam), point);
    else if constexpr (Id == WM_NCCALCSIZE)
        return std::tuple<BOOL, NCCALCSIZE_PARAMS*>(word, reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
    else if constexpr (Id == WM_SYSCOMMAND)
        return std::tuple<UINT, LPARAM>(word, lParam);
    else if constexpr (Id == WM_WINDOWPOSCHANGING || Id == WM_WINDOWPOSCHANGED)
        return std::tuple(reinterpret_cast<WINDOWPOS*>(lParam));
    else if constexpr (Id == WM_GETMINMAXINFO)
        return std::tuple(reinterpret_cast<MINMAXINFO*>(lParam));
    else if constexpr (Id == WM_HELP)
        return std::tuple(reinterpret_cast<HELPINFO*>(lParam));
    else
        static_assert(Id != Id, "This message has no typed handler; use MessageMap::OnMessage.");
}

// Finds the handler for one message. A window class offers its handlers and then lets its base offer
// its own; the first that fits is taken:
//
//     void SaveDialog::MapMessages(MessageMap& map)
//     {
//         map.On<WM_SIZE>(&SaveDialog::OnSize);
//         map.OnCommand(kNewFolderButton, &SaveDialog::OnNewFolder);
//         CDialog::MapMessages(map);
//     }
//
// A handler replaces the window's default handling, which it can ask for with CWnd::Default.
class MessageMap
{
public:
    // What is looked for. "Reflected" is what a control's parent hands back to the control.
    enum class Kind
    {
        Message,
        Command,
        Notification,
        ReflectedCommand,
        ReflectedNotification,
        ReflectedColor,
    };

    MessageMap(Kind kind, UINT code, UINT controlId = 0) : m_kind(kind), m_code(code), m_controlId(controlId)
    {
    }

    // A message, with the arguments of CrackMessage. A handler without a result answers 0.
    template <UINT Id, class Window, class Result, class... Arguments>
    void On(Result (Window::*handler)(Arguments...))
    {
        if (!Wants(Kind::Message, Id))
            return;
        m_handler = [handler](CWnd& window, WPARAM wParam, LPARAM lParam)
        {
            return std::apply([&](auto... arguments) { return Call(window, handler, arguments...); },
                              CrackMessage<Id>(wParam, lParam));
        };
    }

    // Any message, with its raw parameters.
    template <class Window>
    void OnMessage(UINT id, LRESULT (Window::*handler)(WPARAM, LPARAM))
    {
        if (Wants(Kind::Message, id))
            m_handler = [handler](CWnd& window, WPARAM wParam, LPARAM lParam)
            { return Call(window, handler, wParam, lParam); };
    }

    // A menu command, or the click of a button.
    template <class Window>
    void OnCommand(UINT id, void (Window::*handler)())
    {
        OnControl(id, BN_CLICKED, handler);
    }

    // What a control reports with WM_COMMAND.
    template <class Window>
    void OnControl(UINT id, UINT code, void (Window::*handler)())
    {
        if (Wants(Kind::Command, code) && id == m_controlId)
            TakeCommandHandler(handler);
    }

    // What a control reports with WM_NOTIFY.
    template <class Window>
    void OnNotify(UINT id, UINT code, void (Window::*handler)(NMHDR*, LRESULT*))
    {
        if (id == m_controlId)
            OnAnyNotify(code, handler);
    }

    // The same, from whichever control.
    template <class Window>
    void OnAnyNotify(UINT code, void (Window::*handler)(NMHDR*, LRESULT*))
    {
        if (Wants(Kind::Notification, code))
            TakeNotifyHandler(handler);
    }

    // A control's own WM_COMMAND or WM_NOTIFY, which its parent then does not handle.
    template <class Window>
    void OnReflectedCommand(UINT code, void (Window::*handler)())
    {
        if (Wants(Kind::ReflectedCommand, code))
            TakeCommandHandler(handler);
    }

    template <class Window>
    void OnReflectedNotify(UINT code, void (Window::*handler)(NMHDR*, LRESULT*))
    {
        if (Wants(Kind::ReflectedNotification, code))
            TakeNotifyHandler(handler);
    }

    // A control's own WM_CTLCOLOR... message, whose id the handler gets. A null brush leaves the
    // colours to the parent.
    template <class Window>
    void OnReflectedColor(HBRUSH (Window::*handler)(HDC, UINT))
    {
        if (Wants(Kind::ReflectedColor, m_code))
            m_handler = [handler, id = m_code](CWnd& window, WPARAM dc, LPARAM)
            { return Call(window, handler, reinterpret_cast<HDC>(dc), id); };
    }

    // Runs the handler that was found, if any, and yields its answer.
    std::optional<LRESULT> Run(CWnd& window, WPARAM wParam, LPARAM lParam) const
    {
        return m_handler ? std::optional(m_handler(window, wParam, lParam)) : std::nullopt;
    }

private:
    bool Wants(Kind kind, UINT code) const { return kind == m_kind && code == m_code && !m_handler; }

    template <class Window>
    void TakeCommandHandler(void (Window::*handler)())
    {
        m_handler = [handler](CWnd& window, WPARAM, LPARAM) { return Call(window, handler); };
    }

    template <class Window>
    void TakeNotifyHandler(void (Window::*handler)(NMHDR*, LRESULT*))
    {
        m_handler = [handler](CWnd& window, WPARAM, LPARAM header)
        {
            LRESULT result = 0;
            Call(window, handler, reinterpret_cast<NMHDR*>(header), &result);
            return result;
        };
    }

    template <class Window, class Result, class... Parameters, class... Arguments>
    static LRESULT Call(CWnd& window, Result (Window::*handler)(Parameters...), Arguments... arguments)
    {
        Window& target = static_cast<Window&>(window);
        if constexpr (std::is_void_v<Result>)
        {
            (target.*handler)(arguments...);
            return 0;
        }
        else if constexpr (std::is_pointer_v<Result>)
            return reinterpret_cast<LRESULT>((target.*handler)(arguments...));
        else
            return (target.*handler)(arguments...);
    }

    Kind m_kind;
    UINT m_code;
    UINT m_controlId;
    std::function<LRESULT(CWnd&, WPARAM, LPARAM)> m_handler;
};
