#include "framework/TreeCtrl.h"

namespace
{

TVITEMA Describe(HTREEITEM item, UINT mask)
{
    TVITEMA description{};
    description.mask = mask;
    description.hItem = item;
    return description;
}

} // namespace

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    InitCommonControls();
    return CWnd::Create(WC_TREEVIEWA, "", style, rect, parent, id);
}

void CTreeCtrl::SetImageList(HIMAGELIST images, int kind)
{
    Send(TVM_SETIMAGELIST, kind, images);
}

HTREEITEM CTreeCtrl::InsertItem(const TVITEMA& item, HTREEITEM parent, HTREEITEM insertAfter)
{
    TVINSERTSTRUCTA insertion{};
    insertion.hParent = parent;
    // Windows appends for a value that is no sibling's handle, but does not promise to.
    insertion.hInsertAfter = insertAfter && insertAfter != TVI_ROOT ? insertAfter : TVI_LAST;
    insertion.item = item;
    return reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMA, 0, &insertion));
}

void CTreeCtrl::DeleteItem(HTREEITEM item)
{
    if (item)
        Send(TVM_DELETEITEM, 0, item);
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT relation) const
{
    return reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, relation, item));
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const
{
    TVHITTESTINFO test{point, 0, nullptr};
    Send(TVM_HITTEST, 0, &test);
    if (flags)
        *flags = test.flags;
    return test.hItem;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    char text[MAX_PATH] = "";
    TVITEMA description = Describe(item, TVIF_TEXT);
    description.pszText = text;
    description.cchTextMax = sizeof text;
    return item && Send(TVM_GETITEMA, 0, &description) ? description.pszText : "";
}

void CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask)
{
    TVITEMA description = Describe(item, TVIF_STATE);
    description.state = state;
    description.stateMask = mask;
    Send(TVM_SETITEMA, 0, &description);
}

void CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage)
{
    TVITEMA description = Describe(item, TVIF_IMAGE | TVIF_SELECTEDIMAGE);
    description.iImage = image;
    description.iSelectedImage = selectedImage;
    Send(TVM_SETITEMA, 0, &description);
}

void CTreeCtrl::SetItemHasChildren(HTREEITEM item, bool hasChildren)
{
    TVITEMA description = Describe(item, TVIF_CHILDREN);
    description.cChildren = hasChildren;
    Send(TVM_SETITEMA, 0, &description);
}

void CTreeCtrl::SortChildrenCB(HTREEITEM parent, PFNTVCOMPARE compare)
{
    const TVSORTCB sorting{parent, compare, 0};
    Send(TVM_SORTCHILDRENCB, FALSE, &sorting);
}

LRESULT CTreeCtrl::Send(UINT message, WPARAM wParam, const void* pointer) const
{
    return SendMessageA(message, wParam, reinterpret_cast<LPARAM>(pointer));
}

HTREEITEM CTreeCtrl::GetRelative(HTREEITEM item, UINT relation) const
{
    return item ? GetNextItem(item, relation) : nullptr;
}

TVITEMA CTreeCtrl::GetItem(HTREEITEM item, UINT mask) const
{
    TVITEMA description = Describe(item, mask);
    description.stateMask = ~0u;
    if (item)
        Send(TVM_GETITEMA, 0, &description);
    return description;
}
