/*
 * Drives the wizard's folders page as a user would: folders are typed or browsed for, confirmed,
 * and the messages that come up are answered. The outcome is read from the page's edits, the
 * registered ini folder, the hand-over key behind ReadInstallFolders, the loaded Settings and the
 * g_Previous globals. These outlive a PageRunner, so opening the page anew stands for coming back
 * to it, and CancelWizard for giving up on a later page. A dialog opens within the key press or
 * click that causes it, so its answer is set up beforehand.
 */
#include "Controls/shell/ShellTree.h"
#include "foundation/Paths.h"
#include "foundation/reporter/StartupShow.h"
#include "framework/Splitter.h"
#include "pageglue/PageRegistry.h"
#include "resources/MessageBoxIds.h"
#include "setup/description/SetupKey.h"
#include "setup/folders/FoldersFixture.h"
#include "setup/pages/WizardSteps.h"
#include "support/DialogOperator.h"
#include "support/PageRunner.h"
#include "support/Screenshot.h"
#include "support/UnixLink.h"
#include "support/Wait.h"
#include "support/library/CapturedLog.h"

#include <optional>

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace
{

// What a button means depends on the message. The first agrees to leaving an earlier folder, but
// ends the setup where the same version is installed; where a newer one is, the second goes on
// with the installation.
constexpr int kFirst = IDC_MESSAGE_BUTTON1;
constexpr int kSecond = IDC_MESSAGE_BUTTON2;

constexpr const char* kLeavesProgram = "If you choose another program folder";
constexpr const char* kLeavesData = "Your galleries lie in the data folder";

// The handler runs after Answer has returned, so it keeps copies of the text and the button.
auto Answer(const CString& part, int button)
{
    return [=](DialogOperator& user)
    {
        EXPECT_THAT(user.Text(IDC_MESSAGE_TEXT).GetString(), HasSubstr(part.GetString()));
        EXPECT_EQ(user.Title(), "Kestwyn Setup");
        user.Click(button);
    };
}

// MFC finds the tree's own object for a handle only in the thread that made it. In another thread
// FromHandle would give a plain CWnd, and the cast to a reference would throw.
CShellTree& TreeOf(const DialogOperator& picker)
{
    const HWND pane = GetDlgItem(picker.Control(AFX_IDW_PANE_FIRST), CSplitterWnd::IdFromRowCol(0, 0));
    return dynamic_cast<CShellTree&>(*CWnd::FromHandle(pane));
}

// The sample's folders page among blank neighbours.
class FoldersPage : public FoldersFixture
{
protected:
    FoldersPage()
    {
        const CString project = Path("Project\\");
        for (const auto& [name, content] : ReadFileTree(WithBackslash(kSampleProject)))
            WriteWholeFile(project + name.c_str(), content);
        // Written after the copy, so that a blank page takes the place of a sample page of the
        // same name. The tests tell from the page's name where the wizard went.
        for (const char* page :
             {"Lizence", "Selector1Page", "Selector2Page", "Selector2bPage", "KestwynPage"})
            WriteWholeFile(project + "Pages\\" + page + ".page", "page");
    }

    // A second call destroys the old runner before it makes the new one, while registry, settings
    // and globals stay as the last visit left them.
    void Open()
    {
        m_wizard.emplace(Path("Project"), GetFirstPageClass());
        m_wizard->Open("Drives");
    }

    CString Program() const { return m_wizard->TextOf("ed_programpath"); }
    CString Data() const { return m_wizard->TextOf("ed_datapath"); }

    void Enter(const CString& program, const CString& data)
    {
        m_wizard->SetEdit("ed_programpath", program);
        m_wizard->SetEdit("ed_datapath", data);
    }

    // Enter goes on without leaving the edit first.
    void ConfirmAndAnswer(const CString& part, int button = kFirst)
    {
        const WhenDialogOpens answer(Answer(part, button));
        m_wizard->Press(VK_RETURN);
    }

    // Fits a first installation only, since an earlier one would have a registered ini folder and
    // other proposals. Beyond the message it checks that whatever was done before the failure is
    // undone.
    void ExpectRefusal(const CString& program, const CString& data, const CString& part)
    {
        Enter(program, data);
        ConfirmAndAnswer(part);
        ASSERT_EQ(m_wizard->PageName(), "Drives");
        EXPECT_EQ(Program(), m_defaultProgram);
        EXPECT_EQ(Data(), kDefaultData);
        EXPECT_FALSE(Exists(Path("New")));
        EXPECT_EQ(RegisteredIniFolder(), "");
    }

    // Needs the page open over an earlier installation whose program folder is still proposed.
    // Afterwards the wizard stands on the next page and the new folder is registered.
    void ConfirmOtherProgramFolder()
    {
        m_wizard->SetEdit("ed_programpath", m_newProgram);
        ConfirmAndAnswer(kLeavesProgram);
        EXPECT_EQ(m_wizard->PageName(), "Selector2Page");
        EXPECT_EQ(RegisteredIniFolder(), m_newProgram);
    }

    // Picks a folder in the dialog of a browse button, and answers the message that is to follow, if any.
    void Browse(const char* browseButton, const CString& folder, const char* message = nullptr,
                int button = kFirst)
    {
        MakeFolders(folder);
        // The answer is set up inside the picker's handler: made earlier, it could take the picker
        // itself for the message. It is declared out here so that it lives until Click returns.
        std::optional<WhenDialogOpens> answer;
        const WhenDialogOpens pick(
            [&](DialogOperator& picker)
            {
                TreeOf(picker).ShowTree(folder);
                if (message)
                    answer.emplace(Answer(message, button));
                SendMessageA(picker.Window(), WM_COMMAND, IDOK, 0);
            });
        m_wizard->Click(browseButton);
    }

    std::optional<PageRunner> m_wizard;
};

TEST_F(FoldersPage, MakesRegistersAndHandsOverTheFoldersOfAFirstInstallation)
{
    g_ProductShortName = "KWLumbra";
    KWCommandLine().UseStaticCommandLine("Primo=Yes");
    Open();
    EXPECT_EQ(Program(), Path("Programs\\Kestwyn Lumbra Primo\\"));
    EXPECT_THAT(m_wizard->TextOf("txt_SelectDataPath").GetString(), HasSubstr("photo archive"));
    m_wizard->KeepScreenshot("folders-page");

    // Entered without a closing backslash, the folders are handed over with one.
    Enter(WithoutBackslash(m_newProgram), WithoutBackslash(m_newData));
    m_wizard->Click("Ok");

    EXPECT_EQ(m_wizard->PageName(), "Selector2bPage");
    // The fields come in the order of kFolders-like values: program, data, galleries, database,
    // web, lex, log, cache, images and the flag of the basic edition. The locations from galleries
    // to images are derived from the data folder.
    EXPECT_THAT(
        ReadInstallFolders().value(),
        testing::FieldsAre(m_newProgram, m_newData, m_newData + "Galleries\\",
                           m_newData + "DataBase\\Kestwyn3.mdb", m_newData + "Web\\", m_newData + "Lex\\",
                           m_newData + "Log\\", m_newData + "Cache\\", m_newData + "Images\\", true));
    EXPECT_THAT(g_CreatedFolders, testing::ElementsAre(Path("New"), Path("New\\Program")));
    EXPECT_EQ(RegisteredIniFolder(), m_newProgram);
    EXPECT_EQ(GetIniText(m_newProgram + "Ambro.ini", "KWGallery_#_Datapaths", "Path0"),
              m_newData + "KWDD.ini");
    EXPECT_EQ(Settings::GetLogDir(), m_newData + "Log\\");
}

// The list of data paths belongs to the family's settings, which a product outside the family has
// none of: its data folder is handed over with its default locations, and only a line says so.
TEST_F(FoldersPage, AProductOutsideTheFamilyHandsOverItsDataFolderWithoutListingIt)
{
    WriteWholeFile(BesideTestProgram("Vimre.inf"),
                   "[Lakeview]\r\nCompany=Halden Optics\r\nProduct=Lakeview "
                   "Studio\r\nVersion=1.0\r\nShortId=LVStudio\r\n");
    ASSERT_EQ(g_ProductStore.ReadInfFile("Lakeview", nullptr), KWRegistry::kOk);
    g_ProductShortName = "Lakeview";
    CapturedLog log;
    Open();
    Enter(m_newProgram, m_newData);
    m_wizard->Click("Ok");

    EXPECT_EQ(m_wizard->PageName(), "Selector2Page");
    EXPECT_EQ(ReadInstallFolders().value().database, m_newData + "DataBase\\Kestwyn3.mdb");
    const std::string lines = log.Take();
    EXPECT_THAT(lines, HasSubstr((m_newData + "KWDD.ini is not listed among the data paths").GetString()));
    EXPECT_THAT(lines, Not(HasSubstr("IGNORED")));
}

TEST_F(FoldersPage, TheFreeSpaceFollowsTheDriveAsItIsTyped)
{
    Open();
    const std::pair<const char*, const char*> cases[] = {
        {"Q:\\Data", "This drive does not exist or is full\\."},
        {"C:\\Data", "Free on this drive: .+ .B"},
        {"\\\\server\\share", "Free on this drive: unknown"},
    };
    // Only the data folder is typed, so the text for the program folder has to keep its usual form
    // throughout.
    for (const auto& [folder, text] : cases)
    {
        m_wizard->SetEdit("ed_datapath", folder);
        EXPECT_THAT(m_wizard->TextOf("txt_FreeSpaceData").GetString(), testing::MatchesRegex(text));
        EXPECT_THAT(m_wizard->TextOf("txt_FreeSpaceInstall").GetString(), StartsWith("Free on"));
    }
}

TEST_F(FoldersPage, ARefusalLeavesNothingBehindAndBringsTheProposalBack)
{
    WriteWholeFile(Path("File"), "");
    InstallFirstGeneration(Path("Taken\\"));
    Open();
    // The four folders fail for different reasons: a character the name may not have, no drive at
    // all, a program folder below a plain file, and a data folder there. In the last case the
    // program folder itself is usable, so anything made for it has to be gone again.
    ExpectRefusal(m_newProgram + '#', m_newData, "The name of the program folder");
    ExpectRefusal("", m_newData, "That drive cannot be used");
    ExpectRefusal(Path("File\\Program"), m_newData, Path("File\\Program\\\" could not be created"));
    ExpectRefusal(m_newProgram, Path("File\\Data"), Path("File\\Data\\\" could not be created"));

    // The data folder's own file is read only once the program folder is registered.
    const CString tooLong = "C:\\" + CString('g', 300) + '\\';
    // The location has 3 + 300 + 1 characters, more than the 260 of MAX_PATH.
    Store(Path("Long\\KWDD.ini"), "Locations", {{"Galleries", tooLong}});
    ExpectRefusal(m_newProgram, Path("Long"), "The name of the data folder is too long");

    // No lasting key can be made below a volatile one, which takes the place of what a refusal may
    // leave of the hand-over key.
    for (const char* blocked :
         {"Software\\Branthe\\Lorvex - Setup", "Software\\Branthe\\Kestwyn Gallery\\3.0"})
    {
        // A lasting key left here would merely be opened by RegCreateKeyExA; the disposition
        // proves that the volatile one was made.
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, blocked);
        UniqueKey key;
        DWORD disposition = 0;
        RegCreateKeyExA(HKEY_LOCAL_MACHINE, blocked, 0, nullptr, REG_OPTION_VOLATILE, KEY_READ, nullptr,
                        key.Put(), &disposition);
        ASSERT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY)) << blocked;
        ExpectRefusal(m_newProgram, m_newData, "Nothing can be saved there");
        // Otherwise the block would last into the next pass and the confirmation at the end.
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, blocked);
    }

    // The data of a first-generation gallery goes only with its own program folder.
    Enter(m_newProgram, Path("TAKEN"));
    // The folder is recognised although it is typed in capitals. Agreeing keeps it, but the page
    // stays until the matching program folder is entered as well.
    ConfirmAndAnswer("data of an earlier version");
    EXPECT_EQ(Data(), Path("TAKEN\\"));
    m_wizard->SetEdit("ed_programpath", Path("first"));
    m_wizard->Click("Ok");
    EXPECT_EQ(m_wizard->PageName(), "Selector2Page");
}

