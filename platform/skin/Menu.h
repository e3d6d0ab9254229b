#pragma once

#include "framework/Gdi.h"
#include "framework/Handle.h"
#include "framework/String.h"
#include "skin/Bitmap.h"

#include <windows.h>

#include <list>

// A pop-up menu in the skin's look. It is a real Windows menu whose items the skin draws.
class CNewMenu
{
public:
    static constexpr UINT kAtEnd = static_cast<UINT>(-1);

    // Starts a new, empty menu.
    bool CreatePopupMenu();

    // The flags are those of Windows: MF_BYPOSITION, MF_GRAYED, MF_CHECKED, MF_SEPARATOR.
    bool InsertMenu(UINT position, UINT flags, UINT id, const CString& text, const CExtCmdIcon& icon = {});
    bool AppendMenu(UINT flags, UINT id = 0, const CString& text = {}, const CExtCmdIcon& icon = {});

    // Shows the menu at a screen point. With TPM_RETURNCMD the result is the chosen id, or 0.
    UINT TrackPopupMenu(UINT flags, int x, int y, HWND owner);

private:
    struct Item
    {
        CString text;
        CExtCmdIcon icon;
        bool separator;
    };

    static LRESULT CALLBACK OwnerProcedure(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR menu);

    const Item* FindItem(UINT type, ULONG_PTR data) const;
    int GetGutterWidth() const;
    bool MeasureItem(MEASUREITEMSTRUCT& request) const;
    bool DrawItem(const DRAWITEMSTRUCT& request) const;

    std::list<Item> m_items; // The menu's items point into the list.
    UniqueMenu m_menu;
};

// A pop-up menu of commands with icons. The chosen one reaches the owner as WM_COMMAND.
class CExtPopupMenuWnd
{
public:
    bool CreatePopupMenu(HWND owner);

    // Appends a command.
    bool ItemInsertCommand(UINT id, const CString& text, const CExtCmdIcon& icon);

    void TrackPopupMenu(int x, int y);

private:
    CNewMenu m_menu;
    HWND m_owner = nullptr;
};
