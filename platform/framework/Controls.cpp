#include "framework/Controls.h"

BOOL CButton::Create(const char* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_BUTTONA, caption, style, rect, parent, id);
}

BOOL CStatic::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_STATICA, text, style, rect, parent, id);
}

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // As in a dialog template, a border is the sunken edge.
    const DWORD exStyle = style & WS_BORDER ? WS_EX_CLIENTEDGE : 0;
    return CreateEx(exStyle, WC_EDITA, "", (style & ~WS_BORDER) | WS_CHILD, rect, parent, id);
}

void CEdit::GetSel(int& start, int& end) const
{
    start = end = 0;
    SendMessageA(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
}

void CEdit::SetSel(int start, int end)
{
    SendMessageA(EM_SETSEL, start, end);
    SendMessageA(EM_SCROLLCARET);
}

void CEdit::ReplaceSel(const char* text, bool canUndo)
{
    SendMessageA(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text));
}

CProgressCtrl::CProgressCtrl()
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&classes);
}