TEST_F(FoldersPage, AsksBeforeAnEarlierInstallationsFolderIsLeftUntilTheUserAgrees)
{
    InstallEarlier();
    Open();
    // Leaving the edit with Tab is enough to be asked. Declining brings the old folder back, so
    // the second pass asks afresh.
    for (const auto& [button, kept] : {std::pair(kSecond, m_oldData), {kFirst, m_newData}})
    {
        m_wizard->SetEdit("ed_datapath", m_newData);
        const WhenDialogOpens answer(Answer(kLeavesData, button));
        m_wizard->Press(VK_TAB);
        EXPECT_EQ(Data(), kept);
    }

    // No answer is waiting here, because what the user has agreed to is not asked again.
    m_wizard->Click("Ok");
    EXPECT_EQ(m_wizard->PageName(), "Selector2Page");
    // Empty because the program folder was kept; only the data folder has a predecessor.
    EXPECT_EQ(g_PreviousProgramPath, "");
    EXPECT_EQ(g_PreviousDataPath, m_oldData);
}

TEST_F(FoldersPage, AnEarlierInstallationSurvivesBackAndCancelAfterTheConfirmation)
{
    InstallEarlier();
    Open();
    m_wizard->SetEdit("ed_programpath", m_newProgram);
    ConfirmAndAnswer(kLeavesProgram, kSecond);
    EXPECT_EQ(Program(), m_oldProgram);

    ConfirmOtherProgramFolder();
    EXPECT_EQ(g_PreviousProgramPath, m_oldProgram);
    // Coming back is enough to restore the old registration and proposal, without any cancel.
    Open();
    EXPECT_EQ(Program(), m_oldProgram);
    EXPECT_EQ(RegisteredIniFolder(), m_oldProgram);

    ConfirmOtherProgramFolder();
    // The wizard is already on the next page, so the cancel has to undo what the folders page did.
    CancelWizard(*m_wizard->GetPage());
    EXPECT_EQ(RegisteredIniFolder(), m_oldProgram);
    // This is what the process will write back as it ends.
    EXPECT_EQ(Settings::GetBaseDir(), m_oldProgram);
}

