#pragma once

#include "framework/Window.h"

#include <windows.h>

#include <commctrl.h>

// The system's list view.
class CListCtrl : public CWnd
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // The list stays the caller's.
    void SetImageList(HIMAGELIST images, int kind);

    void InsertColumn(int column, const char* heading);
    // In pixels, or LVSCW_AUTOSIZE.
    void SetColumnWidth(int column, int width) { SendMessageA(LVM_SETCOLUMNWIDTH, column, width); }

    // The position at which the item ends up, or -1.
    int InsertItem(int position, const char* text, int image);
    void DeleteAllItems() { SendMessageA(LVM_DELETEALLITEMS); }
    CString GetItemText(int position) const;
};
