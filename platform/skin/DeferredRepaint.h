#pragma once

#include <windows.h>

// A standard control paints itself in the system's look the moment its text or state changes. Within
// this scope it paints nothing; afterwards it is invalid, and so is painted by its skin.
class [[nodiscard]] DeferredRepaint
{
public:
    explicit DeferredRepaint(HWND control) : m_control(control), m_visible(IsWindowVisible(control))
    {
        // Switching the drawing back on would show a hidden control.
        if (m_visible)
            SendMessageA(m_control, WM_SETREDRAW, FALSE, 0);
    }

    DeferredRepaint(const DeferredRepaint&) = delete;
    DeferredRepaint& operator=(const DeferredRepaint&) = delete;

    ~DeferredRepaint()
    {
        if (!m_visible)
            return;
        SendMessageA(m_control, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(m_control, nullptr, FALSE);
    }

private:
    HWND m_control;
    bool m_visible;
};