TEST_F(FoldersPage, AFirstInstallationLeavesNoRegistrationBehindAfterBackOrCancel)
{
    for (const bool comesBack : {true, false})
    {
        Open();
        Enter(m_newProgram, m_newData);
        m_wizard->Click("Ok");
        // Without this, the checks for an empty registration could pass with nothing ever
        // registered.
        ASSERT_EQ(RegisteredIniFolder(), m_newProgram);
        if (comesBack)
        {
            Open();
            EXPECT_EQ(Program(), m_defaultProgram);
            EXPECT_EQ(RegisteredIniFolder(), "");
            m_wizard->Click("Cancel");
        }
        else
        {
            CancelWizard(*m_wizard->GetPage());
        }
        EXPECT_EQ(RegisteredIniFolder(), "") << comesBack;
        // Settings still loaded would be written back as the process ends, so they have to be
        // dropped along with the registration.
        EXPECT_FALSE(Settings::IsLoaded()) << comesBack;
    }
}

TEST_F(FoldersPage, AnEarlierInstallationGetsItsDataFolderBack)
{
    InstallEarlier();
    // The first pass ends without a cancel, so the old data folder has to return when the second
    // one opens the page; the second pass then checks the cancel.
    for (const bool cancels : {false, true})
    {
        Open();
        ASSERT_EQ(Data(), m_oldData);
        m_wizard->SetEdit("ed_datapath", m_newData);
        ConfirmAndAnswer(kLeavesData);
        EXPECT_EQ(Settings::GetGalleriesDir(Settings::GetDBFileName()), m_newData + "Galleries\\");
        if (cancels)
            CancelWizard(*m_wizard->GetPage());
    }
    // Mine is the earlier installation's own location. The default name Galleries here would mean
    // that the location had been derived anew instead of restored.
    EXPECT_EQ(Settings::GetGalleriesDir(Settings::GetDBFileName()), m_oldData + "Mine\\");
}

