#pragma once

#include "framework/Window.h"

#include <windows.h>

#include <commctrl.h>

// The standard controls of Windows, as window objects.

class CButton : public CWnd
{
public:
    BOOL Create(const char* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // BST_PUSHED, BST_FOCUS and the check state.
    UINT GetState() const { return SendMessageA(BM_GETSTATE); }
    int GetCheck() const { return SendMessageA(BM_GETCHECK); }
    void SetCheck(int state) { SendMessageA(BM_SETCHECK, state); }
};

class CStatic : public CWnd
{
public:
    BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // The icon stays the caller's.
    void SetIcon(HICON icon) { SendMessageA(STM_SETICON, reinterpret_cast<WPARAM>(icon)); }
    HICON GetIcon() const { return reinterpret_cast<HICON>(SendMessageA(STM_GETICON)); }
};

class CEdit : public CWnd
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void GetSel(int& start, int& end) const;
    // Selects the range and scrolls the caret into view; 0 to -1 is the whole text.
    void SetSel(int start, int end);
    void ReplaceSel(const char* text, bool canUndo);
    void LimitText(int length) { SendMessageA(EM_LIMITTEXT, length); }
};

class CProgressCtrl : public CWnd
{
public:
    // Registers the window class, which a dialog template that holds the control needs.
    CProgressCtrl();

    void SetRange32(int lower, int upper) { SendMessageA(PBM_SETRANGE32, lower, upper); }
    void SetPos(int position) { SendMessageA(PBM_SETPOS, position); }
};
