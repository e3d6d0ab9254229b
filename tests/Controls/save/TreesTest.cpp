#include "Controls/dialog/SampleDialog.h"
#include "Controls/shell/ShellTree.h"

#include <set>
#include <vector>

namespace
{

using testing::Contains;
using testing::ElementsAre;

// Knows the blocks of the shell's allocator that were made while it was registered and are not yet freed.
class AllocationSpy final : public IMallocSpy
{
public:
    // clang-format off
    STDMETHODIMP QueryInterface(REFIID, void** object) override { *object = this; return S_OK; }
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP_(SIZE_T) PreAlloc(SIZE_T size) override { return size; }
    STDMETHODIMP_(void*) PostAlloc(void* block) override { blocks.insert(block); return block; }
    STDMETHODIMP_(void*) PreFree(void* block, BOOL) override { blocks.erase(block); return block; }
    STDMETHODIMP_(void) PostFree(BOOL) override {}
    STDMETHODIMP_(SIZE_T) PreRealloc(void* block, SIZE_T size, void** real, BOOL) override
    { *real = PreFree(block, TRUE); return size; }
    STDMETHODIMP_(void*) PostRealloc(void* block, BOOL) override { return PostAlloc(block); }
    STDMETHODIMP_(void*) PreGetSize(void* block, BOOL) override { return block; }
    STDMETHODIMP_(SIZE_T) PostGetSize(SIZE_T size, BOOL) override { return size; }
    STDMETHODIMP_(void*) PreDidAlloc(void* block, BOOL) override { return block; }
    STDMETHODIMP_(int) PostDidAlloc(void*, BOOL, int answer) override { return answer; }
    STDMETHODIMP_(void) PreHeapMinimize() override {}
    STDMETHODIMP_(void) PostHeapMinimize() override {}
    // clang-format on

    std::set<const void*> blocks;
};

std::vector<CString> Children(const CTreeCtrl& tree, HTREEITEM parent)
{
    std::vector<CString> texts;
    for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item))
        texts.push_back(tree.GetItemText(item));
    return texts;
}

class Trees : public DialogTest
{
protected:
    void Create(CTreeCtrl& tree)
    {
        tree.Create(WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 300, 500), &mainWindow, 1);
    }

    static CString SelectedPath(CShellTree& tree)
    {
        CString path = "none";
        tree.GetSelectedPath(path);
        return path;
    }

    TempFolder folder;
};

TEST_F(Trees, ItemsAreAddedMovedAndRemovedById)
{
    CKWTreeCtrl tree;
    Create(tree);
    const auto add = [&](int id, const char* text, HTREEITEM parent, bool select = false)
    { return tree.AddItem(id, text, parent, false, false, select, TVI_LAST, true); };
    const HTREEITEM root = tree.SetHeaderElement("All", 1);
    tree.AddTreeItem(2, "Second root", 0);
    const HTREEITEM b = add(3, "B", root);
    const HTREEITEM a = add(4, "A", root);
    EXPECT_THAT(Children(tree, root), ElementsAre("A", "B"));
    EXPECT_TRUE(tree.GetItemState(root, TVIS_EXPANDED));

    const HTREEITEM leaf = add(5, "Leaf", a);
    EXPECT_EQ(tree.FindItem(5), leaf);
    EXPECT_TRUE(tree.ItemHasChildren(a));
    EXPECT_FALSE(tree.GetItemState(a, TVIS_EXPANDED));
    EXPECT_EQ(add(4, "Below itself", leaf), nullptr);

    const HTREEITEM moved = add(5, "Leaf", b, true);
    EXPECT_EQ(tree.GetSelectedItem(), moved);
    EXPECT_TRUE(tree.GetItemState(b, TVIS_EXPANDED));
    EXPECT_FALSE(tree.ItemHasChildren(a));
    add(5, "Renamed", b);
    EXPECT_TRUE(tree.ItemHasChildren(b));

    EXPECT_EQ(tree.FindItem(2), nullptr);
    EXPECT_EQ(tree.RemoveItemFromView(2), 0);
    EXPECT_EQ(tree.RemoveItemFromView(3), 1);
    EXPECT_EQ(tree.FindItem(5), nullptr);
}