TEST_F(FoldersPage, AVersionTooOldToBeProposedKeepsItsIniFolderToo)
{
    InstallEarlier("2,0,0,0");
    // Made beforehand so that the check after Cancel can see it deleted.
    SetupKey::Create(SetupKey::kContrib);
    Open();
    m_wizard->Click("Cancel");
    EXPECT_EQ(m_wizard->PageName(), "KestwynPage");
    EXPECT_FALSE(SetupKey::Open(SetupKey::kContrib));
    EXPECT_EQ(RegisteredIniFolder(), m_oldProgram);

    Open();
    m_wizard->Click("GoBack");
    EXPECT_EQ(m_wizard->PageName(), "Selector1Page");
    CancelWizard(*m_wizard->GetPage());
    EXPECT_EQ(RegisteredIniFolder(), m_oldProgram);

    // No question comes about leaving the old folder, since its version is too old to be proposed.
    // The cancel still has to bring its registration back.
    Open();
    Enter(m_newProgram, m_newData);
    m_wizard->Click("Ok");
    EXPECT_EQ(RegisteredIniFolder(), m_newProgram);
    CancelWizard(*m_wizard->GetPage());
    EXPECT_EQ(RegisteredIniFolder(), m_oldProgram);
}

TEST_F(FoldersPage, BrowsingStartsInTheProposedFolderWithoutLeavingItBehind)
{
    // Only the parent folder exists beforehand. The picker still has to start in the proposed
    // folder below it, and after the cancel that folder must be gone.
    MakeFolders(Path("Programs"));
    Open();
    const WhenDialogOpens cancel(
        [&](DialogOperator& picker)
        {
            CString start;
            TreeOf(picker).GetSelectedPath(start);
            EXPECT_EQ(WithBackslash(start), m_defaultProgram);
            EXPECT_EQ(picker.Title(), "Choose the program folder");
            KeepScreenshot(m_wizard->GetHWnd(), "folders-page-browsing");
        });
    m_wizard->Click("bu_browse_program");
    EXPECT_EQ(Program(), m_defaultProgram);
    EXPECT_FALSE(Exists(m_defaultProgram));

    // The edits are back in their places in the tab order.
    m_wizard->Press(VK_TAB);
    EXPECT_EQ(m_wizard->GetPage()->GetFocusButton(), m_wizard->Find("ed_datapath"));
}

