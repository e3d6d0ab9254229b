/*
 * Drives SpeichernDialog through its real windows over a small folder tree on disk. A test fills
 * in request, and Run shows the dialog and plays a script inside DoModal; afterwards the test
 * reads the answers from request, the disk or the profile. The functions before the fixture find
 * the tree and the list, turn items into points to click and answer the boxes that open on top.
 * Such an answer has to be in place before the click that opens its box.
 */
#include "Controls/save/SpeichernDialog.h"

#include "Controls/dialog/SampleDialog.h"
#include "engine/Page.h"
#include "resources/MessageBoxIds.h"
#include "resources/SaveDialogIds.h"
#include "support/PageRunner.h"
#include "support/Screenshot.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kYes = IDC_MESSAGE_BUTTON1;
constexpr int kNo = IDC_MESSAGE_BUTTON2;
constexpr const char* kCannotWrite = "Nothing can be saved there";

template <class Window>
Window& Pane(const DialogOperator& user, int column)
{
    // The control with AFX_IDW_PANE_FIRST is the splitter itself; its panes are found by row and
    // column. The cast to a reference throws if the pane is of another class.
    const HWND pane = GetDlgItem(user.Control(AFX_IDW_PANE_FIRST), CSplitterWnd::IdFromRowCol(0, column));
    return dynamic_cast<Window&>(*CWnd::FromHandle(pane));
}

CShellTree& Tree(const DialogOperator& user)
{
    return Pane<CShellTree>(user, 0);
}

CListCtrl& List(const DialogOperator& user)
{
    return Pane<CListCtrl>(user, 1);
}

std::vector<CString> Files(const DialogOperator& user)
{
    std::vector<CString> files;
    for (int i = 0; i < List(user).SendMessageA(LVM_GETITEMCOUNT); ++i)
        files.push_back(List(user).GetItemText(i));
    return files;
}

CPoint PointOfFile(const DialogOperator& user, int position)
{
    // LVM_GETITEMRECT reads from the left member which part of the item is wanted, so it has to be
    // set before the call.
    CRect rect(LVIR_LABEL, 0, 0, 0);
    List(user).SendMessageA(LVM_GETITEMRECT, position, reinterpret_cast<LPARAM>(&rect));
    List(user).ClientToScreen(&rect);
    return rect.CenterPoint();
}

// Of a child of the selected folder.
CPoint PointOfFolder(const DialogOperator& user, const char* name)
{
    CShellTree& tree = Tree(user);
    HTREEITEM item = tree.GetChildItem(tree.GetSelectedItem());
    while (item && tree.GetItemText(item) != name)
        item = tree.GetNextSiblingItem(item);
    EXPECT_TRUE(item) << name;
    // The rectangle can be had only for a visible item, so the tree is scrolled to it first.
    tree.EnsureVisible(item);
    CRect rect;
    TreeView_GetItemRect(tree.m_hWnd, item, &rect, TRUE);
    tree.ClientToScreen(&rect);
    return rect.TopLeft() + CSize(4, 4);
}

void SetName(const DialogOperator& user, const char* name)
{
    SetWindowTextA(user.Control(IDC_SAVE_NAME), name);
}

WhenDialogOpens ExpectMessage(const char* part, int button = IDOK)
{
    // The lambda copies its values because it runs after this function has returned. The text
    // behind part is not copied and must outlive the answer.
    return WhenDialogOpens(
        [=](DialogOperator& user)
        {
            EXPECT_THAT(user.Text(IDC_MESSAGE_TEXT).GetString(), HasSubstr(part));
            user.Click(button);
        });
}

void ExpectRefusal(const DialogOperator& user, const char* part, int button = IDOK)
{
    const WhenDialogOpens answer = ExpectMessage(part, button);
    // The answer is a local that lasts until the function ends, so it covers the message this
    // click brings up. Afterwards the dialog must still be open.
    user.Click(IDOK);
    EXPECT_TRUE(user.IsOpen());
}

