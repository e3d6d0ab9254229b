// The gallery save page in the sample's project, worked by mouse and keys.

#include "Controls/shell/ShellItems.h"
#include "foundation/Paths.h"
#include "framework/ScopeGuard.h"
#include "gallery/page/GalerieSpeichernPage.h"
#include "gallery/page/PageRequest.h"
#include "resources/MessageBoxIds.h"
#include "resources/SaveDialogIds.h"
#include "support/DialogOperator.h"
#include "support/Files.h"
#include "support/PageRunner.h"
#include "support/ScratchProject.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

constexpr const char* kEdit = "et_gs_filename_edit";
constexpr const char* kOk = "bu_gs_ok";
constexpr const char* kCancel = "bu_gs_cancel";
constexpr const char* kBack = "bu_gs_one_step_back";
constexpr const char* kNewFolder = "bu_gs_new_folder";
constexpr const char* kCannotWrite = "Nothing can be saved there";
// RowAt depends on this being the height of a row in the page's list.
constexpr int kRowHeight = 18;

// Plays the part that asks for a file name. On event 57489 it fills in the page's record; any
// other event it takes as an answer and stores a copy. Only event 57488 states the record's size,
// the others state 0.
class Requester : public CommonObjectBase
{
public:
    Requester() { Request("speicherndialogPageRequest"); }

    bool HandleEvent(COEvent* event) override
    {
        auto& record = *static_cast<SpeichernDialogParam*>(event->data);
        EXPECT_EQ(event->size, event->number == 57488 ? sizeof record : 0);
        if (event->number == 57489)
            fillIn(record);
        else
            results.push_back(record);
        return true;
    }

    // Must be set before a page opens, since calling an empty std::function throws.
    std::function<void(SpeichernDialogParam&)> fillIn;
    std::vector<SpeichernDialogParam> results;
};

// Opens the save page on a temporary folder and works it as a user would. A test changes the
// request, calls Open, acts through the page runner and reads the answer with Result. The runner
// is declared last, so it is destroyed while the requester and the folder still exist.
class SavePage : public testing::Test
{
protected:
    explicit SavePage(const char* project = kSampleProject, const char* language = Project::kDefaultLanguage)
        : user(project, GetFirstPageClass(), language)
    {
        CoInitialize(nullptr);
        request.StartPath = root;
        request.FileName = "Summer";
        request.DefaultExt = ".kwg";
        // Copies the request when the page asks for it, so changes made before Open take effect.
        requester.fillIn = [this](SpeichernDialogParam& record) { record = request; };
    }

    void Open(const char* argument = nullptr)
    {
        // Forgets earlier answers, because Result expects exactly one.
        requester.results.clear();
        user.Open("GalerieSpeichern", argument);
    }

    // The page shows its rows to nobody but its list, so a row is added to find the others by.
    std::vector<CString> Rows()
    {
        auto& page = static_cast<GalerieSpeichernPage&>(*user.GetPage());
        // The added row has to come last in the list, because the walk goes backwards from it and
        // would miss rows behind it. Its text is chosen to sort after ordinary names.
        ListElementData* const last = page.AddFileRow("\xff", "", 0, true, nullptr);
        std::vector<CString> texts;
        // The rows are met from last to first, so each goes in at the front. The helper row itself
        // is left out.
        for (const ListElementData* row = last->GetPrev(); row; row = row->GetPrev())
            texts.insert(texts.begin(), row->GetText());
        page.RemoveRow(last);
        return texts;
    }

    // Of the first row whose text holds that, counting from 0.
    int IndexOf(const char* text)
    {
        const std::vector<CString> rows = Rows();
        const auto found =
            std::ranges::find_if(rows, [&](const CString& row) { return row.Find(text) >= 0; });
        // Without a match this reports a failure, but the test goes on with an index one past the
        // last row.
        EXPECT_NE(found, rows.end()) << text << " in " << testing::PrintToString(rows);
        return found - rows.begin();
    }

    // Page coordinates grow upwards, so later rows have a smaller y. The 9 is half a row and aims
    // at its middle: in a page 500 high, row 0 is hit at 411 and row 1 at 393. This holds only
    // while the list is not scrolled.
    CPoint RowAt(int index) { return {100, user.GetPage()->GetSize().cy - 80 - index * kRowHeight - 9}; }
    void ClickRow(const char* text) { user.ClickAt(RowAt(IndexOf(text))); }
    void OpenRow(const char* text) { user.DoubleClickAt(RowAt(IndexOf(text))); }

