#pragma once

#include "Controls/KWTreeCtrl.h"
#include "Controls/shell/ShellItems.h"
#include "framework/String.h"

#include <windows.h>

#include <memory>

// The folders of the shell's namespace that are, or lead to, folders of the file system. The children
// of a folder are read when it is first selected or expanded. What the shell refuses is left out.
class CShellTree : public CKWTreeCtrl
{
public:
    // What SelectSiblingByName compares.
    enum NameMode
    {
        kByDrive = 0,
        kByText = 1,
    };

    ~CShellTree() override;

    // Shows the system's icons.
    void EnableImages();

    // Both replace all items, then expand and select the first. The first makes one root, "Desktop",
    // which stands for the desktop's directory. The second puts the children of a CSIDL_ folder, or else
    // the desktop's, at the top level.
    void PopulateTree();
    void PopulateTreeFromSpecialFolder(int folder);

    // Expands the folders along the path and selects the last. When one is missing the selection stays.
    void ShowTree(const char* path);
    // Scrolls the item into view, and the tree back to its left edge, so that the levels above it show.
    void ShowItem(HTREEITEM item);
    // Looks at the item and its following siblings, without regard to case.
    bool SelectSiblingByName(HTREEITEM first, CString name, int mode);

    // Shows a folder that has just been made.
    bool AddChildFolder(HTREEITEM parent, const char* name);

    // False, with the path unchanged, when the selection is no folder of the file system.
    BOOL GetSelectedPath(CString& path);

    // For the owner to call on TVN_SELCHANGED and NM_RCLICK. The first answers as GetSelectedPath does,
    // and the second shows the shell's menu.
    BOOL OnSelectionChanged(NMHDR* header, LRESULT* result, CString& path);
    void OnRightClick(NMHDR* header, LRESULT* result);

    // Both stay the item's.
    IShellFolder* GetParentFolder(HTREEITEM item) const;
    const ITEMIDLIST* GetFullIdList(HTREEITEM item) const;

protected:
    void OnItemExpanding(NMHDR* header, LRESULT* result) override;
    void OnDeleteItem(NMHDR* header, LRESULT* result) override;

private:
    // The data of an item, which owns it. The desktop's has no id lists.
    struct Record
    {
        ShellFolder parent;
        IdList id;
        IdList fullList;
    };

    static int CALLBACK CompareItems(LPARAM first, LPARAM second, LPARAM);

    const Record* GetRecord(HTREEITEM item) const;
    ShellFolder BindItem(HTREEITEM item) const;
    CString GetItemPath(HTREEITEM item) const;
    HTREEITEM FindSiblingByName(HTREEITEM first, const CString& name) const;

    HTREEITEM InsertRecord(std::unique_ptr<Record> record, const char* text, bool hasChildren,
                           HTREEITEM parent, HTREEITEM insertAfter);
    void FillTree(IShellFolder* folder, const ITEMIDLIST* fullList, HTREEITEM parent,
                  const char* onlyName = nullptr);
    void FillChildren(HTREEITEM item, const char* onlyName = nullptr);
    void FillChildrenOnce(HTREEITEM item);
    void OpenFirstItem();
};
