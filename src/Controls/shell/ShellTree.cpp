#include "Controls/shell/ShellTree.h"

#include "Controls/shell/ShellContextMenu.h"
#include "Controls/shell/ShellRoute.h"
#include "foundation/MachineFault.h"
#include "foundation/Paths.h"

#include <shellapi.h>

#include <tuple>
#include <utility>

namespace
{

constexpr int kNoImage = -999;
constexpr UINT kSmallSystemIcon = SHGFI_SYSICONINDEX | SHGFI_SMALLICON;
constexpr ULONG kLeadsToFiles = SFGAO_FILESYSTEM | SFGAO_FILESYSANCESTOR;

int GetIconIndex(const ITEMIDLIST* fullList, UINT flags)
{
    SHFILEINFOA info{};
    const bool found = fullList && SHGetFileInfoA(reinterpret_cast<const char*>(fullList), 0, &info,
                                                  sizeof info, SHGFI_PIDL | kSmallSystemIcon | flags);
    return found ? info.iIcon : kNoImage;
}

void SetItemIcons(const ITEMIDLIST* fullList, TVITEMA& item)
{
    item.iImage = GetIconIndex(fullList, 0);
    item.iSelectedImage = GetIconIndex(fullList, SHGFI_OPENICON);
}

bool IsSameName(CString first, CString second)
{
    first.MakeUpper();
    second.MakeUpper();
    return first == second;
}

// "Photos" for C:\Photos, and "C:" for C:\ itself.
CString GetLastComponent(const CString& path)
{
    const CString folder = WithoutBackslash(path);
    return folder.Mid(folder.ReverseFind('\\') + 1);
}

CString GetDrive(const CString& path)
{
    return path.Find(':') == 1 ? path.Left(2) : CString();
}

} // namespace

CShellTree::~CShellTree()
{
    CWnd::DestroyWindow(); // While this part of the object can still free the records.
}

void CShellTree::EnableImages()
{
    SHFILEINFOA info{};
    if (const DWORD_PTR images = SHGetFileInfoA("C:\\", 0, &info, sizeof info, kSmallSystemIcon))
        SetImageList(reinterpret_cast<HIMAGELIST>(images), TVSIL_NORMAL);
}

void CShellTree::PopulateTree()
{
    const ShellFolder desktop = GetDesktopFolder();
    if (!desktop)
        return;
    DeleteAllItems();
    auto record = std::make_unique<Record>();
    record->parent = ShareComPtr(desktop.Get());
    if (const HTREEITEM root = InsertRecord(std::move(record), "Desktop", true, nullptr, nullptr))
        FillTree(desktop.Get(), nullptr, root);
    OpenFirstItem();
}

void CShellTree::PopulateTreeFromSpecialFolder(int folder)
{
    const ShellFolder desktop = GetDesktopFolder();
    if (!desktop)
        return;
    DeleteAllItems();
    const IdList location = GetSpecialFolderIdList(folder);
    if (const ShellFolder special = BindFolder(desktop.Get(), location.Get()))
        FillTree(special.Get(), location.Get(), nullptr);
    else
        FillTree(desktop.Get(), nullptr, nullptr);
    OpenFirstItem();
}

void CShellTree::OpenFirstItem()
{
    SortChildrenCB(TVI_ROOT, &CompareItems);
    Expand(GetRootItem(), TVE_EXPAND);
    SelectItem(GetRootItem());
}

void CShellTree::ShowTree(const char* path)
{
    const HTREEITEM root = GetRootItem();
    if (!path || !*path || !root)
        return;
    if (IsSameName(WithBackslash(path), WithBackslash(GetDesktopPath())))
        return SelectItem(root);

    HTREEITEM item = root;
    for (const CString& name : GetShellRoute(path))
    {
        Expand(item, TVE_EXPAND);
        item = FindSiblingByName(GetChildItem(item), name);
        if (!item)
            return;
    }
    if (item == root)
        item = GetChildItem(root);
    SelectItem(item);
    ShowItem(item);
}

void CShellTree::ShowItem(HTREEITEM item)
{
    EnsureVisible(item);
    SendMessageA(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0));
}

HTREEITEM CShellTree::FindSiblingByName(HTREEITEM first, const CString& name) const
{
    for (HTREEITEM item = first; item; item = GetNextSiblingItem(item))
    {
        const bool named =
            IsSameName(GetItemText(item), name) || IsSameName(GetLastComponent(GetItemPath(item)), name);
        if (named && BindItem(item))
            return item;
    }
    return nullptr;
}

bool CShellTree::SelectSiblingByName(HTREEITEM first, CString name, int mode)
{
    for (HTREEITEM item = first; item; item = GetNextSiblingItem(item))
    {
        const CString path = GetItemPath(item);
        if (!path.IsEmpty() && IsSameName(mode == kByDrive ? GetDrive(path) : GetItemText(item), name))
        {
            ShowItem(item);
            SelectItem(item);
            return true;
        }
    }
    return false;
}

bool CShellTree::AddChildFolder(HTREEITEM parent, const char* name)
{
    if (!name || !*name || !GetRecord(parent))
        return false;
    SetItemHasChildren(parent, true);
    if (GetItemState(parent, TVIS_EXPANDEDONCE))
        FillChildren(parent, name);
    else
        Expand(parent, TVE_EXPAND);
    return true;
}

BOOL CShellTree::GetSelectedPath(CString& path)
{
    const HTREEITEM item = GetSelectedItem();
    const CString found = BindItem(item) ? GetItemPath(item) : CString();
    if (found.IsEmpty())
        return FALSE;
    path = found;
    return TRUE;
}

