/*
 * Drives the copying page through whole runs and checks what they leave on disk, in the registry
 * and in the log. The fixture writes a small project in which FinishOK follows a successful copy
 * and KestwynPage a copy that was given up. A test offers its sources as plain files or as an
 * archive, fills in the description, and calls Run, which returns the name of the page that came
 * next. Expected message boxes need a WhenDialogOpens object set up before the step that opens
 * them. An installation uses up the folder hand-over, so loops that install several times write it
 * again in each round.
 */
#include "setup/copy/CopyFiles.h"

#include "foundation/KWCommandLine.h"
#include "foundation/Launcher.h"
#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "pageglue/PageRegistry.h"
#include "resources/MessageBoxIds.h"
#include "setup/description/IniFolderRegistration.h"
#include "support/ArchiveParts.h"
#include "support/ChildProcess.h"
#include "support/DialogOperator.h"
#include "support/EventRecorder.h"
#include "support/PageRunner.h"
#include "support/UnixLink.h"
#include "support/Wait.h"
#include "support/library/CapturedLog.h"
#include "support/library/ScratchDescription.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace
{

constexpr int kFirstButton = 1;
constexpr int kSecondButton = 2;
// Must stay equal to the processbar colour #208040 in the project below, because BarLength finds
// the bar by this colour alone.
constexpr COLORREF kBarColour = RGB(0x20, 0x80, 0x40);

// The tests depend on these values: the bar is 420 pixels wide at its full length, and the message
// texts are searched for in the dialogs. Stop is an ondemand button, and its disappearance is what
// tests wait for to know that the copying is over.
const NamedContents kProject = {
    {"Pages\\CopyFiles.page", R"(page class=CopyFiles size=640,400
picture processbar color=#208040 size=420,21
matrix CC
text Copying at=110,280 size=420,20
text CopyingDone at=110,220 size=420,20
button Stop at=500,20 size=100,30 label=txt_Stop ondemand onclick="call ShowReallyFinishText"
)"},
    {"Pages\\FinishOK.page", "page\n"},
    {"Pages\\KestwynPage.page", "page class=KestwynPage\n"},
    {"Strings\\English.strings", R"(COMMON_STOP = Stop
COPY_FILES = Copying %s
COPY_FILES_DONE = %d%% done
COPY_NO_PROGRAM_FOLDER = Nowhere to install
COPY_NO_SOURCES = Nothing to install in %s
CREATING_START_MENU_ENTRIES = Menu of %s
INSTANCES_RUNNING_ERROR = Close the %s %s
INSTANCES_RUNNING_ERROR_PROCESS = program
INSTANCES_RUNNING_ERROR_FILE = file
)"},
};

// Started with --role=idler, a copy of the test program sleeps without end and so stands in for a
// running product program until its ChildProcess is done with it.
const ChildRole g_idler("idler", [](const ChildRole::Arguments&)
                        { return static_cast<int>(SleepEx(INFINITE, FALSE)); });

// Expects a message box with that text, and presses one of its buttons.
std::function<void(DialogOperator&)> Answer(int button, const CString& text,
                                            std::function<void()> meanwhile = {})
{
    // Captures by value, since the returned function runs long after the parameters of Answer are
    // gone. What a caller's own meanwhile captured by reference must still outlive the dialog.
    return [=](DialogOperator& user)
    {
        EXPECT_THAT(user.Text(IDC_MESSAGE_TEXT).GetString(), HasSubstr(text.GetString()));
        // Runs while the dialog is still open, so a test can change the situation, such as freeing
        // a locked file, before the button is pressed. Calling an empty std::function would throw,
        // hence the check.
        if (meanwhile)
            meanwhile();
        user.Click(button);
    };
}

class CopyingPage : public testing::Test
{
protected:
    // The project files have to be on disk before the PageRunner is made from their folder, which
    // is why m_wizard is an optional that is filled in here and not in an initializer list.
    CopyingPage()
    {
        for (const auto& [name, content] : kProject)
            WriteWholeFile(m_setup.Path("Project\\") + name.c_str(), content);
        m_wizard.emplace(m_setup.Path("Project"), GetFirstPageClass());
        m_folders.program = Target();
        m_folders.dataRoot = m_setup.Path("Data\\");
        m_folders.log = m_setup.Path("Data\\Log\\");
        // This is the hand-over from which the page takes its folders. A test that changes
        // m_folders afterwards must write it again, or the page works with the old values.
        WriteInstallFolders(m_folders);
    }

    CString Target(const char* name = "") const { return m_setup.Path("Programs\\Product\\") + name; }

    // Gives the files the same modification time that packed files carry, so that one check of the
    // copied times serves both for plain folders and for an archive.
    void OfferPlain(const NamedContents& files)
    {
        for (const auto& [name, content] : files)
        {
            WriteWholeFile(g_SourceFolder + name.c_str(), content);
            SetModificationTime(g_SourceFolder + name.c_str(), kPackedTimes.modification);
        }
    }

    // Takes any bytes as the archive's content, valid or not, and makes g_SetupArchive refer to
    // them. The file must be written first, because the archive object is made from its folder and
    // base name.
    void OfferPart(const std::string& part)
    {
        WriteWholeFile(m_setup.Path("Base.kwa"), part);
        g_SetupArchive = std::make_unique<KWArc>(m_setup.Path().GetString(), "Base");
    }

    void OfferOneFile()
    {
        OfferPlain({{"a.txt", "new"}});
        m_setup.Set("SetupFiles", "File0", "a.txt");
    }

    // The page that follows the copying page, which is opened unless it has been.
    CString Run()
    {
        // Once a page is open, Run opens nothing. A second run in the same test therefore has to
        // open CopyFiles itself, or Run would return the name of the page left by the first one.
        if (!m_wizard->GetPage())
            m_wizard->Open("CopyFiles");
        EXPECT_TRUE(m_wizard->RunUntil([&] { return m_wizard->PageName() != "CopyFiles"; }));
        return m_wizard->PageName();
    }

    // Counts the pixels in the bar's colour along one row that crosses the bar, over the page's
    // whole width of 640. A full bar gives 420, a third of it 140.
    int BarLength()
    {
        int length = 0;
        for (int x = 0; x < 640; ++x)
            length += m_wizard->ColourAt({x, 257}) == kBarColour;
        return length;
    }

    void InstallWholeDescription(bool fromArchive);

    // Declared before m_wizard so that it is destroyed after it: the wizard still has its scratch
    // folders and registry while it closes.
    ScratchDescription m_setup;
    InstallFolders m_folders;
    std::optional<PageRunner> m_wizard;
};

// Both kinds of source must lead to the same tree, so the expectations stand here once and the two
// tests differ only in fromArchive.
void CopyingPage::InstallWholeDescription(bool fromArchive)
{
    const NamedContents files = {{"Bin\\app.exe", std::string(300'000, 'x')},
                                 {"Bin\\user.cfg", "new"},
                                 {"Readme.txt", "read"},
                                 {"Std\\s", "s"},
                                 {"Sam\\s", "s"},
                                 {"Tut\\t", "t"},
                                 {"Manual.pdf", "m"}};
    fromArchive ? OfferPart(MakePart(files)) : OfferPlain(files);
    // The user's file is there before the copy and is listed under NoOverwriteFile, so the new
    // user.cfg from Bin must not replace it.
    WriteWholeFile(Target("user.cfg"), "the user's");
    m_setup.Set("SetupMakeDirs", "MakeDir0", "%DESTLOG%");
    // The part after the comma is the target. Bin\app.exe therefore arrives as app.exe in the
    // program folder itself, and not below a Bin folder.
    m_setup.Set("SetupDirs", "Dir0", "Bin\\,.\\");
    // No such file is offered. One missing source is skipped with a line in the log as long as
    // others are found; only finding none at all is an error.
    m_setup.Set("SetupFiles", "File0", "Missing.txt");
    m_setup.Set("SetupFiles", "File1", "Readme.txt");
    m_setup.Set("NoOverwriteFile", "File0", "%DEST%user.cfg");
    {
        // The block closes the key before the page is opened.
        SetupKey extra = SetupKey::Create(SetupKey::kExtra);
        for (const char* flag : {"Std", "Add", "Tut"})
            extra.SetFlag(flag, SetupKey::kChosen);
        // Sam is marked as done and not as chosen, so its folder must stay out of the copied tree.
        extra.SetFlag("Sam", SetupKey::kDone);
        // TutFil3 is left out on purpose: the numbered list ends at the first gap, so TutFil4 is
        // not read and Sam\s does not arrive that way either.
        for (const auto& [name, text] : {std::pair{"StdDir", "Std\\"},
                                         {"SamDir", "Sam\\"},
                                         {"TutFil1", "Tut\\,Help\\"},
                                         {"TutFil2", "Manual.pdf"},
                                         {"TutFil4", "Sam\\s"}})
            extra.SetText(name, text);
    }

    const CapturedLog log;
    m_wizard->Open("CopyFiles");
    // Opening the page has already taken the hand-over, so it cannot be read a second time.
    EXPECT_FALSE(ReadInstallFolders());
    // Stop vanishes when the copying is done but before the page is left. Only in between can the
    // last text and the full bar be checked.
    ASSERT_TRUE(m_wizard->RunUntil([&] { return !m_wizard->Find("Stop"); }));
    EXPECT_EQ(m_wizard->TextOf("Copying"), "Menu of Kestwyn");
    EXPECT_EQ(BarLength(), 420);
    ASSERT_EQ(Run(), "FinishOK");

    for (const char* name : {"app.exe", "Readme.txt"})
        EXPECT_EQ(GetModificationTime(Target(name)), kPackedTimes.modification);
    // Compares the whole tree, so a file too many fails the test as well as a missing one. The two
    // ini files are written after the copy and are taken out first.
    FileTree copied = ReadFileTree(Target());
    for (const char* madeAfterTheCopy : {"Ambro.ini", "KWUninstall.ini"})
        copied.erase(madeAfterTheCopy);
    EXPECT_EQ(copied, (FileTree{{"app.exe", files[0].second},
                                {"user.cfg", "the user's"},
                                {"Readme.txt", "read"},
                                {"Std\\s", "s"},
                                {"Help\\t", "t"},
                                {"Manual.pdf", "m"}}));
    // The log has moved to the product's log folder under its old file name, and holds lines from
    // both the copying and its end.
    const std::string productsLog =
        ReadWholeFile(m_folders.log + GetPathFileName(TraceLog::GetLogFilePath()));
    EXPECT_THAT(productsLog, HasSubstr("skipped: Missing.txt"));
    EXPECT_THAT(productsLog, HasSubstr("--> CopyFiles FinishOK"));
}

// Every user may write the data folder and its ini file, where the product's log lies.
TEST_F(CopyingPage, TheLogIsAppendedOnlyToAPlainFileOfItsOwnInTheDataFolder)
{
    const CString victim = m_setup.Path("Elsewhere\\victim.log");
    WriteWholeFile(victim, "another user's");
    MakeFolders(m_folders.log);
    // The name that the product's log would get is a second name of the victim file, so appending
    // to it would change the victim's content.
    ASSERT_TRUE(
        CreateHardLinkA(m_folders.log + GetPathFileName(TraceLog::GetLogFilePath()), victim, nullptr));
    OfferOneFile();
    ASSERT_EQ(Run(), "FinishOK");
    EXPECT_EQ(ReadWholeFile(victim), "another user's");
    EXPECT_THAT(ReadWholeFile(TraceLog::GetLogFilePath()), HasSubstr("is no plain file of its own"));
}

TEST_F(CopyingPage, TheLogStaysWhereTheDataFoldersIniFileNamesAnotherFolder)
{
    // Elsewhere is a sibling of the data folder Data, so the log folder no longer lies below
    // dataRoot. The log must then stay at its first place, which the last two checks look at.
    m_folders.log = m_setup.Path("Elsewhere\\");
    WriteInstallFolders(m_folders);
    OfferOneFile();
    ASSERT_EQ(Run(), "FinishOK");
    EXPECT_FALSE(Exists(m_folders.log + GetPathFileName(TraceLog::GetLogFilePath())));
    EXPECT_THAT(ReadWholeFile(TraceLog::GetLogFilePath()), HasSubstr("lies outside the data folder"));
}

// Every user may write the data folder and its ini file, which names the folders that the description makes.
TEST_F(CopyingPage, AFolderIsMadeOnlyWhereNoLinkLeadsOutOfItsPlace)
{
    MakeFolders(m_folders.dataRoot);
    MakeFolders(Target());
    // By its text the path Data\J\PlugIns lies in the data folder, but J leads to the program
    // folder. Were it made, PlugIns would appear below Target.
    const UnixLink link(m_folders.dataRoot + "J", Target());
    if (!link)
        GTEST_SKIP() << "Links of the system below Wine are made only there.";
    m_folders.lex = m_folders.dataRoot + "J\\PlugIns\\";
    WriteInstallFolders(m_folders);
    m_setup.Set("SetupMakeDirs", "MakeDir0", "%DESTLEX%");
    // Has no link on its way and must be made although the folder before it was refused: a refusal
    // concerns one folder and does not end the list.
    m_setup.Set("SetupMakeDirs", "MakeDir1", "%DESTDATAROOT%Own\\Deep\\");
    OfferOneFile();
    ASSERT_EQ(Run(), "FinishOK");
    EXPECT_FALSE(Exists(Target("PlugIns")));
    EXPECT_TRUE(FolderExists(m_folders.dataRoot + "Own\\Deep"));
    EXPECT_THAT(ReadWholeFile(TraceLog::GetLogFilePath()),
                HasSubstr((m_folders.lex + " is not made: a link below " + m_folders.dataRoot).GetString()));
}

TEST_F(CopyingPage, InstallsFromAnArchive)
{
    InstallWholeDescription(true);
}

TEST_F(CopyingPage, InstallsFromPlainFolders)
{
    InstallWholeDescription(false);
}

TEST_F(CopyingPage, ShowsAFractionInBarAndText)
{
    auto& page = dynamic_cast<CopyFiles&>(*m_wizard->Open("CopyFiles"));
    // Both numbers exceed 32 bits, so this fails if either is cut down on the way. 3 of 9 gives
    // 33% in the text and 420 * 3 / 9 = 140 pixels of bar.
    page.GetProgressPercent(3LL << 30, 9LL << 30, "Step", "%d%%");
    // More than the whole, and a whole of zero, change neither the bar nor the texts, so the
    // checks below still see the first call's values.
    page.GetProgressPercent(4, 3, "Ignored", "%d");
    page.GetProgressPercent(0, 0, "Ignored", "%d");
    EXPECT_EQ(BarLength(), 140);
    EXPECT_EQ(m_wizard->TextOf("Copying"), "Step");
    EXPECT_EQ(m_wizard->TextOf("CopyingDone"), "33%");
}

// The folders page has registered the program folder. An earlier installation gets its folder back,
// even where it is known by its folder alone, and a first one has none.
TEST_F(CopyingPage, StopInMidCopyLeavesTheEarlierInstallationOrNone)
{
    const CString earlier = m_setup.Path("Earlier\\");
    OfferPlain({{"New\\a.txt", "a"}});
    // The size keeps the copy busy long enough for Stop to arrive in the middle of it, while a
    // sparse file takes hardly any room on the disk.
    WriteSparseFile(g_SourceFolder + "b.dat", 20LL << 30);
    m_setup.Set("SetupMakeDirs", "MakeDir0", "%DEST%Made\\Deep");
    m_setup.Set("SetupMakeDirs", "MakeDir1", "%DESTLOG%");
    m_setup.Set("SetupFiles", "File0", "New\\a.txt");
    m_setup.Set("SetupFiles", "File1", "b.dat");

    // Each case gives the registration before this setup, the folder by which an earlier
    // installation is known, and the registration expected after Stop. In the second case nothing
    // was registered, yet the known folder is registered afterwards.
    const struct
    {
        const char* installation;
        CString registeredBefore;
        CString previousProgramPath;
        CString registeredAfterwards;
    } kCases[] = {
        {"earlier, registered", earlier, "", earlier},
        {"earlier, known by its folder", "", earlier, earlier},
        {"first", "", "", ""},
    };
    for (const auto& [installation, registeredBefore, previousProgramPath, registeredAfterwards] : kCases)
    {
        SCOPED_TRACE(installation);
        // This list is global and would otherwise carry the folders of the previous case into this
        // one.
        g_CreatedFolders.clear();
        WriteInstallFolders(m_folders);
        // Stop hits the copy of the new b.dat, so this content has to be back afterwards, with no
        // part of the new file in its place.
        WriteWholeFile(Target("b.dat"), "earlier");
        if (registeredBefore.IsEmpty())
            static_cast<void>(g_ProductStore.RemoveIniFilePath()); // There may be none to remove.
        else
            ASSERT_EQ(g_ProductStore.SetIniFilePath(registeredBefore), KWRegistry::kOk);
        ASSERT_TRUE(RegisterIniFolder(Target()));
        g_PreviousProgramPath = previousProgramPath;

        m_wizard->Window().Open("CopyFiles");
        // Waits until the first file exists, so that Stop has a new file and new folders to take
        // back.
        ASSERT_TRUE(WaitUntil([&] { return Exists(Target("New\\a.txt")); }));
        m_wizard->GetPage()->CallCallback("Stop");

        EXPECT_EQ(Run(), "KestwynPage");
        EXPECT_EQ(ReadFileTree(Target()), (FileTree{{"b.dat", "earlier"}}));
        EXPECT_FALSE(Exists(Target("New")) || Exists(Target("Made")));
        // The log folder is not taken back, although the description had it made like the folder
        // Made\Deep, which is gone.
        EXPECT_TRUE(Exists(m_folders.log));
        EXPECT_EQ(
            GetRegistryText(HKEY_LOCAL_MACHINE, "Software\\Branthe\\Test Product\\1.0\\IniFilePath", nullptr),
            registeredAfterwards);
    }
}

// Stop at the full bar still takes a first installation's files away, and with them its registration.
TEST_F(CopyingPage, TheEndWaitsForTheAnswerToTheStopQuestion)
{
    OfferOneFile();
    for (const int button : {kFirstButton, kSecondButton})
    {
        SCOPED_TRACE(button);
        WriteInstallFolders(m_folders);
        static_cast<void>(g_ProductStore.RemoveIniFilePath()); // There may be none to remove.
        ASSERT_TRUE(RegisterIniFolder(Target()));
        Page& page = *m_wizard->Open("CopyFiles");
        // From here on the bar is full and the completion is only waiting for its timer.
        ASSERT_TRUE(m_wizard->RunUntil([&] { return !m_wizard->Find("Stop"); }));

        // This timer is due after the one that would complete the installation.
        bool overdue = false;
        page.StartTimer(&overdue, 1100, [&] { overdue = true; });
        const WhenDialogOpens answer(Answer(button, "REALLY_FINISH",
                                            [&]
                                            {
                                                // Turns the page's run loop by hand while the
                                                // question is open, until the later timer has fired.
                                                // The completion has been due by then, and the page
                                                // still must not be leaving.
                                                EXPECT_TRUE(WaitUntil(
                                                    [&]
                                                    {
                                                        page.DuringRunLoop();
                                                        return overdue;
                                                    }));
                                                EXPECT_FALSE(page.IsLeaving());
                                            }));
        page.CallCallback("ShowReallyFinishText");

        const bool stops = button == kFirstButton;
        EXPECT_EQ(Run(), stops ? "KestwynPage" : "FinishOK");
        // Stopping removes even the parent folder Programs, since the installation itself made it.
        EXPECT_EQ(Exists(m_setup.Path("Programs")), !stops);
        EXPECT_EQ(
            GetRegistryText(HKEY_LOCAL_MACHINE, "Software\\Branthe\\Test Product\\1.0\\IniFilePath", nullptr),
            stops ? "" : Target());
    }
}

TEST_F(CopyingPage, ACopyErrorIsShownAndKeepsWhatWasCopied)
{
    const std::string part = MakePart({{"D\\good", "1"}, {"D\\bad", "2"}, {"D\\later", "3"}});
    // The record of D\bad now states a size of 2 while its content is one byte, so the copy fails
    // at the second of three files. The first stays, the third is never reached, and nothing is
    // left of D\bad itself.
    OfferPart(WithNumber(part, OffsetOf(part, "D\\bad", RecordField::Size), 2));
    m_setup.Set("SetupDirs", "Dir0", "D\\");
    const WhenDialogOpens answer(Answer(kFirstButton, Target("D\\bad")));
    EXPECT_EQ(Run(), "KestwynPage");
    EXPECT_EQ(ReadFileTree(Target()), (FileTree{{"D\\good", "1"}}));
}

TEST_F(CopyingPage, ADamagedPartIsNamedBeforeAnythingIsMade)
{
    OfferPart("damaged");
    // The message has to name the archive file, and the folder Programs must not exist afterwards:
    // the archive is checked before the target is touched.
    const WhenDialogOpens answer(Answer(kFirstButton, m_setup.Path("Base.kwa")));
    EXPECT_EQ(Run(), "KestwynPage");
    EXPECT_FALSE(Exists(m_setup.Path("Programs")));
}

TEST_F(CopyingPage, FindingNoneOfTheListedSourcesIsAnError)
{
    // Neither of the two entries is offered as a source. Each alone would be skipped, but together
    // they leave nothing to install.
    m_setup.Set("SetupDirs", "Dir0", "Bin\\");
    m_setup.Set("SetupFiles", "File0", "a.txt");
    const WhenDialogOpens answer(Answer(kFirstButton, "Nothing to install in " + g_SourceFolder));
    EXPECT_EQ(Run(), "KestwynPage");
    EXPECT_THAT(ReadFileTree(Target()), IsEmpty());
}

TEST_F(CopyingPage, WithoutTheHandOverKeyNothingIsCopied)
{
    OfferOneFile();
    DeleteSetupKey();
    const WhenDialogOpens answer(Answer(kFirstButton, "Nowhere to install"));
    EXPECT_EQ(Run(), "KestwynPage");
    // Without a program folder the target would be the bare name a.txt, which lands in the current
    // folder, so that is where the test looks.
    EXPECT_FALSE(Exists("a.txt"));
}

TEST_F(CopyingPage, ARunningProgramIsAskedAboutByItsWholeName)
{
    OfferOneFile();
    ASSERT_TRUE(CopyFileA(TestProgramPath(), BesideTestProgram("w.exe"), FALSE));
    const ChildProcess program(BesideTestProgram("w.exe") + " --role=idler");
    // The running w.exe is also the end of KW.exe, so comparing only the ends of names would
    // report the wrong entry. W.exe must match despite its different case.
    m_setup.Set("CheckIsRunning", "File0", "KW.exe");
    m_setup.Set("CheckIsRunning", "File1", "W.exe");
    {
        CapturedLog log;
        const WhenDialogOpens answer(Answer(kSecondButton, "Close the program W.EXE"));
        EXPECT_EQ(Run(), "KestwynPage");
        EXPECT_THAT(ReadFileTree(Target()), IsEmpty());
        EXPECT_TRUE(HoldsInOrder(log.Take(), {"--> CopyFiles Program running: W.EXE\n",
                                              "--> CopyFiles Cancel\n", "--> CopyFiles Abandon"}));
    }

    m_setup.Set("CheckIsRunning", "File1", "");
    // The program is still running, but its entry is now empty, so nothing is asked. The hand-over
    // is not written again either: the cancelled run must have left it unused.
    m_wizard->Open("CopyFiles");
    EXPECT_EQ(Run(), "FinishOK");
}

TEST_F(CopyingPage, RetryGoesOnOnceALockedFileIsFree)
{
    OfferOneFile();
    // The first file is locked during the copying itself, the second when the ini file is written
    // after it. Retry has to work at both points.
    for (const char* name : {"a.txt", "ambro.ini"})
    {
        WriteInstallFolders(m_folders);
        WriteWholeFile(Target(name), "locked");
        // Others may only read the file while this handle is open, so the page's attempt to write
        // it fails.
        UniqueHandle lock(
            CreateFileA(Target(name), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        // Frees the file after the message is checked and before the first button is pressed, so
        // the retry finds it writable.
        const WhenDialogOpens answer(Answer(kFirstButton, name, [&] { lock.Reset(); }));
        CapturedLog log;
        m_wizard->Open("CopyFiles");
        EXPECT_EQ(Run(), "FinishOK");
        EXPECT_EQ(ReadWholeFile(Target("a.txt")), "new");
        const std::string lines = log.Take();
        EXPECT_TRUE(HoldsInOrder(lines, {"--> CopyFiles File in use: " + Target(name) + "\n",
                                         "--> CopyFiles Retry\n", "--> CopyFiles FinishOK"}));
        EXPECT_THAT(lines, Not(HasSubstr("Abandon")));
    }
}

TEST_F(CopyingPage, AnEarlierGalleryLosesItsOldKeyAndThisDataFolder)
{
    // The file in the program folder names version 1.0 and the one in the setup folder 2.0. The
    // key of the former must go, with its subkey, and that of the latter must stay.
    WriteWholeFile(Target("Vimre.inf"), "[KWGallery]\r\nCompany=Branthe\r\nProduct=Netra\r\nVersion=1.0\r\n");
    WriteWholeFile(m_setup.Path("Vimre.inf"),
                   "[KWGallery]\r\nCompany=Branthe\r\nProduct=Netra\r\nVersion=2.0\r\n");
    for (const char* key : {"Software\\Branthe\\Netra\\1.0\\Sub", "Software\\Branthe\\Netra\\2.0"})
        SetRegistryText(HKEY_LOCAL_MACHINE, key, nullptr, "");
    SetRegistryText(HKEY_LOCAL_MACHINE, "Software\\Branthe\\Kestwyn Gallery\\1.0\\IniFilePath", nullptr,
                    m_setup.Path("Old\\"));
    // Entry 0 is this setup's data folder. Once it is removed, entry 1 moves down to 0, the count
    // falls from 2 to 1 and NextActivePath from 1 to 0, so that it still points to the same entry.
    WriteWholeFile(m_setup.Path("Old\\Ambro.ini"),
                   ("[KWGallery_#_Datapaths]\r\nPath#=2\r\nNextActivePath=1\r\nName0=This\r\nPath0=" +
                    m_folders.dataRoot + "kwdd.ini\r\nName1=Other\r\nPath1=E:\\KWDD.ini\r\n")
                       .View());

    m_wizard->Open("CopyFiles");
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, "Software\\Branthe\\Netra\\1.0"));
    EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, "Software\\Branthe\\Netra\\2.0"));
    EXPECT_THAT(ReadWholeFile(m_setup.Path("Old\\Ambro.ini")),
                HasSubstr("Path#=1\r\nNextActivePath=0\r\nName0=Other\r\nPath0=E:\\KWDD.ini\r\n"));
}

// The copy goes on without a folder that the description asks for, or the earlier gallery's list, but
// each leaves a line.
TEST_F(CopyingPage, AFolderOrAListThatCannotBeWrittenLeavesALine)
{
    OfferOneFile();
    // A file with the name of the parent folder makes it impossible to create Deep below it.
    WriteWholeFile(m_setup.Path("Blocked"), "a file where the folder would be");
    m_setup.Set("SetupMakeDirs", "MakeDir0", m_setup.Path("Blocked\\Deep"));
    SetRegistryText(HKEY_LOCAL_MACHINE, "Software\\Branthe\\Kestwyn Gallery\\1.0\\IniFilePath", nullptr,
                    m_setup.Path("Old\\"));
    const CString list = m_setup.Path("Old\\Ambro.ini");
    WriteWholeFile(list, "[KWGallery_#_Datapaths]\r\nPath#=0\r\n");
    // A share mode of 0 keeps everyone else from opening the list, so writing it fails with 32,
    // the system's code for a sharing violation.
    const UniqueHandle inUse(CreateFileA(list, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    CapturedLog log;

    EXPECT_EQ(Run(), "FinishOK");

    const std::string lines = log.Take();
    EXPECT_THAT(
        lines,
        HasSubstr(("IGNORED: MakeDirPath " + m_setup.Path("Blocked\\Deep") + " failed with ").GetString()));
    EXPECT_THAT(lines, HasSubstr("IGNORED: WritePrivateProfileStringA Path# failed with 32 "
                                 "(src/setup/copy/EarlierGallery.cpp, line "));
}

TEST_F(CopyingPage, WithoutARegisteredGalleryNoListOfDataFoldersIsWritten)
{
    char windows[MAX_PATH] = "";
    GetWindowsDirectoryA(windows, sizeof windows);
    m_wizard->Open("CopyFiles");
    // The profile functions of Windows resolve a bare file name in the Windows folder, so a list
    // written without a registered folder in front would turn up there.
    EXPECT_FALSE(Exists(CString(windows) + "\\Ambro.ini"));
}

TEST_F(CopyingPage, LeavingTheExitPageRunsTheCleanUpAndTellsTheLauncher)
{
    // The space and the parentheses in the path test its quoting, as the command interpreter
    // treats both specially.
    const CString script = m_setup.Path("Tools (x86)\\clean.bat");
    WriteWholeFile(script, ("@echo %1 > " + m_setup.Path("id.txt")).View());
    KWCommandLine().UseStaticCommandLine("CleanUp=" + QuotePath(script));
    SetLauncherDispatcher("ExitPageLauncher");
    EventRecorder launcher("ExitPageLauncher");

    // Another user's interpreter in the current folder, which the product's start may have left there.
    const CString planted = Target("Cmd.exe");
    // The planted program reports its start by writing the file named in REPORT. With the program
    // folder as the current one, a search for the interpreter by bare name could find it.
    WriteWholeFile(planted, ReadWholeFile(BesideTestProgram("Reporter.exe")));
    SetEnvironmentVariableA("REPORT", planted + ".ran");
    const CurrentFolderScope inProgramFolder(Target());

    m_wizard->Open("KestwynPage");
    // Destroying the wizard is what leaves the page and starts the clean-up. The static command
    // line must still be set at that moment, so it is cleared only afterwards.
    m_wizard.reset();
    KWCommandLine().ClearStaticCommandLine();

    ASSERT_TRUE(launcher.WaitFor(1));
    EXPECT_EQ(launcher.events[0].number, kLauncherFinished);
    SetLauncherDispatcher("");
    // Whichever interpreter runs, it leaves its mark.
    const auto hasCleanedUp = [&] {
        // The script writes its first argument, which has to be this process's number. The space
        // after it keeps a longer number that begins with the same digits from matching.
        return ReadWholeFile(m_setup.Path("id.txt")).starts_with(std::to_string(GetCurrentProcessId()) + ' ');
    };
    ASSERT_TRUE(WaitUntil([&] { return hasCleanedUp() || Exists(planted + ".ran"); }));
    EXPECT_FALSE(Exists(planted + ".ran"));
    EXPECT_TRUE(hasCleanedUp());
}

} // namespace