    void ReachRowByKeys(const char* text)
    {
        // Starts from the first row, so the number of steps down equals the row's index.
        user.Press(VK_HOME);
        for (int steps = IndexOf(text); steps > 0; --steps)
            user.Press(VK_DOWN);
    }

    CString FolderLine() { return user.TextOf("tx_gs_in_folder_contents"); }
    bool IsEnabled(const char* button) { return user.GetPage()->GetOnButton(button)->IsEnabled(); }

    // The button counts from 1.
    static WhenDialogOpens ExpectMessage(const char* text, int button = 1)
    {
        // Only the pointer to the text is copied, so the text must live until the dialog opens.
        return WhenDialogOpens(
            [=](DialogOperator& box)
            {
                EXPECT_THAT(box.Text(IDC_MESSAGE_TEXT).GetString(), HasSubstr(text));
                box.Click(button);
            });
    }

    void ExpectOkRefused(const char* message, int button = 1)
    {
        {
            // The inner block ends the wait for a dialog before the page is checked. A refusal
            // must leave the page open, send no answer and leave the button usable.
            const WhenDialogOpens answer = ExpectMessage(message, button);
            user.Click(kOk);
        }
        ASSERT_TRUE(user.GetPage());
        EXPECT_TRUE(requester.results.empty());
        EXPECT_TRUE(IsEnabled(kOk));
    }

    void MakeFolder(const char* name, const char* expectedMessage = nullptr)
    {
        // Kept outside the lambda, because the wait for the message must go on after the naming
        // dialog's handler has returned. It is set up only after OK, so that it meets the message
        // and not the naming dialog.
        std::unique_ptr<WhenDialogOpens> answer;
        const WhenDialogOpens naming(
            [&](DialogOperator& dialog)
            {
                SetWindowTextA(dialog.Control(IDC_NEW_FOLDER_NAME), name);
                dialog.Click(IDOK);
                if (expectedMessage)
                    answer.reset(new WhenDialogOpens(ExpectMessage(expectedMessage)));
            });
        user.Click(kNewFolder);
    }

    // The page must have closed and sent a single answer. It may be called repeatedly, since the
    // answer stays stored until the next Open.
    SpeichernDialogParam Result()
    {
        EXPECT_FALSE(user.GetPage());
        EXPECT_EQ(requester.results.size(), 1u);
        return requester.results.at(0);
    }

    TempFolder folder;
    const CString root = WithoutBackslash(folder.Path());
    SpeichernDialogParam request = MakeDefaultSaveRequest();
    Requester requester;
    PageRunner user;
};

// The sample's project, in a language that gives the desktop another name.
struct RenamedDesktop
{
    // The scratch project brings only the strings file; everything else comes from the sample.
    RenamedDesktop() { project.TakeRestFrom(kSampleProject); }

    static constexpr const char* kLanguage = "Plain";
    inline static const CString kName = "Work surface";
    const ScratchProject project{
        {"Strings\\Plain.strings", ("EXPL_HEAD_EXPLORER_ROOT = " + kName + "\n").GetString()}};
};

// RenamedDesktop has to be the first base, because the constructor of SavePage already needs the
// finished project's path.
class SavePageWithRenamedDesktop : protected RenamedDesktop, public SavePage
{
protected:
    SavePageWithRenamedDesktop() : SavePage(project.Path(), kLanguage) {}
};

TEST_F(SavePage, WalksFromTheDesktopIntoADriveAndBackByMouse)
{
    request.StartPath = "Desktop";
    Open();
    EXPECT_EQ(FolderLine(), "Desktop");
    // Nothing lies above the desktop, so there is no step back.
    EXPECT_FALSE(IsEnabled(kBack));

    OpenRow("Computer");
    // The computer is no real folder, so nothing can be made in it.
    EXPECT_FALSE(IsEnabled(kNewFolder));
    user.KeepScreenshot("save-page-drives");
    ClickRow("C:");
    // A single click on a drive already names it as the target, although the list still shows the
    // drives.
    EXPECT_EQ(FolderLine(), "C:");
    OpenRow("C:");
    OpenRow("windows");
    EXPECT_EQ(FolderLine(), "C:\\windows");
    EXPECT_TRUE(IsEnabled(kNewFolder));

    for (const char* const level : {"C:", "Computer", "Desktop"})
    {
        user.Click(kBack);
        EXPECT_THAT(FolderLine().GetString(), testing::EndsWith(level));
    }
    EXPECT_FALSE(IsEnabled(kBack));
}