WhenDialogOpens NameNewFolder(const char* name)
{
    return WhenDialogOpens(
        [=](DialogOperator& user)
        {
            user.Type(name);
            user.Click(IDOK);
        });
}

class SaveDialog : public DialogTest
{
protected:
    SaveDialog()
    {
        WriteWholeFile(project.Path("Strings\\English.strings"),
                       ReadWholeFile(CString(kSampleProject) + "\\Strings\\English.strings"));
        WriteWholeFile(project.Path("Pages\\Caller.page"), "page size=640,480\n");
        // The runner is kept as a member because page comes from it.
        page = runner.emplace(project.Path(), nullptr).Open("Caller");

        // Six files of different kinds lie in the folder itself; the last two also create the
        // subfolders Holidays and Family.
        for (const char* file : {"Summer.kwg", "notes.txt", "Archive.kwi", "Classic.kwd", "Website.kws",
                                 "English.dic", "Holidays\\Coast.kwg", "Family\\Spring.kwg"})
            WriteWholeFile(In(file), "old");
        request.StartPath = kFolder;
        request.DefaultExt = ".kwg";
    }

    // The folder has a fixed path, so what one test leaves would show up in the next.
    ~SaveDialog() override { std::filesystem::remove_all(kFolder); }

    static CString In(const char* name) { return CString(kFolder) + '\\' + name; }

    void Run(std::function<void(DialogOperator&)> script, const char* caller = nullptr)
    {
        const WhenDialogOpens answer(std::move(script));
        SpeichernDialog(&request, caller, page, nullptr).DoModal();
    }

    int StoredTreeWidth() const { return application.GetProfileInt("SaveDialog", "Splitter3", 0); }

    static constexpr const char* kFolder = "C:\\Galleries";
    TempFolder project;
    std::optional<PageRunner> runner;
    Page* page = nullptr;
    SpeichernDialogParam request = MakeDefaultSaveRequest();
};

TEST_F(SaveDialog, WalksToAFolderAndYieldsTheNameWithItsExtension)
{
    request.FileName = "Rome/Paris?";
    Run(
        [](DialogOperator& user)
        {
            EXPECT_EQ(user.Text(IDC_SAVE_NAME), "Rome-Paris-");
            EXPECT_THAT(Files(user), ElementsAre("Archive.kwi", "Classic.kwd", "English.dic", "notes.txt",
                                                 "Summer.kwg", "Website.kws"));
            Tree(user).Expand(Tree(user).GetSelectedItem(), TVE_EXPAND);
            // Position 1 is Classic.kwd. Clicking it takes over the name but with the default
            // extension, giving Classic.kwg.
            user.Click(PointOfFile(user, 1));
            EXPECT_EQ(user.Text(IDC_SAVE_NAME), "Classic.kwg");
            user.Click(PointOfFile(user, 4));
            KeepScreenshot(user.Window(), "save-dialog");

            user.Click(PointOfFolder(user, "Holidays"));
            EXPECT_EQ(user.Text(IDC_SAVE_PATH), In("Holidays"));
            EXPECT_THAT(Files(user), ElementsAre("Coast.kwg"));
            user.Press(VK_TAB);
            EXPECT_TRUE(List(user).HasFocus());
            user.Press(VK_TAB);
            // Tabbing into the field selects the text there, so typing replaces the name taken
            // from the last click.
            user.Type(" Alps.kwx ");
            user.Press(VK_RETURN);
        });
    EXPECT_TRUE(request.Accepted);
    EXPECT_EQ(request.FileName, "Alps.kwg");
    EXPECT_EQ(request.StartPath, In("Holidays"));
    EXPECT_FALSE(request.Overwrite);
    EXPECT_EQ(request.ResultDirID, kNoDirID);
    // The dialog only yields a name and a folder; the file itself is not created.
    EXPECT_FALSE(Exists(In("Holidays\\Alps.kwg")));
}

