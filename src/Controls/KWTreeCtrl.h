#pragma once

#include "foundation/Export.h"
#include "framework/Gdi.h"
#include "framework/ImageList.h"
#include "framework/TreeCtrl.h"

#include <windows.h>

// The library's tree view. The items that it adds carry an id as their data.
class KW_API CKWTreeCtrl : public CTreeCtrl
{
public:
    CKWTreeCtrl();
    ~CKWTreeCtrl() override;

protected:
    // The tree's own notifications, which its parent hands back.
    virtual void OnItemExpanding(NMHDR* header, LRESULT* result);
    virtual void OnDeleteItem(NMHDR* header, LRESULT* result);

public:
    // Adds a root item that expects children.
    virtual HTREEITEM SetHeaderElement(const char* text, int id);
    // A hook for derived trees; the action is TVE_EXPAND or TVE_COLLAPSE.
    virtual void ItemExpanding(HTREEITEM item, int action);
    // Searches the first root item and what lies below it.
    virtual HTREEITEM FindItem(int id);
    // An item that has the id already is removed first. A collapsed parent stays so, unless it is the
    // first root item, the new item is to be selected, or keepExpanded is set.
    virtual HTREEITEM AddItem(int id, const char* text, HTREEITEM parent, bool hasChildren, bool keepExpanded,
                              bool select, HTREEITEM insertAfter, bool sortChildren);
    // Adds a root item without children.
    virtual HTREEITEM AddTreeItem(int id, const char* text, int image);
    // 1 when the item was found and removed, else 0.
    virtual int RemoveItemFromView(int id);
    // Searches the descendants, depth first.
    virtual HTREEITEM IsIDInChilds(HTREEITEM parent, int id);
    virtual void AddTreelistBitmap(CBitmap* bitmap, COLORREF mask);
    // Starts empty lists of normal images and of state images.
    virtual void SetStandardImageList(int width, int height, UINT flags);

protected:
    void MapMessages(MessageMap& map) override;

private:
    HTREEITEM InsertWithId(int id, const char* text, bool hasChildren, HTREEITEM parent,
                           HTREEITEM insertAfter);

    CImageList m_normalImages;
    CImageList m_stateImages;
};