TEST_F(SavePage, WalksTheSameWayByKeys)
{
    request.StartPath = "Desktop";
    Open();
    // A point on the list's border. Its colour tells whether the list has the keyboard focus.
    const CPoint listBorder(10, 200);
    const COLORREF plain = user.ColourAt(listBorder);
    user.Press({.code = VK_TAB, .shift = true});
    EXPECT_NE(user.ColourAt(listBorder), plain);

    // A virtual folder too is selected before it opens.
    ReachRowByKeys("Computer");
    const std::vector<CString> desktop = Rows();
    user.Press(VK_RETURN);
    // The first Enter leaves the rows alone; the second lists the computer.
    ASSERT_EQ(Rows(), desktop);
    user.Press(VK_RETURN);
    const std::vector<CString> drives = Rows();
    EXPECT_NE(drives, desktop);
    const CString computer = FolderLine();
    ReachRowByKeys("C:");
    // Moving along the rows does not select a folder, so the line still names the computer.
    EXPECT_EQ(FolderLine(), computer);

    // The first Enter selects, and the first Backspace undoes only that.
    user.Press(VK_RETURN);
    EXPECT_EQ(FolderLine(), "C:");
    user.Press(VK_BACK);
    EXPECT_EQ(FolderLine(), computer);
    EXPECT_EQ(Rows(), drives);

    ReachRowByKeys("C:");
    user.Press(VK_RETURN);
    user.Press(VK_RETURN);
    EXPECT_THAT(Rows(), testing::Contains("windows"));
    // After the two steps up, the third Backspace has nowhere to go and must leave the desktop in
    // place.
    for (const char* const level : {computer.GetString(), "Desktop", "Desktop"})
    {
        user.Press(VK_BACK);
        EXPECT_EQ(FolderLine(), level);
    }

    user.Press(VK_TAB);
    EXPECT_TRUE(user.GetPage()->HasActiveTextEdit());
    EXPECT_EQ(user.ColourAt(listBorder), plain);
}

TEST_F(SavePage, EnterSelectsEachFolderBeforeItOpensIt)
{
    for (const char* const file : {"Trips\\Rome.kwg", "Zoo\\Lion.kwg"})
        WriteWholeFile(folder.Path(file), "x");
    Open();
    user.Press({.code = VK_TAB, .shift = true});
    // Selecting Zoo after Trips only moves the selection. Had the first Enter opened Trips, the
    // rows would differ.
    for (const char* const name : {"Trips", "Zoo"})
    {
        ReachRowByKeys(name);
        user.Press(VK_RETURN);
        EXPECT_THAT(FolderLine().GetString(), testing::EndsWith(CString("\\") + name));
        ASSERT_THAT(Rows(), ElementsAre("Trips", "Zoo"));
    }
    // Zoo is already selected, so this Enter opens it.
    user.Press(VK_RETURN);
    EXPECT_THAT(Rows(), ElementsAre("Lion.kwg"));

    // Where only a folder is asked for, there is nothing to select.
    request.FolderOnly = true;
    Open();
    ReachRowByKeys("Trips");
    user.Press(VK_RETURN);
    EXPECT_THAT(Rows(), ElementsAre("Rome.kwg"));
}

TEST_F(SavePageWithRenamedDesktop, KnowsTheDesktopWhateverItsName)
{
    // Starts from the desktop's real path, while the page shows the name from the language file.
    // It must still be known as the top, with no way back.
    request.StartPath = GetDesktopPath();
    Open();
    EXPECT_EQ(FolderLine(), kName);
    EXPECT_FALSE(IsEnabled(kBack));
    const std::vector<CString> desktop = Rows();
    user.Press({.code = VK_TAB, .shift = true});
    // Backspace at the top must change neither the name nor the rows.
    user.Press(VK_BACK);
    EXPECT_EQ(FolderLine(), kName);
    EXPECT_EQ(Rows(), desktop);

    OpenRow("Computer");
    EXPECT_TRUE(IsEnabled(kBack));
    user.Click(kBack);
    EXPECT_EQ(FolderLine(), kName);
    EXPECT_FALSE(IsEnabled(kBack));
    EXPECT_EQ(Rows(), desktop);
}