TEST_F(SaveDialog, ReplacesAFileOnlyWhenAllowedAndAgreed)
{
    request.FileName = "Summer";
    // With Overwrite off, a name that exists is refused outright; with it on, the user is asked.
    request.Overwrite = false;
    Run([](DialogOperator& user)
        { ExpectRefusal(user, "The gallery \"Summer.kwg\" already exists. Please"); });
    EXPECT_FALSE(request.Accepted);

    request.Overwrite = true;
    Run(
        [](DialogOperator& user)
        {
            // Answering no keeps both the file and the dialog, so the user can choose again. Yes
            // deletes the file before the dialog returns.
            ExpectRefusal(user, "replace it?", kNo);
            EXPECT_TRUE(Exists(In("Summer.kwg")));
            const WhenDialogOpens answer = ExpectMessage("replace it?", kYes);
            user.Click(IDOK);
        });
    EXPECT_TRUE(request.Accepted);
    EXPECT_TRUE(request.Overwrite);
    EXPECT_FALSE(Exists(In("Summer.kwg")));
}

TEST_F(SaveDialog, RefusesNamesThatLeaveTheFolderOrCannotBeWritten)
{
    request.StartPath = In("Holidays");
    const FileTree before = ReadFileTree(In(""));
    Run(
        [](DialogOperator& user)
        {
            // The dialog starts in Holidays, so "..\\Summer" would lead to the Summer.kwg that
            // exists one level up. The blank trims to nothing, the colon would name a stream
            // inside a file, and 400 letters are too long for a file name.
            for (const CString& name : {CString(" "), CString("..\\Summer"), CString("../Family/Spring"),
                                        CString("Coast.kwg:x"), CString('n', 400), CString("*")})
            {
                SetName(user, name);
                ExpectRefusal(user, kCannotWrite);
            }
        });
    EXPECT_FALSE(request.Accepted);
    EXPECT_EQ(ReadFileTree(In("")), before);
}

TEST_F(SaveDialog, MakesFoldersDirectlyInsideTheOneShown)
{
    request.FolderOnly = true;
    request.HeadKey = "Choose a folder";
    request.StartDirID = 7;
    Run(
        [](DialogOperator& user)
        {
            EXPECT_FALSE(user.Shows(IDC_SAVE_NAME));
            for (const auto& [name, message] :
                 {std::pair("Family", "\"C:\\Galleries\\Family\" already exists"),
                  std::pair("..", "could not be created"), std::pair("a:b", "could not be created")})
            {
                std::optional<WhenDialogOpens> answer;
                const WhenDialogOpens typing(
                    [&](DialogOperator& asked)
                    {
                        asked.Type(name);
                        asked.Click(IDOK);
                        // This answer is set up from within the first script because the message
                        // appears only after the name dialog has been confirmed.
                        answer.emplace(
                            [&](DialogOperator& told)
                            { EXPECT_THAT(told.Text(IDC_MESSAGE_TEXT).GetString(), HasSubstr(message)); });
                    });
                user.Click(IDC_SAVE_NEW_FOLDER);
            }
            {
                // Outer spaces and the trailing dot go, so " Garden. " makes Garden, and the
                // dialog moves into the new folder.
                const WhenDialogOpens typing = NameNewFolder(" Garden. ");
                user.Click(IDC_SAVE_NEW_FOLDER);
            }
            EXPECT_EQ(user.Text(IDC_SAVE_PATH), In("Garden"));
            // Going back up makes Garden a child of the selected folder again, which is where
            // PointOfFolder looks.
            user.Click(IDC_SAVE_BACK);
            user.MoveMouse(user.Rect(IDC_SAVE_NEW_FOLDER).CenterPoint());
            KeepScreenshot(user.Window(), "folder-picker");

            const WhenMenuOpens menu([](HMENU items) { return GetMenuItemID(items, 0); });
            // The menu replaces characters that a name cannot hold, where the button refused
            // "a:b". The separators become dashes, so the result is a single folder directly
            // inside Garden, the folder that was clicked and not the one selected.
            const WhenDialogOpens typing = NameNewFolder("a\\..\\..\\\"Up\"");
            user.RightClick(PointOfFolder(user, "Garden"));
            user.Click(IDOK);
        });
    EXPECT_TRUE(request.Accepted);
    EXPECT_EQ(request.StartPath, In("Garden\\a-..-..-'Up'"));
    EXPECT_TRUE(Exists(request.StartPath));
    // The ID passed in comes back although the chosen folder is a new one.
    EXPECT_EQ(request.ResultDirID, 7);
}