BOOL CShellTree::OnSelectionChanged(NMHDR*, LRESULT* result, CString& path)
{
    *result = 0;
    if (const HTREEITEM item = GetSelectedItem(); ItemHasChildren(item))
        FillChildrenOnce(item);
    return GetSelectedPath(path);
}

void CShellTree::OnRightClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    CPoint cursor;
    GetCursorPos(&cursor);
    CPoint point = cursor;
    ScreenToClient(&point);
    UINT part = 0;
    const HTREEITEM item = HitTest(point, &part);
    const Record* const record = GetRecord(item);
    if (!record)
        return;
    SelectItem(item);
    if (record->id && (part & (TVHT_ONITEMICON | TVHT_ONITEMLABEL)))
        ShowShellContextMenu(HandleOf(GetParent()), record->parent.Get(), record->id.Get(), cursor);
}

IShellFolder* CShellTree::GetParentFolder(HTREEITEM item) const
{
    const Record* const record = GetRecord(item);
    return record ? record->parent.Get() : nullptr;
}

const ITEMIDLIST* CShellTree::GetFullIdList(HTREEITEM item) const
{
    const Record* const record = GetRecord(item);
    return record ? record->fullList.Get() : nullptr;
}

void CShellTree::OnItemExpanding(NMHDR* header, LRESULT* result)
{
    *result = 0;
    FillChildrenOnce(reinterpret_cast<const NMTREEVIEWA*>(header)->itemNew.hItem);
}

void CShellTree::OnDeleteItem(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const LPARAM data = reinterpret_cast<const NMTREEVIEWA*>(header)->itemOld.lParam;
    const std::unique_ptr<Record> record(reinterpret_cast<Record*>(data));
}

int CALLBACK CShellTree::CompareItems(LPARAM first, LPARAM second, LPARAM)
{
    const auto& a = *reinterpret_cast<const Record*>(first);
    const auto& b = *reinterpret_cast<const Record*>(second);
    const HRESULT order = a.parent->CompareIDs(0, a.id.Get(), b.id.Get());
    return FAILED(order) ? 0 : static_cast<short>(HRESULT_CODE(order));
}

const CShellTree::Record* CShellTree::GetRecord(HTREEITEM item) const
{
    return reinterpret_cast<const Record*>(GetItemData(item));
}

ShellFolder CShellTree::BindItem(HTREEITEM item) const
{
    const Record* const record = GetRecord(item);
    if (!record)
        return {};
    if (!record->id)
        return ShareComPtr(record->parent.Get());
    try
    {
        ShellFolder folder;
        CallForeignCode([&] { folder = BindFolder(record->parent.Get(), record->id.Get()); });
        return folder;
    }
    catch (...)
    {
        return {}; // The folder may belong to a faulty extension of the shell.
    }
}

CString CShellTree::GetItemPath(HTREEITEM item) const
{
    const Record* const record = GetRecord(item);
    if (!record)
        return {};
    if (!record->id)
        return GetDesktopPath();
    const bool inFileSystem = GetItemAttributes(record->parent.Get(), record->id.Get(), SFGAO_FILESYSTEM);
    return inFileSystem ? GetFileSystemPath(record->fullList.Get()) : CString();
}

HTREEITEM CShellTree::InsertRecord(std::unique_ptr<Record> record, const char* text, bool hasChildren,
                                   HTREEITEM parent, HTREEITEM insertAfter)
{
    TVITEMA description{};
    description.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_CHILDREN;
    description.pszText = const_cast<char*>(text);
    SetItemIcons(record->fullList.Get(), description);
    description.cChildren = hasChildren;
    description.lParam = reinterpret_cast<LPARAM>(record.get());
    const HTREEITEM item = InsertItem(description, parent, insertAfter);
    if (item)
        std::ignore = record.release(); // OnDeleteItem takes it back.
    return item;
}

void CShellTree::FillTree(IShellFolder* folder, const ITEMIDLIST* fullList, HTREEITEM parent,
                          const char* onlyName)
{
    HTREEITEM previous = nullptr;
    for (IdList& id : EnumerateItems(folder, HandleOf(GetParent()), SHCONTF_FOLDERS))
    {
        const ULONG attributes = GetItemAttributes(folder, id.Get(), SFGAO_HASSUBFOLDER | kLeadsToFiles);
        if (!(attributes & kLeadsToFiles))
            continue;
        const std::optional<CString> text = GetItemName(folder, id.Get(), SHGDN_NORMAL);
        if (!text)
            return;
        if (onlyName && *text != onlyName)
            continue;

        IdList childList = ConcatIdLists(fullList, id.Get());
        if (!childList)
            return;
        auto record = std::make_unique<Record>(ShareComPtr(folder), std::move(id), std::move(childList));
        previous = InsertRecord(std::move(record), *text, attributes & SFGAO_HASSUBFOLDER, parent, previous);
        if (onlyName)
            return;
    }
}

void CShellTree::FillChildren(HTREEITEM item, const char* onlyName)
{
    FillTree(BindItem(item).Get(), GetFullIdList(item), item, onlyName);
    SortChildrenCB(item, &CompareItems);
}

void CShellTree::FillChildrenOnce(HTREEITEM item)
{
    if (!GetItemState(item, TVIS_EXPANDEDONCE) && !GetChildItem(item))
        FillChildren(item);
    // A folder that yields nothing, such as an empty drive, is read again the next time.
    if (GetChildItem(item))
        SetItemState(item, TVIS_EXPANDEDONCE, TVIS_EXPANDEDONCE);
}