TEST_F(SavePage, SavesANewFileInTheSelectedFolder)
{
    MakeFolders(folder.Path("Zoo"));
    for (const char* const file : {"old.kwx", "Photo.jpg", "album\\inside.kwg"})
        WriteWholeFile(folder.Path(file), "x");
    const FileTree before = ReadFileTree(root);
    request.Mode = 7;
    // Each character that a file name cannot hold becomes a hyphen, which gives a-b-c-d-e.
    request.FileName = "a/b\\c?d*e";
    request.OkKey = "COMMON_YES";
    Open();
    EXPECT_THAT(Rows(), ElementsAre("album", "Zoo", "old.kwx", "Photo.jpg"));
    EXPECT_EQ(user.TextOf(kEdit), "a-b-c-d-e");
    EXPECT_EQ(user.TextOf(kOk), "Yes");

    ClickRow("old");
    // A click on a file takes over its name with the requested extension. The .kwx of a gallery is
    // replaced, while .jpg counts as part of the name, hence Photo.jpg.kwg below.
    EXPECT_EQ(user.TextOf(kEdit), "old.kwg");
    ClickRow("Photo");
    // Selecting a folder changes the target but keeps the file name from the click before.
    ClickRow("Zoo");
    user.Click(kOk);

    const SpeichernDialogParam result = Result();
    EXPECT_TRUE(result.Accepted);
    EXPECT_FALSE(result.Overwrite);
    EXPECT_EQ(result.Mode, 3);
    EXPECT_EQ(result.FileName, "Photo.jpg.kwg");
    EXPECT_EQ(result.StartPath, folder.Path("Zoo"));
    EXPECT_EQ(result.ResultDirID, -1);
    // The page only reports the choice. It writes nothing itself and leaves no trace in the
    // folder.
    EXPECT_EQ(ReadFileTree(root), before);
}

TEST_F(SavePage, ReplacesAFileOnlyWhenBothRequesterAndUserAgree)
{
    const CString path = folder.Path("Summer.kwg");
    WriteWholeFile(path, "precious");
    request.Overwrite = false;
    Open();
    // When the requester forbids replacing, the user is not even asked.
    ExpectOkRefused("The gallery \"Summer.kwg\" already exists. Please choose");
    EXPECT_EQ(user.TextOf(kEdit), "Summer.kwg");

    request.Overwrite = true;
    Open();
    // Button 2 declines: the page stays open and the file keeps its contents.
    ExpectOkRefused("Do you want to replace it?", 2);
    EXPECT_EQ(ReadWholeFile(path), "precious");

    const WhenDialogOpens yes = ExpectMessage("Do you want to replace it?");
    // A double click on a file has the effect of choosing it and pressing OK.
    OpenRow("Summer.kwg");
    const SpeichernDialogParam result = Result();
    EXPECT_TRUE(result.Accepted && result.Overwrite);
    EXPECT_EQ(result.StartPath + '\\' + result.FileName, path);
    // After consent the page removes the old file itself, before the requester has saved anything.
    EXPECT_FALSE(Exists(path));
}

TEST_F(SavePage, ANameLeadsNowhereButIntoTheFolderShown)
{
    for (const char* const file : {"Outside.kwg", "Shown\\Below\\Deep.kwg"})
        WriteWholeFile(folder.Path(file), "precious");
    const FileTree before = ReadFileTree(root);
    request.StartPath = folder.Path("Shown");
    Open();
    // These names try to climb out, go down, use a colon, a device name or a wildcard, or are
    // empty. Each must be refused with both files left untouched.
    for (const char* const name : {"..\\Outside", "../Outside", "Below\\Deep", "a:b", "nul", "a*", ""})
    {
        SCOPED_TRACE(name);
        user.SetEdit(kEdit, name);
        ExpectOkRefused(kCannotWrite);
    }
    // Pressing OK again without a new entry must be refused just the same.
    ExpectOkRefused(kCannotWrite);
    EXPECT_EQ(ReadFileTree(root), before);
}

TEST_F(SavePage, TheComputerIsNotTakenForAFolderOfItsName)
{
    // Relative paths now start in the temporary folder. The file written below lies in a folder
    // named like the computer, so a page that used the displayed name as a path would find it.
    SetCurrentDirectoryA(root);
    // Leaves the folder before the fixture removes it, because Windows does not delete a process's
    // current folder.
    const ScopeGuard leave([] { SetCurrentDirectoryA("C:\\"); });
    request.StartPath = "?";
    for (const bool folderOnly : {false, true})
    {
        request.FolderOnly = folderOnly;
        Open();
        WriteWholeFile(folder.Path(FolderLine() + "\\Summer.kwg"), "precious");
        ExpectOkRefused(kCannotWrite);
    }
}

