#include "framework/Window.h"

#include "framework/DataExchange.h"

#include <algorithm>

namespace
{

CRect WorkAreaAround(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

} // namespace

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* name, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id)
{
    CREATESTRUCTA create{};
    create.hInstance = GetModuleHandleA(nullptr);
    create.hMenu = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id));
    create.hwndParent = HandleOf(parent);
    create.x = rect.left;
    create.y = rect.top;
    create.cx = rect.right - rect.left;
    create.cy = rect.bottom - rect.top;
    create.style = style;
    create.lpszName = name;
    create.lpszClass = className;
    create.dwExStyle = exStyle;
    if (!PreCreateWindow(create))
        return FALSE;

    return CreateAttached(
        [&create]
        {
            const CString plainClass = create.lpszClass
                                           ? CString()
                                           : AfxRegisterWndClass(CS_DBLCLKS, LoadCursorA(nullptr, IDC_ARROW));
            return CreateWindowExA(create.dwExStyle,
                                   create.lpszClass ? create.lpszClass : plainClass.GetString(),
                                   create.lpszName, create.style, create.x, create.y, create.cx, create.cy,
                                   create.hwndParent, create.hMenu, create.hInstance, nullptr);
        });
}

BOOL CWnd::Create(const char* className, const char* name, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id)
{
    return CreateEx(0, className, name, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTA&)
{
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    return SubclassWindow(::GetDlgItem(HandleOf(parent), id));
}

BOOL CWnd::DestroyWindow()
{
    // A window that is only attached does not tell its object when it goes.
    const bool onlyAttached = !m_formerProcedure && FromHandlePermanent(m_hWnd) == this;
    return m_hWnd && ::DestroyWindow(onlyAttached ? Detach() : m_hWnd);
}

BOOL CWnd::UpdateData(BOOL save)
{
    CDataExchange exchange{this, save != FALSE};
    DoDataExchange(&exchange);
    return TRUE;
}

void CWnd::WinHelpA(DWORD data, UINT command)
{
    // The help file stands beside the program and has its name.
    char program[MAX_PATH] = "";
    if (GetModuleFileNameA(nullptr, program, MAX_PATH) >= MAX_PATH)
        return;
    const CString path = program;
    ::WinHelpA(GetAncestor(m_hWnd, GA_ROOT), path.Left(path.ReverseFind('.')) + ".hlp", command, data);
}

void CWnd::SetParent(CWnd* parent)
{
    ::SetParent(m_hWnd, HandleOf(parent));
}

LRESULT CWnd::SendMessageA(UINT id, WPARAM wParam, LPARAM lParam) const
{
    return m_hWnd ? ::SendMessageA(m_hWnd, id, wParam, lParam) : 0;
}

BOOL CWnd::PostMessageA(UINT id, WPARAM wParam, LPARAM lParam) const
{
    return m_hWnd && ::PostMessageA(m_hWnd, id, wParam, lParam);
}

UINT CWnd::SetTimer(UINT id, UINT period)
{
    return m_hWnd && ::SetTimer(m_hWnd, id, period, nullptr) ? id : 0;
}

void CWnd::ModifyStyle(DWORD remove, DWORD add)
{
    SetWindowLongA(m_hWnd, GWL_STYLE, (GetStyle() & ~remove) | add);
}

CString CWnd::GetWindowTextA() const
{
    CString text;
    const int length = GetWindowTextLengthA(m_hWnd);
    text.ReleaseBuffer(::GetWindowTextA(m_hWnd, text.GetBuffer(length), length + 1));
    return text;
}

void CWnd::SetFont(HFONT font, bool redraw)
{
    SendMessageA(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}

CRect CWnd::GetWindowRect() const
{
    CRect rect;
    ::GetWindowRect(m_hWnd, &rect);
    return rect;
}

CRect CWnd::GetClientRect() const
{
    CRect rect;
    ::GetClientRect(m_hWnd, &rect);
    return rect;
}

CRect CWnd::GetRectIn(const CWnd& other) const
{
    CRect rect = GetWindowRect();
    other.ScreenToClient(&rect);
    return rect;
}

void CWnd::ClientToScreen(RECT* rect) const
{
    MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(rect), 2);
}

void CWnd::ScreenToClient(RECT* rect) const
{
    MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(rect), 2);
}

void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(const CRect& rect, bool repaint)
{
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

void CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags)
{
    ::SetWindowPos(m_hWnd, HandleOf(insertAfter), x, y, width, height, flags);
}

void CWnd::CenterWindow(const CWnd* reference)
{
    const bool isChild = GetStyle() & WS_CHILD;
    if (!reference)
        reference = isChild ? GetParent() : GetWindow(GW_OWNER);

    const CRect area =
        isChild ? GetParent()->GetClientRect() : WorkAreaAround(reference ? reference->m_hWnd : m_hWnd);
    CRect around = area;
    if (!isChild && reference && reference->IsWindowVisible() && !reference->IsIconic())
        around = reference->GetWindowRect();

    const CSize size = GetWindowRect().Size();
    const CPoint centre = around.CenterPoint();
    const int x = std::max(area.left, std::min(centre.x - size.cx / 2, area.right - size.cx));
    const int y = std::max(area.top, std::min(centre.y - size.cy / 2, area.bottom - size.cy));
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::InvalidateRect(const RECT* rect, bool erase)
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, rect, erase);
}

CString AfxRegisterWndClass(UINT style, HCURSOR cursor, HBRUSH brush, HICON icon)
{
    const CString name = Formatted("KWWindow:%x:%p:%p:%p", style, static_cast<void*>(cursor),
                                   static_cast<void*>(brush), static_cast<void*>(icon));
    WNDCLASSA windowClass{};
    windowClass.style = style;
    windowClass.lpfnWndProc = ::DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hIcon = icon;
    windowClass.hCursor = cursor;
    windowClass.hbrBackground = brush;
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass); // Fails harmlessly from the second time on.
    return name;
}
