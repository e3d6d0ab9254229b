#pragma once

#include "framework/Window.h"

#include <commctrl.h>

// A tooltip window. A tool is a whole window (id 0) or a rectangle with an id inside a window. The
// owner relays its mouse messages. While there is no tooltip window, every call does nothing.
class CToolTipCtrl : public CWnd
{
public:
    BOOL Create(CWnd* owner, DWORD style = 0);

    BOOL AddTool(CWnd* window, const char* text, const RECT* rect = nullptr, UINT id = 0);
    void DelTool(CWnd* window, UINT id = 0);
    void UpdateTipText(const char* text, CWnd* window, UINT id = 0);
    void SetToolRect(CWnd* window, UINT id, const RECT* rect);

    // Moves over a window's frame count too.
    void RelayEvent(const MSG* message);
    void Activate(bool active) { SendMessageA(TTM_ACTIVATE, active); }
    void Update() { SendMessageA(TTM_UPDATE); }
    void Pop() { SendMessageA(TTM_POP); }

    void SetMaxTipWidth(int width) { SendMessageA(TTM_SETMAXTIPWIDTH, 0, width); }
    void SetMargin(CRect margin) { SendMessageA(TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(&margin)); }
    void SetTipBkColor(COLORREF color) { SendMessageA(TTM_SETTIPBKCOLOR, color); }
    void SetTipTextColor(COLORREF color) { SendMessageA(TTM_SETTIPTEXTCOLOR, color); }
    void SetDelayTime(UINT which, WORD milliseconds) { SendMessageA(TTM_SETDELAYTIME, which, milliseconds); }

private:
    LRESULT SendForTool(UINT message, CWnd* window, UINT id, const char* text, const RECT* rect);
};
