#include "Controls/KWTreeCtrl.h"

#include "framework/ScopeGuard.h"

namespace
{

constexpr int kHeaderImage = 8;
constexpr int kInitialImages = 8;
constexpr int kImageGrowth = 4;

} // namespace

CKWTreeCtrl::CKWTreeCtrl() = default;

CKWTreeCtrl::~CKWTreeCtrl()
{
    CWnd::DestroyWindow(); // Before the image lists that it draws from.
}

void CKWTreeCtrl::MapMessages(MessageMap& map)
{
    map.OnReflectedNotify(TVN_ITEMEXPANDINGA, &CKWTreeCtrl::OnItemExpanding);
    map.OnReflectedNotify(TVN_DELETEITEMA, &CKWTreeCtrl::OnDeleteItem);
    CTreeCtrl::MapMessages(map);
}

void CKWTreeCtrl::OnItemExpanding(NMHDR* header, LRESULT* result)
{
    const auto& notification = *reinterpret_cast<const NMTREEVIEWA*>(header);
    *result = 0;
    ItemExpanding(notification.itemNew.hItem, static_cast<int>(notification.action));
}

void CKWTreeCtrl::OnDeleteItem(NMHDR*, LRESULT* result)
{
    *result = 0;
}

void CKWTreeCtrl::ItemExpanding(HTREEITEM, int) {}

HTREEITEM CKWTreeCtrl::SetHeaderElement(const char* text, int id)
{
    const HTREEITEM item = InsertWithId(id, text, true, nullptr, nullptr);
    SetItemImage(item, kHeaderImage, kHeaderImage);
    Expand(item, TVE_EXPAND);
    return item;
}

HTREEITEM CKWTreeCtrl::AddTreeItem(int id, const char* text, int image)
{
    const HTREEITEM item = InsertWithId(id, text, false, nullptr, TVI_ROOT);
    SetItemImage(item, image, image);
    return item;
}

HTREEITEM CKWTreeCtrl::AddItem(int id, const char* text, HTREEITEM parent, bool hasChildren,
                               bool keepExpanded, bool select, HTREEITEM insertAfter, bool sortChildren)
{
    if (!parent)
        return nullptr;

    // An item cannot move below itself: removing it would take the parent along.
    const HTREEITEM old = FindItem(id);
    for (HTREEITEM ancestor = parent; ancestor; ancestor = GetParentItem(ancestor))
    {
        if (ancestor == old)
            return nullptr;
    }
    if (old && insertAfter == old)
    {
        const HTREEITEM previous = GetNextItem(old, TVGN_PREVIOUS);
        insertAfter = previous ? previous : TVI_FIRST;
    }

    SetRedraw(false);
    const ScopeGuard redraw([this] { SetRedraw(true); });
    const bool wasExpanded = GetParentItem(GetNextItem(parent, TVGN_NEXTVISIBLE)) == parent;
    RemoveItemFromView(id);
    SetItemHasChildren(parent, true);
    const HTREEITEM item = InsertWithId(id, text, hasChildren, parent, insertAfter);
    Expand(parent, TVE_EXPAND);
    if (sortChildren)
        SortChildren(parent);

    if (select)
    {
        EnsureVisible(item);
        SelectItem(item);
    }
    else if (!wasExpanded && !keepExpanded && parent != GetRootItem())
    {
        Expand(parent, TVE_COLLAPSE);
    }
    return item;
}

HTREEITEM CKWTreeCtrl::FindItem(int id)
{
    const HTREEITEM root = GetRootItem();
    return !root || GetItemData(root) == id ? root : IsIDInChilds(root, id);
}

HTREEITEM CKWTreeCtrl::IsIDInChilds(HTREEITEM parent, int id)
{
    for (HTREEITEM child = GetChildItem(parent); child; child = GetNextSiblingItem(child))
    {
        if (GetItemData(child) == id)
            return child;
        if (const HTREEITEM found = GetChildItem(child) ? IsIDInChilds(child, id) : nullptr)
            return found;
    }
    return nullptr;
}

int CKWTreeCtrl::RemoveItemFromView(int id)
{
    const HTREEITEM item = FindItem(id);
    if (!item)
        return 0;
    const HTREEITEM parent = GetParentItem(item);
    DeleteItem(item);
    if (parent && !GetChildItem(parent))
        SetItemHasChildren(parent, false);
    return 1;
}

void CKWTreeCtrl::AddTreelistBitmap(CBitmap* bitmap, COLORREF mask)
{
    if (bitmap)
        m_normalImages.Add(*bitmap, mask);
}

void CKWTreeCtrl::SetStandardImageList(int width, int height, UINT flags)
{
    m_normalImages.Create(width, height, flags, kInitialImages, kImageGrowth);
    m_stateImages.Create(m_normalImages);
    SetImageList(m_normalImages, TVSIL_NORMAL);
    SetImageList(m_stateImages, TVSIL_STATE);
}

HTREEITEM CKWTreeCtrl::InsertWithId(int id, const char* text, bool hasChildren, HTREEITEM parent,
                                    HTREEITEM insertAfter)
{
    TVITEMA item{};
    item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
    item.pszText = const_cast<char*>(text);
    item.lParam = id;
    item.cChildren = hasChildren;
    return InsertItem(item, parent, insertAfter);
}
