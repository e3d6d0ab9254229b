#pragma once

#include "framework/Window.h"

#include <windows.h>

#include <commctrl.h>

// The system's tree view. A null item has no relatives, no text and no data.
class CTreeCtrl : public CWnd
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // The list stays the caller's.
    void SetImageList(HIMAGELIST images, int kind);

    HTREEITEM InsertItem(const TVITEMA& item, HTREEITEM parent, HTREEITEM insertAfter);
    void DeleteItem(HTREEITEM item);
    void DeleteAllItems() { DeleteItem(TVI_ROOT); }

    HTREEITEM GetNextItem(HTREEITEM item, UINT relation) const;
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    HTREEITEM GetChildItem(HTREEITEM item) const { return GetRelative(item, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetRelative(item, TVGN_NEXT); }
    HTREEITEM GetParentItem(HTREEITEM item) const { return GetRelative(item, TVGN_PARENT); }
    // The item at a point of the client area; the flags say which part of it is there.
    HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;

    CString GetItemText(HTREEITEM item) const;
    LPARAM GetItemData(HTREEITEM item) const { return GetItem(item, TVIF_PARAM).lParam; }
    UINT GetItemState(HTREEITEM item, UINT mask) const { return GetItem(item, TVIF_STATE).state & mask; }
    void SetItemState(HTREEITEM item, UINT state, UINT mask);
    void SetItemImage(HTREEITEM item, int image, int selectedImage);
    // The flag that gives an item its expand button, whether its children exist yet or not.
    bool ItemHasChildren(HTREEITEM item) const { return GetItem(item, TVIF_CHILDREN).cChildren != 0; }
    void SetItemHasChildren(HTREEITEM item, bool hasChildren);

    void Expand(HTREEITEM item, UINT action) { Send(TVM_EXPAND, action, item); }
    void SelectItem(HTREEITEM item) { Send(TVM_SELECTITEM, TVGN_CARET, item); }
    void EnsureVisible(HTREEITEM item) { Send(TVM_ENSUREVISIBLE, 0, item); }
    // By their texts, or by a comparison of their data.
    void SortChildren(HTREEITEM parent) { Send(TVM_SORTCHILDREN, FALSE, parent); }
    void SortChildrenCB(HTREEITEM parent, PFNTVCOMPARE compare);

private:
    LRESULT Send(UINT message, WPARAM wParam, const void* pointer) const;
    HTREEITEM GetRelative(HTREEITEM item, UINT relation) const;
    TVITEMA GetItem(HTREEITEM item, UINT mask) const;
};