TEST_F(SaveDialog, ShowsTheLeftEdgeOfTheTreeAfterSelectingADeepFolder)
{
    const CString deep = In("Family\\Summer\\2004\\August\\Coast\\Beach\\Evening");
    MakeFolders(deep);
    request.FolderOnly = true;
    request.StartPath = deep;
    Run(
        [&](DialogOperator& user)
        {
            const CShellTree& tree = Tree(user);
            EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), "Evening");
            KeepScreenshot(user.Window(), "folder-picker-deep");
            // Selecting an item this deep can scroll the tree sideways. Besides the scroll
            // position, the root's label is checked to lie inside the left edge.
            EXPECT_EQ(GetScrollPos(tree.m_hWnd, SB_HORZ), 0);
            CRect root;
            TreeView_GetItemRect(tree.m_hWnd, tree.GetRootItem(), &root, TRUE);
            EXPECT_GT(root.left, 0);
        });
}

TEST_F(SaveDialog, StepsBackOutOfTheFileSystemAndKeepsTheLastFolder)
{
    request.FolderOnly = true;
    Run(
        [](DialogOperator& user)
        {
            user.Click(IDC_SAVE_BACK);
            EXPECT_TRUE(Tree(user).HasFocus());
            // The first step led from C:\\Galleries to C:\\; this one leaves the file system,
            // where no folder can be made. OK then yields the last real folder, C:\\.
            user.Click(IDC_SAVE_BACK);
            EXPECT_FALSE(IsWindowEnabled(user.Control(IDC_SAVE_NEW_FOLDER)));
            user.Click(IDOK);
        });
    EXPECT_EQ(request.StartPath, "C:\\");
}

TEST_F(SaveDialog, StaysUsableWithBadPaths)
{
    request.FolderOnly = true;
    for (const CString& path :
         {In("gone\\too"), In(CString('x', 5000)), CString("\\\\nowhere\\share"), CString("?")})
    {
        request.StartPath = path;
        Run(
            [](DialogOperator& user)
            {
                // A start path that cannot be opened gives way to the desktop, from which there is
                // no step back. As OK is not clicked, StartPath keeps what it was given.
                EXPECT_EQ(user.Text(IDC_SAVE_PATH), GetDesktopPath());
                EXPECT_FALSE(IsWindowEnabled(user.Control(IDC_SAVE_BACK)));
            });
        EXPECT_EQ(request.StartPath, path);
    }

    request.StartPath = In("Family");
    Run(
        [this](DialogOperator& user)
        {
            // The folder vanishes while the dialog shows it. OK is refused and the dialog stays
            // open, so the user can step back to the parent and accept that.
            std::filesystem::remove_all(In("Family").GetString());
            ExpectRefusal(user, kCannotWrite);
            EXPECT_FALSE(request.Accepted);
            user.Click(IDC_SAVE_BACK);
            user.Click(IDOK);
        });
    EXPECT_EQ(request.StartPath, kFolder);
}