TEST_F(FoldersPage, ABrowsedFolderIsTakenOnlyWhenItSuits)
{
    WriteVersion(m_oldProgram, "2,50,0,0");
    InstallFirstGeneration(m_oldData);
    Open();

    Browse("bu_browse_program", m_oldProgram, "This folder holds Kestwyn 2.", kSecond);
    EXPECT_EQ(Program(), m_defaultProgram);
    Browse("bu_browse_program", m_oldProgram, "This folder holds Kestwyn 2.", kFirst);
    EXPECT_EQ(Program(), m_oldProgram);

    // An unsuitable name leaves the last choice in place, whereas declining the question about
    // earlier data brings the proposal back.
    Browse("bu_browse_data", m_newData);
    Browse("bu_browse_data", Path("a;b"), "The name of the data folder");
    EXPECT_EQ(Data(), m_newData);
    Browse("bu_browse_data", m_oldData, "data of an earlier version", kSecond);
    EXPECT_EQ(Data(), kDefaultData);
}

TEST_F(FoldersPage, AsksBeforeReplacingANewerOrTheSameVersion)
{
    // The parts are compared as whole numbers: ten is more than one, so 3.10 is newer than 3.1,
    // though as decimal fractions they would be equal. The shorter 3,1 further down counts as the
    // same version as 3.1.0.0.
    InstallEarlier("3,10,0,0");
    Open();
    ConfirmAndAnswer("Version 3.10.0.0 is installed in this folder. It is newer than version 3.1.0.0",
                     kSecond);
    EXPECT_EQ(m_wizard->PageName(), "Selector2Page");

    // An unquoted command would start "Old.exe".
    SetEnvironmentVariableA("REPORT", Path("Report.txt"));
    // Both programs are copies of the reporter, so the path at the start of the report tells which
    // of them was started.
    for (const CString& program : {m_oldProgram + "KW.exe", Path("Old.exe")})
        WriteWholeFile(program, ReadWholeFile(BesideTestProgram("Reporter.exe")));
    InstallEarlier("3,1");
    Open();
    ConfirmAndAnswer("Version 3.1 is already installed");
    EXPECT_EQ(m_wizard->PageName(), "KestwynPage");
    std::string report;
    // The product runs as a process of its own, so its report may come after the page has changed.
    EXPECT_TRUE(WaitUntil([&] { return !(report = ReadWholeFile(Path("Report.txt"))).empty(); }));
    EXPECT_THAT(report, StartsWith((m_oldProgram + "KW.exe|").GetString()));
    // Shown as the product itself decides, as the setup was.
    ASSERT_NE(GetStartupShowValue(), SW_HIDE);
    EXPECT_THAT(report, testing::EndsWith(Formatted("|%s|%d", WithoutBackslash(m_oldProgram).GetString(),
                                                    GetStartupShowValue())
                                              .GetString()));
}

// Another user may have changed what lies behind a link, as anything in a folder that an earlier version
// opened to every user; what has been given to the administrators may be started.
TEST_F(FoldersPage, ExitStartsTheInstalledProductOnlyWhenNothingInItsFolderIsLeftToOthers)
{
    InstallEarlier("3,1");
    // The link lies inside the installed folder and leads out of it; this one entry is enough to
    // keep KW.exe from being started.
    const TempFolder elsewhere;
    const UnixLink link(m_oldProgram + "PlugIns", elsewhere.Path());
    if (!link)
        GTEST_SKIP() << "Links of the system below Wine are made only there.";
    CapturedLog log;
    Open();
    ConfirmAndAnswer("Version 3.1 is already installed");
    EXPECT_EQ(m_wizard->PageName(), "KestwynPage");
    EXPECT_THAT(log.Take(), HasSubstr((m_oldProgram + "KW.exe is not started").GetString()));
}