TEST_F(SavePage, MakesFoldersInsideTheFolderShown)
{
    MakeFolders(folder.Path("Shown"));
    request.StartPath = folder.Path("Shown");
    Open();
    // The outer spaces and the final dot are dropped, which gives Trips. The name "trips" then
    // differs only in case and counts as existing.
    MakeFolder(" Trips. ");
    MakeFolder("a\\..\\..\\Escape");
    MakeFolder("trips", "already exists");
    MakeFolder("..", "could not be created");
    EXPECT_THAT(Rows(), ElementsAre("a-..-..-Escape", "Trips"));
    // Taken as a path, a\..\..\Escape would lead from Shown to this place. Its backslashes must
    // have become hyphens.
    EXPECT_FALSE(Exists(folder.Path("Escape")));
}

TEST_F(SavePage, AFolderRequestYieldsTheFolderThatIsListed)
{
    WriteWholeFile(folder.Path("Trips\\Rome.kwg"), "x");
    request.FolderOnly = true;
    request.StartDirID = 42;
    Open();
    EXPECT_FALSE(user.Find(kEdit));
    EXPECT_TRUE(user.Find("ob_gs_filename_inop"));
    const CString line = FolderLine();
    ClickRow("Trips");
    // A click selects nothing when only a folder is wanted. The line follows the folder that is
    // opened.
    EXPECT_EQ(FolderLine(), line);
    OpenRow("Trips");
    // Opening a file has no effect here, so the page stays on Trips.
    OpenRow("Rome");
    user.KeepScreenshot("save-page-folder-only");
    MakeFolder("2004");
    user.Click(kOk);

    const SpeichernDialogParam result = Result();
    EXPECT_TRUE(result.Accepted);
    // The page enters a folder it has just made, so OK yields 2004 and not Trips.
    EXPECT_EQ(result.StartPath, folder.Path("Trips\\2004"));
    EXPECT_EQ(result.ResultDirID, 42);
    EXPECT_FALSE(Exists(result.StartPath + "\\KWTestPath"));
}

TEST_F(SavePage, RemembersTheLastFolderForEachArgument)
{
    MakeFolders(folder.Path("Trips"));
    request.StartDirID = 5;
    Open("export");
    OpenRow("Trips");
    // Even a cancelled page remembers the folder it showed last.
    user.Press(VK_ESCAPE);
    EXPECT_FALSE(Result().Accepted);
    EXPECT_EQ(Result().StartPath, folder.Path("Trips"));

    // Sets one field only, so the others keep what the page put there. That shows the folder and
    // the number 5 remembered for this argument.
    requester.fillIn = [](SpeichernDialogParam& record) { record.FolderOnly = true; };
    Open("export");
    EXPECT_EQ(user.TextOf("tx_gs_head"), "Save gallery");
    user.Click(kOk);
    EXPECT_EQ(Result().StartPath, folder.Path("Trips"));
    EXPECT_EQ(Result().ResultDirID, 5);

    // Now nobody answers the page's question, and nothing is remembered for the new argument. The
    // page must still open, at the computer, and close again.
    requester.Unrequest("speicherndialogPageRequest");
    Open("another");
    EXPECT_THAT(FolderLine().GetString(), HasSubstr("Computer"));
    user.Click(kCancel);
    EXPECT_FALSE(user.GetPage());
}