TEST_F(Trees, TheShellTreeFindsPathsOnDrivesAndOnTheDesktop)
{
    const CString desktop = GetDesktopPath();
    for (const CString& path : {desktop + "\\Pictures", desktop + "Pictures", folder.Path("Übung")})
        MakeFolders(path);
    CShellTree tree;
    Create(tree);
    tree.PopulateTree();
    EXPECT_EQ(SelectedPath(tree), desktop);
    EXPECT_THAT(Children(tree, tree.GetRootItem()), Contains("Pictures"));

    tree.ShowTree(desktop + "\\Pictures");
    EXPECT_EQ(tree.GetParentItem(tree.GetSelectedItem()), tree.GetRootItem());
    tree.ShowTree(desktop + "Pictures");
    EXPECT_EQ(SelectedPath(tree), desktop + "Pictures");
    tree.ShowTree(folder.Path("üBUNG\\"));
    EXPECT_EQ(SelectedPath(tree), folder.Path("Übung"));
    tree.ShowTree("C:\\windows\\missing");
    EXPECT_EQ(SelectedPath(tree), folder.Path("Übung"));

    tree.ShowTree("c:");
    EXPECT_EQ(SelectedPath(tree), "C:\\");
    tree.SelectItem(tree.GetParentItem(tree.GetSelectedItem()));
    EXPECT_EQ(SelectedPath(tree), "none");

    tree.PopulateTreeFromSpecialFolder(CSIDL_DRIVES);
    EXPECT_TRUE(tree.SelectSiblingByName(tree.GetRootItem(), "d:", CShellTree::kByDrive));
    EXPECT_EQ(SelectedPath(tree), "D:\\");
}

TEST_F(Trees, ARightClickSelectsAFolderAndShowsTheShellsMenu)
{
    MakeFolders(GetDesktopPath() + "\\b");
    CShellTree tree;
    Create(tree);
    tree.PopulateTree();
    tree.ShowTree(GetDesktopPath() + "\\b");
    CRect label;
    TreeView_GetItemRect(tree.m_hWnd, tree.GetSelectedItem(), &label, TRUE);
    tree.ClientToScreen(&label);
    tree.SelectItem(tree.GetRootItem());

    DialogOperator(mainWindow.m_hWnd).MoveMouse(label.CenterPoint());
    const WhenMenuOpens menu(
        [](HMENU items)
        {
            EXPECT_GT(GetMenuItemCount(items), 0);
            return 0;
        });
    LRESULT result = 1;
    tree.OnRightClick(nullptr, &result);
    EXPECT_EQ(SelectedPath(tree), GetDesktopPath() + "\\b");
}

TEST_F(Trees, ANewFolderIsSortedInOnce)
{
    for (const char* name : {"a", "c"})
        MakeFolders(folder.Path(name));
    CShellTree tree;
    Create(tree);
    tree.PopulateTree();
    tree.ShowTree(folder.Path());
    const HTREEITEM parent = tree.GetSelectedItem();
    EXPECT_TRUE(tree.AddChildFolder(parent, "c"));
    EXPECT_THAT(Children(tree, parent), ElementsAre("a", "c"));

    for (const char* name : {"b", "not announced"})
        MakeFolders(folder.Path(name));
    EXPECT_TRUE(tree.AddChildFolder(parent, "b"));
    EXPECT_THAT(Children(tree, parent), ElementsAre("a", "b", "c"));

    MakeFolders(GetDesktopPath() + "\\Fresh");
    EXPECT_TRUE(tree.AddChildFolder(tree.GetRootItem(), "Fresh"));
    EXPECT_THAT(Children(tree, tree.GetRootItem()), Contains("Fresh").Times(1));
}

TEST_F(Trees, TheShellTreeReleasesItsIdListsAndFolders)
{
    static AllocationSpy spy; // It stays registered for as long as one of its blocks lives.
    ASSERT_EQ(CoRegisterMallocSpy(&spy), S_OK);
    std::vector<ShellFolder> folders;
    const auto walk = [&](CShellTree& tree)
    {
        tree.PopulateTree();
        tree.ShowTree(folder.Path());
        for (HTREEITEM item = tree.GetSelectedItem(); item != tree.GetRootItem();
             item = tree.GetParentItem(item))
            EXPECT_TRUE(spy.blocks.contains(tree.GetFullIdList(item)));
        folders.push_back(ShareComPtr(tree.GetParentFolder(tree.GetSelectedItem())));
    };
    const auto useTree = [&]
    {
        {
            CShellTree tree;
            Create(tree);
            walk(tree);
            walk(tree);
        }
        for (ShellFolder& each : folders)
            EXPECT_EQ(each.Detach()->Release(), 0u);
        folders.clear();
        return spy.blocks.size();
    };
    const std::size_t keptByTheShell = useTree();
    EXPECT_EQ(useTree(), keptByTheShell);
    CoRevokeMallocSpy();
}

} // namespace