TEST_F(SaveDialog, RemembersFolderAndTreeWidthOnlyAfterOk)
{
    const auto dragBar = [](const DialogOperator& user, int distance)
    {
        const CRect tree = Tree(user).GetWindowRect();
        // The bar begins at the tree's right edge, so 2 pixels further lands on it.
        const CPoint bar(tree.right + 2, tree.CenterPoint().y);
        user.Drag(bar, bar + CSize(distance, 0));
    };
    request.FolderOnly = true;
    request.StartDirID = 12;
    Run(
        [&](DialogOperator& user)
        {
            dragBar(user, 40);
            user.Click(IDOK);
        },
        "Export");
    EXPECT_EQ(StoredTreeWidth(), 194);

    // With an empty StartPath the dialog falls back on what it remembers for the caller, here the
    // folder and ID accepted under "Export".
    request.StartPath.Empty();
    request.StartDirID = request.ResultDirID = kNoDirID;
    Run(
        [&](DialogOperator& user)
        {
            EXPECT_EQ(Tree(user).GetWindowRect().Width(), 194);
            // 194 - 230 would be below zero, so the tree stops at its least width of 10.
            dragBar(user, -230);
            EXPECT_EQ(Tree(user).GetWindowRect().Width(), 10);
            user.Click(IDC_SAVE_BACK);
        },
        "Export");
    // The second run ended without OK, so neither its width nor its step back is kept. "Other" has
    // nothing remembered and starts at the desktop, while "Export" still gets the first folder and
    // its ID 12.
    EXPECT_EQ(StoredTreeWidth(), 194);
    Run([](DialogOperator& user) { EXPECT_EQ(user.Text(IDC_SAVE_PATH), GetDesktopPath()); }, "Other");
    Run([](DialogOperator& user) { user.Click(IDOK); }, "Export");
    EXPECT_EQ(request.StartPath, kFolder);
    EXPECT_EQ(request.ResultDirID, 12);
}

TEST_F(SaveDialog, FollowsItsSize)
{
    // The stored width is far wider than the dialog, so the tree is cut back until 66 pixels
    // remain beside it.
    application.WriteProfileInt("SaveDialog", "Splitter3", 5000);
    Run(
        [](DialogOperator& user)
        {
            CWnd& dialog = *CWnd::FromHandle(user.Window());
            const CSize first = dialog.GetClientRect().Size();
            EXPECT_EQ(Tree(user).GetWindowRect().Width(), first.cx - 66);

            dialog.MoveWindow(60, 60, 640, 480);
            const CSize size = dialog.GetClientRect().Size();
            const CRect panes = dialog.GetDlgItem(AFX_IDW_PANE_FIRST)->GetRectIn(dialog);
            // The panes take up the growth: they keep 3 pixels at either side and 90 below, while
            // the name field stays 72 above the bottom edge.
            EXPECT_EQ(panes, CRect(3, panes.top, size.cx - 3, size.cy - 90));
            EXPECT_EQ(List(user).GetRectIn(dialog).right, panes.right - 2);
            EXPECT_EQ(dialog.GetDlgItem(IDC_SAVE_NAME)->GetRectIn(dialog).top, size.cy - 72);
            KeepScreenshot(user.Window(), "save-dialog-large");

            CRect dragged(600, 60, 700, 100);
            // The proposed 100 by 40 is too small and grows to the first size. As the bottom left
            // corner is being dragged, the top right one at 700, 60 stays put and the left edge
            // moves to 700 - first.cx.
            dialog.SendMessageA(WM_SIZING, WMSZ_BOTTOMLEFT, reinterpret_cast<LPARAM>(&dragged));
            EXPECT_EQ(dragged, CRect(CPoint(700 - first.cx, 60), first));
        });
}

TEST_F(SaveDialog, ShowsAShortenedPathWholeInATip)
{
    request.StartPath = In(CString('W', 50));
    // The folder has to exist before the dialog opens, or the desktop would be shown in its place.
    MakeFolders(request.StartPath);
    Run(
        [this](DialogOperator& user)
        {
            user.MoveMouse(user.Rect(IDC_SAVE_PATH).CenterPoint());
            // A tip appears only after a delay, so the check is repeated until it shows or the
            // wait ends.
            EXPECT_TRUE(WaitUntil([this] { return VisibleTip() == request.StartPath; }));
        });
}

} // namespace
