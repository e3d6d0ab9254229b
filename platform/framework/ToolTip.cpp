#include "framework/ToolTip.h"

BOOL CToolTipCtrl::Create(CWnd* owner, DWORD style)
{
    InitCommonControls();
    return CreateEx(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | style, CRect(), owner, 0);
}

BOOL CToolTipCtrl::AddTool(CWnd* window, const char* text, const RECT* rect, UINT id)
{
    return SendForTool(TTM_ADDTOOLA, window, id, text, rect) != 0;
}

void CToolTipCtrl::DelTool(CWnd* window, UINT id)
{
    SendForTool(TTM_DELTOOLA, window, id, nullptr, nullptr);
}

void CToolTipCtrl::UpdateTipText(const char* text, CWnd* window, UINT id)
{
    SendForTool(TTM_UPDATETIPTEXTA, window, id, text, nullptr);
}

void CToolTipCtrl::SetToolRect(CWnd* window, UINT id, const RECT* rect)
{
    SendForTool(TTM_NEWTOOLRECTA, window, id, nullptr, rect);
}

void CToolTipCtrl::RelayEvent(const MSG* message)
{
    MSG relayed = *message;
    if (relayed.message == WM_NCMOUSEMOVE)
    {
        CPoint point = PointFromParameter(relayed.lParam);
        ::ScreenToClient(relayed.hwnd, &point);
        relayed.message = WM_MOUSEMOVE;
        relayed.lParam = MAKELPARAM(point.x, point.y);
    }
    SendMessageA(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

LRESULT CToolTipCtrl::SendForTool(UINT message, CWnd* window, UINT id, const char* text, const RECT* rect)
{
    const HWND handle = HandleOf(window);
    if (!handle)
        return 0;

    TTTOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V1_SIZE; // Every version of the common controls accepts this size.
    tool.uFlags = id == 0 ? TTF_IDISHWND : 0;
    tool.hwnd = id == 0 && (window->GetStyle() & WS_CHILD) ? ::GetParent(handle) : handle;
    tool.uId = id == 0 ? reinterpret_cast<UINT_PTR>(handle) : id;
    tool.lpszText = const_cast<char*>(text);
    if (rect)
        tool.rect = *rect;
    return SendMessageA(message, 0, reinterpret_cast<LPARAM>(&tool));
}