TEST_F(SavePage, TheHandleResizesTheWindowAndAllFollows)
{
    // The path is too long for its line. The 21 files overflow the list's height and one name of
    // 91 letters its width, so both scroll bars appear.
    const CString longPath = folder.Path(CString('w', 40) + "\\" + CString('m', 20));
    for (int number = 10; number < 30; ++number)
        WriteWholeFile(Formatted("%s\\%d.kwg", longPath.GetString(), number), "");
    WriteWholeFile(longPath + "\\0" + CString('w', 90), "");
    request.StartPath = longPath;
    Open();
    EXPECT_THAT(FolderLine().GetString(), HasSubstr("..."));
    EXPECT_TRUE(user.Find("Scroller") && user.Find("ScrollerH"));
    user.Click("bu_gs_scrl_list_dwn");
    user.Click("bu_links_scroll_list_right");
    EXPECT_TRUE(IsEnabled("bu_gs_scrl_list_up") && IsEnabled("bu_links_scroll_list_left"));
    user.KeepScreenshot("save-page-scrolled");

    CRect before;
    GetWindowRect(user.GetHWnd(), &before);
    const CPoint ok = user.CentreOf(kOk);
    const CPoint back = user.CentreOf(kBack);
    // The y axis points up, so -150 pulls the corner down and makes the window 150 higher.
    user.Drag("bu_gs_scale", 400, -150);
    CRect after;
    GetWindowRect(user.GetHWnd(), &after);
    EXPECT_EQ(after, CRect(before.TopLeft(), CSize(before.Width() + 400, before.Height() + 150)));
    // OK moves by half the added width and so keeps its place across the page. The back button
    // rises by the whole added height and so keeps its distance from the top.
    EXPECT_EQ(user.CentreOf(kOk), ok + CSize(200, 0));
    EXPECT_EQ(user.CentreOf(kBack), back + CSize(0, 150));
    EXPECT_EQ(user.BoundsOf("bu_gs_scale").right, after.Width());
    // With more room the path is shown in full and neither scroll bar is needed.
    EXPECT_EQ(FolderLine(), longPath);
    EXPECT_FALSE(user.Find("Scroller") || user.Find("ScrollerH"));

    user.Drag("bu_gs_scale", -400, 150);
    GetWindowRect(user.GetHWnd(), &after);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(user.Find("Scroller"));
}

TEST(SavePageAsChild, KeepsItsTopLeftCornerWhileItIsResized)
{
    CoInitialize(nullptr);
    const ScratchProject files{{"Pages\\Main.page", "page size=1000,800"}};
    files.TakeRestFrom(kSampleProject);
    PageRunner user(files.Path(), GetFirstPageClass());
    ASSERT_TRUE(user.Open("Main")->ChildPage("GalerieSpeichern", "", 50, 300, 1, nullptr, nullptr, true));
    const CPoint back = user.CentreOf(kBack);
    const CPoint handle = user.CentreOf("bu_gs_scale");

    // The page's origin sinks with each step, which must not count as a move of the mouse.
    user.PressMouse(handle);
    // Each offset counts from the point where the button was pressed, not from the last position.
    // The handle must stay under the mouse, also when the last move makes the page smaller than at
    // first.
    for (const CSize moved : {CSize(100, -50), CSize(200, -150), CSize(40, 30)})
    {
        user.MoveMouse(handle + moved);
        EXPECT_EQ(user.CentreOf("bu_gs_scale"), handle + moved);
        EXPECT_EQ(user.CentreOf(kBack), back);
    }
}

TEST_F(SavePage, LeavesNoListenerBehind)
{
    // Relies on identifiers being given out in rising order: all objects made while the page was
    // open fall between these two. The requester is older and stays out of the range.
    const COId first = CommonObjectBase().GetID();
    Open();
    user.Click(kCancel);
    const COId last = CommonObjectBase().GetID();
    // An event sent to any of these identifiers must find no receiver once the page is closed.
    for (COId id = first; id < last; ++id)
        EXPECT_FALSE(CommonObjectEventManager::staticSendEvent(0, id, kListBlurEvent, nullptr, 0, 0)) << id;
}

TEST_F(SavePage, ShowsThatItIsActive)
{
    for (const char* const name : {"Birthdays\\2003", "Garden", "Holidays\\Rome", "Portraits"})
        MakeFolders(CString("C:\\Pictures\\Galleries\\") + name);
    for (const char* const name : {"Autumn walk.kwg", "Captions.dic", "Family.kwi", "First snow.kwg",
                                   "Frames.kwd", "Harbour.kwx", "Lake at dusk.jpg", "Mountains.kwg",
                                   "Slide show.kws", "Spring.kwg", "Wedding.kwg", "Winter.kwg", "Zoo.kwg"})
        WriteWholeFile(CString("C:\\Pictures\\Galleries\\") + name, "");
    request.StartPath = "C:\\Pictures\\Galleries";
    Open();
    ClickRow("Holidays");
    user.KeepScreenshot("save-page");

    // A spot in the page's header, whose colour differs between the active and the inactive
    // window.
    const CPoint inHeader(300, 450);
    const COLORREF active = user.ColourAt(inHeader);
    // Sends the message directly, so the result does not depend on which window the system has
    // activated.
    SendMessageA(user.GetHWnd(), WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_NE(user.ColourAt(inHeader), active);
    SendMessageA(user.GetHWnd(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(user.ColourAt(inHeader), active);
}

} // namespace