// A second name is another user's way back into a file, and no setup makes one: the name goes, the file
// it shares stays as it was, and the folder counts as the administrators'.
TEST_F(FoldersPage, ExitRemovesASecondNameFromTheInstalledFolderBeforeStartingTheProduct)
{
    SetEnvironmentVariableA("REPORT", Path("Report.txt"));
    // Writing KW.exe also makes the program folder, which has to exist before the hard link can be
    // made in it.
    WriteWholeFile(m_oldProgram + "KW.exe", ReadWholeFile(BesideTestProgram("Reporter.exe")));
    WriteWholeFile(Path("Mine.dll"), "another user's");
    ASSERT_TRUE(CreateHardLinkA(m_oldProgram + "Helper.dll", Path("Mine.dll"), nullptr));
    InstallEarlier("3,1");
    CapturedLog log;
    Open();
    ConfirmAndAnswer("Version 3.1 is already installed");
    EXPECT_FALSE(Exists(m_oldProgram + "Helper.dll"));
    EXPECT_EQ(ReadWholeFile(Path("Mine.dll")), "another user's");
    EXPECT_THAT(log.Take(), HasSubstr((m_oldProgram + "Helper.dll is removed").GetString()));
    EXPECT_TRUE(WaitUntil([&] { return !ReadWholeFile(Path("Report.txt")).empty(); }));
}

// Its owner could lead it elsewhere at any time, and its rights would be given to what it leads to.
TEST_F(FoldersPage, ExitStartsNothingFromAnInstalledFolderThatIsItselfALink)
{
    const CString real = Path("Real Program\\");
    MakeFolders(real);
    const UnixLink link(m_oldProgram, real);
    if (!link)
        GTEST_SKIP() << "Links of the system below Wine are made only there.";
    // Installed only after the link is in place, so the registered path is the link while the
    // files lie in the real folder.
    InstallEarlier("3,1");
    CapturedLog log;
    Open();
    ConfirmAndAnswer("Version 3.1 is already installed");
    const std::string text = log.Take();
    EXPECT_THAT(text, HasSubstr((m_oldProgram + " keeps its rights: it is a link").GetString()));
    EXPECT_THAT(text, HasSubstr((m_oldProgram + "KW.exe is not started").GetString()));
}

// Every user may write the settings' "Base": only the folder that the product's key registers is the
// earlier installation, proposed, asked about, given to the administrators and started.
TEST_F(FoldersPage, OnlyTheRegisteredFolderIsTakenForTheEarlierInstallation)
{
    const CString planted = Path("Eve\\Kestwyn Netra\\");
    SetEnvironmentVariableA("REPORT", Path("Report.txt"));
    // The planted folder lacks nothing but the registration: it has the same version and a program
    // that would report its start.
    WriteVersion(planted, "3,1");
    WriteWholeFile(planted + "KW.exe", ReadWholeFile(BesideTestProgram("Reporter.exe")));
    InstallEarlier("3,1");
    Store(m_oldIni, "Locations", {{"Base", planted}});
    // The settings are read again so that they hold the planted Base before the page opens.
    Settings::InitTheSettings();
    CapturedLog log;
    Open();
    EXPECT_EQ(Program(), m_oldProgram);
    EXPECT_EQ(g_PreviousProgramPath, m_oldProgram);

    // Chosen by hand, it is asked about as any folder with a version is, but neither protected nor started.
    m_wizard->SetEdit("ed_programpath", planted);
    ConfirmAndAnswer("Version 3.1 is already installed");
    EXPECT_EQ(m_wizard->PageName(), "KestwynPage");
    const std::string text = log.Take();
    EXPECT_THAT(text,
                HasSubstr((planted + " is not taken for the installed program folder: only the registered " +
                           m_oldProgram + " is")
                              .GetString()));
    EXPECT_THAT(
        text,
        HasSubstr((planted + "KW.exe is not started: it is not the registered installation's").GetString()));
    EXPECT_THAT(text, Not(HasSubstr((planted + " and all in it").GetString())));
    EXPECT_FALSE(Exists(Path("Report.txt")));
}

} // namespace
