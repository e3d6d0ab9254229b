/*
 * Runs whole installations and checks what the steps after the copy leave behind: shortcuts, the
 * uninstall list, registry and ini settings, started programs and the removal of an earlier
 * installation. A typical test describes the setup through Offer, SetList and m_setup, puts files
 * in the way, calls Install() and then compares the folders, the registry and the log. Upgrade
 * tests call InstallPrevious first, which leaves its result in g_PreviousProgramPath for the next
 * Install(). A few tests call one step directly, and the last two need no fixture.
 */
#include "Installation.h"

#include "foundation/Paths.h"
#include "framework/Handle.h"
#include "setup/description/IniFolderRegistration.h"
#include "setup/description/SetupContext.h"
#include "setup/postcopy/ObsoleteFiles.h"
#include "setup/postcopy/PluginFolders.h"
#include "setup/postcopy/PostCopyPrograms.h"
#include "setup/postcopy/ProgramsMenuEntry.h"
#include "setup/postcopy/SetupRegistry.h"
#include "support/DialogOperator.h"
#include "support/Shortcut.h"
#include "support/UnixLink.h"

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;

namespace
{

// Builds the text that a saved list should have, one path to a line. The set sorts the paths and
// drops duplicates, so callers may name them in any order.
std::string ListOf(const std::set<CString>& paths)
{
    std::string text;
    for (const CString& path : paths)
        text += (path + "\r\n").View();
    return text;
}

// Gives an empty string when there is no item at the index, so a test can compare the result with
// a path without handling the failure.
CString PluginFolder(int index)
{
    char folder[MAX_PATH];
    return GetPluginFolder(folder, sizeof folder, index) ? folder : "";
}

class AfterTheCopy : public Installation
{
protected:
    // Reads the ini file in the current target folder. A key that is absent comes back as
    // "(none)", which the tests expect for entries that were removed or never written.
    CString Setting(const char* section, const char* key) const
    {
        return GetIniText(Target("Ambro.ini"), section, key);
    }

    // Installs into "Old\", and makes that the previous installation.
    void InstallPrevious()
    {
        // Install() writes to m_target, so the folder is exchanged before anything is offered or
        // installed, and the new target is kept to be put back below.
        const CString newTarget = std::exchange(m_target, Path("Old\\"));
        Offer("app.exe");
        Offer("Docs\\Deep\\help.txt");
        // The upgrade tests build on these two entries: one names the first again in another case
        // and blanks the second, whose group Gone then appears nowhere in the description.
        SetList("SetupMenu", "MenuEintragE",
                {"Ärger.lnk,Group,%DEST%app.exe,,,", "Old.lnk,Gone,%DEST%app.exe,,,"});
        m_setup.Set("SetupInfo", "Plugins", "y");
        ASSERT_EQ(Install(), "FinishOK");
        g_PreviousProgramPath = std::exchange(m_target, newTarget);
        // Taken after the run, so that a later test can show that an upgrade left every file and
        // its content as they were.
        m_previousFiles = ReadFileTree(Path("Old\\"));
    }

    FileTree m_previousFiles;
};

TEST_F(AfterTheCopy, ShortcutsLoadBackAndTheListNamesExactlyWhatWasMade)
{
    for (const char* name : {"app.exe", "Docs\\manual.pdf", "Scratch\\import.dat"})
        Offer(name);
    // The fields are name, group, target, arguments, folder and icon file, with an optional
    // seventh for shared. Commas separate them, so one inside the arguments is written %COMMA%:
    // a%COMMA%b loads back as a,b. The target of Missing.lnk is not installed, so no shortcut may
    // be made for it.
    SetList("SetupMenu", "MenuEintragE",
            {"%PRODUCT%.lnk,Maker\\Photos,%DEST%app.exe,a%COMMA%b,%DEST%Docs,%DEST%app.exe",
             "Manual.lnk,Maker,%DEST%Docs\\manual.pdf,,,", "Missing.lnk,Maker,%DEST%missing.pdf,,,",
             "Shared.lnk,,%DEST%app.exe,,,,shared"});
    // The tests run with %LANG% as E, so an entry under G must not be made.
    m_setup.Set("SetupMenu", "MenuEintragG0", "German.lnk,,%DEST%app.exe,,,");
    // The folder is copied and then removed again within the same run, so neither it nor
    // import.dat may appear in the uninstall list.
    m_setup.Set("CleanupDirs", "CleanupDir0", "Scratch\\");
    m_setup.Set("SetupInfo", "StartCommand", "%DEST%app.exe /first");
    m_setup.Set("SetupInfo", "UninstallCommand", "%DEST%app.exe /remove");
    m_setup.Set("SetupInfo", "Plugins", "Yes");
    // With this flag chosen, the first menu entry is made on the desktop as well as in the
    // Programs menu.
    SetupKey::Create(SetupKey::kExtra).SetFlag("Sct", SetupKey::kChosen);

    ASSERT_EQ(Install(), "FinishOK");

    // The start command is not run by the installation here: it reaches the wizard's page as an
    // argument, with %DEST% already expanded.
    EXPECT_EQ(m_wizard->GetPage()->GetArgument(), Target("app.exe /first"));
    const CString menuLink = Path("Menu\\Maker\\Photos\\Kestwyn Netra.lnk");
    const CString desktopLink = Path("Desktop\\Kestwyn Netra.lnk");
    for (const CString& link : {menuLink, desktopLink})
        EXPECT_THAT(LoadShortcut(link),
                    FieldsAre(Target("app.exe"), "a,b", Target("Docs"), Target("app.exe")));
    EXPECT_THAT(LoadShortcut(Path("Menu\\Shared.lnk")), FieldsAre(Target("app.exe"), "", "", ""));
    // The three are Kestwyn Netra.lnk, Manual.lnk and Shared.lnk. The count would show a
    // Missing.lnk or German.lnk that was made by mistake.
    EXPECT_EQ(ReadFileTree(Path("Menu\\")).size(), 3u);
    EXPECT_FALSE(Exists(Target("Scratch")));

    EXPECT_EQ(Setting("KWGallery_#_Setup", "KWUninstall"), Target("KWUninstall.ini"));
    // The comparison is exact, so it also shows what is left out: Shared.lnk, because its entry is
    // marked shared, and the cleaned up Scratch folder. Folders end with a backslash, which tells
    // them from files. A first list does not name itself, while one written over an earlier list
    // does.
    EXPECT_EQ(ReadWholeFile(Target("KWUninstall.ini")),
              ListOf({Target(), Target("app.exe"), Target("Docs\\"), Target("Docs\\manual.pdf"), desktopLink,
                      menuLink, Path("Menu\\Maker\\"), Path("Menu\\Maker\\Photos\\"),
                      Path("Menu\\Maker\\Manual.lnk")}));

    const char* const key = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kestwyn Netra";
    EXPECT_EQ(GetRegistryText(HKEY_LOCAL_MACHINE, key, "DisplayName"), "Kestwyn Netra");
    // Only the program is put in quotes; the arguments follow outside them, or Windows would look
    // for a program whose name includes /remove.
    EXPECT_EQ(GetRegistryText(HKEY_LOCAL_MACHINE, key, "UninstallString"),
              QuotePath(Target("app.exe")) + " /remove");
    EXPECT_EQ(PluginFolder(0), Target("PlugIns\\"));
}

TEST_F(AfterTheCopy, AProductOutsideTheFamilyNamesItsShortcutsAfterItsShortName)
{
    // With this short name %PRODUCT% expands to Lakeview, where other tests get Kestwyn Netra. The
    // menu and the desktop shortcut must both use it.
    g_ProductShortName = "Lakeview";
    Offer("app.exe");
    m_setup.Set("SetupMenu", "MenuEintragE0", "%PRODUCT%.lnk,Halden,%DEST%app.exe,,,");
    SetupKey::Create(SetupKey::kExtra).SetFlag("Sct", SetupKey::kChosen);

    ASSERT_EQ(Install(), "FinishOK");

    for (const char* link : {"Menu\\Halden\\Lakeview.lnk", "Desktop\\Lakeview.lnk"})
        EXPECT_EQ(LoadShortcut(Path(link)).target, Target("app.exe")) << link;
}

TEST_F(AfterTheCopy, ASecondRunKeepsTheListButForItsShortcuts)
{
    // An earlier version's shortcut in the product's group.
    const CString old = Path("Menu\\Maker\\Old.lnk");
    WriteWholeFile(old, "link");
    // Another user's entry: only a shortcut of the installation's is deleted.
    const CString elsewhere = Path("Outside\\victim.lnk");
    WriteWholeFile(elsewhere, "another user's");
    const CString list = Target("KWUninstall.ini");
    // The three lines meet three fates: C:\kept.txt is no shortcut and stays listed, the old
    // shortcut in the product's group is deleted and dropped, and the one elsewhere stays on disk
    // but leaves the list.
    WriteWholeFile(list, ListOf({"C:\\kept.txt", old, elsewhere}));
    // Older settings keep the entries in numbered keys beside a count. File#=2 covers File0 and
    // File1, and File0 is absent, so a gap must not end the reading. Dir0 has no final backslash
    // and gains one when it moves into the list as C:\Legacy\.
    WriteWholeFile(Target("Ambro.ini"),
                   ("[KWGallery_#_Setup]\r\nFile#=2\r\nFile1=C:\\legacy.txt\r\nDir#=1\r\n"
                    "Dir0=C:\\Legacy\r\nKWUninstall=" +
                    list)
                       .View());
    m_setup.Set("SetupMenu", "MenuEintragE0", "New.lnk,Maker,%DEST%app.exe,,,");

    ASSERT_EQ(Install(), "FinishOK");

    EXPECT_FALSE(Exists(old));
    EXPECT_EQ(ReadWholeFile(elsewhere), "another user's");
    // Any line of any file may stand in the list, so what lies outside is counted, not quoted.
    const std::string written = m_log.Take();
    EXPECT_THAT(written, Not(HasSubstr(elsewhere.GetString())));
    EXPECT_THAT(written, HasSubstr("1 listed paths are left: they lie outside the earlier installation"));
    // The old numbered entries are now lines of the list, the new shortcut has joined them, and
    // the list names itself because it replaces an existing one.
    EXPECT_EQ(ReadWholeFile(list),
              ListOf({"C:\\kept.txt", "C:\\legacy.txt", "C:\\Legacy\\", Path("Menu\\Maker\\New.lnk"), list}));
    // Once their paths are in the list the numbered keys must go, or the next run would take them
    // in again.
    for (const char* key : {"File#", "File1", "Dir#", "Dir0"})
        EXPECT_EQ(Setting("KWGallery_#_Setup", key), "(none)");
}

TEST_F(AfterTheCopy, SettingsGoOnlyToProductsThatAreDescribed)
{
    WriteWholeFile(Target("Ambro.ini"), "[KWLumbra_#_S]\r\nOwn=user's\r\nEmpty=\r\n");
    m_product.RegisterIniFolder(Target());
    SetList("SetupInfo", "ShortId", {"KWGallery", "NoShortId"});
    // Only the first two commas separate fields, so "%DEST%,more" is one value and KeyE ends up as
    // the target folder followed by ",more". Placeholders are expanded in the key as well, which
    // is how Key%LANG% becomes KeyE.
    SetList("SetupRegistry_KWGallery", "RegistryEintrag", {"S,Key%LANG%,%DEST%,more"});
    SetList("SetupRegistry_KWGallery", "RegistryEintragNoSFS", {"S,Plain,yes"});
    // Own already has a value and keeps it. Empty exists without a value, which counts as unset,
    // so it takes x. Plain keeps the yes from the NoSFS list.
    SetList("SetupRegistry_KWGallery", "RegistryEintragNoOverwrite", {"S,Own,x", "S,Empty,x", "S,Plain,x"});
    // NoShortId is listed as an id, but no product description stands behind it, so its section
    // must be passed over and Stray never written.
    SetList("SetupRegistry_NoShortId", "RegistryEintrag", {"S,Stray,x"});
    InstallFolders folders;
    folders.program = Target();

    WriteSetupRegistry(folders);
    for (const auto& [key, value] : {std::pair<const char*, CString>{"KeyE", Target(",more")},
                                     {"Plain", "yes"},
                                     {"Own", "user's"},
                                     {"Empty", "x"},
                                     {"Stray", "(none)"}})
        EXPECT_EQ(Setting("KWLumbra_#_S", key), value) << key;

    // While a setup archive is open the NoSFS entries are skipped, so the second call must leave
    // Plain at yes instead of writing "changed".
    g_SetupArchive = std::make_unique<KWArc>(Path("").GetString(), "");
    SetList("SetupRegistry_KWGallery", "RegistryEintragNoSFS", {"S,Plain,changed"});
    WriteSetupRegistry(folders);
    EXPECT_EQ(Setting("KWLumbra_#_S", "Plain"), "yes");
}

TEST_F(AfterTheCopy, AnEntryAmongInstalledProgramsThatCannotBeMadeLeavesALine)
{
    // A volatile key takes no lasting subkeys.
    const CString uninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
    UniqueKey volatileKey;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, uninstallKey, 0, nullptr, REG_OPTION_VOLATILE, KEY_WRITE,
                              nullptr, volatileKey.Put(), nullptr),
              ERROR_SUCCESS);

    ASSERT_EQ(Install(), "FinishOK");

    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, uninstallKey + "\\Kestwyn Netra"));
    // Error 1021 is ERROR_CHILD_MUST_BE_VOLATILE. The failure only leaves a line: the step goes on
    // to its final message and the installation still finishes.
    EXPECT_TRUE(HoldsInOrder(m_log.Take(), {"CopyFiles Uninstall Info",
                                            "IGNORED: RegCreateKeyExA " + uninstallKey +
                                                "\\Kestwyn Netra failed with 1021 "
                                                "(src/setup/postcopy/PostCopySequence.cpp, line ",
                                            "UninstallInfo written"}));
}

TEST_F(AfterTheCopy, OtherComponentsArePointedAtTheirSettings)
{
    g_ProductStore.Init("Branthe", "Another", "1.0", "Another", nullptr);
    SetList("SetupInfo", "ProductToRegister", {"Unread", "KWGallery", "NoShortId"});
    SetList("SetupInfo", "PathToRegister", {"C:\\Unread\\", "%DEST%Part\\", "C:\\Stray\\"});
    ASSERT_EQ(Install(), "FinishOK");
    EXPECT_EQ(GetRegistryText(HKEY_LOCAL_MACHINE, CString(ProductDescription::kRegistryKey) + "\\IniFilePath",
                              nullptr),
              Target("Part\\"));
}

// It runs after a test that left the ini store on the gallery, and must not find it so.
TEST_F(AfterTheCopy, AComponentThatTheProductDescriptionDoesNotNameIsLeftAlone)
{
    SetList("SetupInfo", "ProductToRegister", {"Unread"});
    SetList("SetupInfo", "PathToRegister", {"C:\\Unread\\"});
    ASSERT_EQ(Install(), "FinishOK");
    int isRegistered = 0;
    // The status shows that the store was never opened for a product: an unknown component is
    // skipped before the store is touched, so nothing is registered for it.
    EXPECT_EQ(g_IniStore.HasIniFilePath(&isRegistered), KWRegistry::kNotInitialized);
}

TEST_F(AfterTheCopy, ServersAndProgramsRunInTheirOrderAndFolders)
{
    // This server loads, but its registration answers 0x80070005, access denied. That is logged
    // and does not stop the servers after it.
    Offer("server.dll", ReadWholeFile(BesideTestProgram("RefusingServer.dll")));
    // 259 is also STILL_ACTIVE, the code Windows reports for a process that has not ended. Waiting
    // by exit code alone would never finish, yet the log must say that Run1 ended. The output name
    // is relative, so the file also shows which folder the program ran in.
    Offer("run.bat", "@echo %1> run.txt\r\n@exit 259\r\n");
    Offer("Service\\start.bat", "@echo on> service.txt\r\n");
    WriteWholeFile(Path("New.exe"), ReadWholeFile("C:\\windows\\system32\\hostname.exe"));
    m_setup.Set("SetupInfo", "Svr0_NT", "*");
    // Svr1 has one value for each Windows family. The log must show server.dll, the one under _NT,
    // and old.dll does not exist.
    m_setup.Set("SetupInfo", "Svr1_98", "old.dll");
    m_setup.Set("SetupInfo", "Svr1_NT", "server.dll");
    // A server that cannot be loaded brings up a dialog and ends the series: Svr3 names a library
    // that is there, yet it must not appear in the log.
    m_setup.Set("SetupInfo", "Svr2", "missing.dll");
    m_setup.Set("SetupInfo", "Svr3", "server.dll");
    SetList("SetupInfo", "Run", {"missing.exe", "%DEST%run.bat %LANG%"});
    SetList("SetupInfo", "ServiceOn", {"%DEST%POSTCOPYTESTS.exe", "%DEST%Service\\start.bat"});
    // A program that cannot be started does not fail the run. With no previous installation to
    // keep, cleaning up follows as usual and no ImportFailed setting is left.
    SetList("SetupInfo", "RunConfirmedFinish", {"missing.exe"});
    const CString currentFolder = GetCurrentFolder();
    // The dialog opens inside Install(), which does not return until it is answered, so the answer
    // has to be in place before the call.
    const WhenDialogOpens answer(
        [](DialogOperator& user)
        {
            EXPECT_EQ(user.Text(0xFFFF), "Couldn't install COM server missing.dll, can't load library");
            user.Click(IDOK);
        });

    ASSERT_EQ(Install(), "FinishOK");

    const std::string log = m_log.Take();
    EXPECT_TRUE(
        HoldsInOrder(log, {"UninstallInfo written", "Executing Svr1_NT server.dll", "failed with 0x80070005",
                           "Installing failed Run0", "Started Run1 " + QuotePath(Target("run.bat")) + " E",
                           "Ended Run1", "Skipping ServiceOn0", "Started ServiceOn1", "Ended ServiceOn1",
                           "Installing failed RunConfirmedFinish0", "Files and Dirs removed"}));
    EXPECT_THAT(log, Not(HasSubstr("Svr3")));
    EXPECT_THAT(log, Not(HasSubstr("IGNORED")));
    // The E is %LANG% passed on as the argument. The file lies in the program folder and
    // service.txt in Service\, so each program ran in the folder it lies in.
    EXPECT_EQ(ReadWholeFile(Target("run.txt")), "E\r\n");
    EXPECT_TRUE(Exists(Target("Service\\service.txt")));
    EXPECT_EQ(Setting("KWGallery_#_Setup", "ImportFailed"), "(none)");
    // Starting programs in their own folders must not leave the setup's current folder changed.
    EXPECT_EQ(GetCurrentFolder(), currentFolder);
}

TEST_F(AfterTheCopy, AProgramToRunIsWrittenEvenWithTheShippedSizeAndTime)
{
    Offer("run.bat", "@echo ran> run.txt\r\n");
    m_setup.Set("SetupInfo", "Run0", "run.bat");
    // "bad" and "ran" have the same length, so with the time set below the two files differ in
    // content alone. A copy that skips files of equal size and time would keep this one and then
    // run it.
    WriteWholeFile(Target("run.bat"), "@echo bad> run.txt\r\n");
    SetModificationTime(Target("run.bat"), GetModificationTime(g_SourceFolder + "run.bat"));

    ASSERT_EQ(Install(), "FinishOK");

    EXPECT_EQ(ReadWholeFile(Target("run.txt")), "ran\r\n");
}

// An upgrade over an installation that every user could write: what the programs call may be theirs too.
TEST_F(AfterTheCopy, AnUpgradeOverTheOldRightsWritesEveryFileWhateverItsSizeAndTime)
{
    Offer("run.bat", "@call helper.bat\r\n");
    Offer("helper.bat", "@echo ran> run.txt\r\n");
    m_setup.Set("SetupInfo", "Run0", "run.bat");
    // The description names only run.bat as a program, so the rule for programs to run does not
    // cover helper.bat. It is replaced only because g_ProgramFolderWasOpen makes the copy write
    // every file.
    WriteWholeFile(Target("helper.bat"), "@echo bad> run.txt\r\n");
    SetModificationTime(Target("helper.bat"), GetModificationTime(g_SourceFolder + "helper.bat"));
    g_ProgramFolderWasOpen = true;

    ASSERT_EQ(Install(), "FinishOK");

    EXPECT_EQ(ReadWholeFile(Target("run.txt")), "ran\r\n");
    EXPECT_THAT(m_log.Take(), HasSubstr("Every file is written anew"));
}

// A library that another user put beside a program, while they could write the program folder, is loaded
// with it before the system's: it is taken out before anything there runs, and what the installation has
// or lists stays, as do the settings and the data folder.
TEST_F(AfterTheCopy, AnUpgradeOverTheOldRightsSetsAsideWhatItNeitherHasNorLists)
{
    // The batch file records whether version.dll was still beside it when it ran. "clean" in
    // ran.txt therefore proves the order: setting aside comes before the first program.
    Offer("run.bat", "@if exist version.dll (echo planted> ran.txt) else (echo clean> ran.txt)\r\n");
    Offer("Tools\\tool.exe");
    m_setup.Set("SetupInfo", "Run0", "run.bat");
    // The data folder lies inside the program folder here, so it has to be spared although neither
    // the description nor the list names its files.
    m_locations.dataRoot = Target("Data\\");
    // No file is offered for PlugIns; it counts as part of the installation only because the
    // description makes the folder.
    m_setup.Set("SetupMakeDirs", "MakeDir0", "%DEST%PlugIns\\");
    MakeFolders(Target("PlugIns\\"));
    // Each path is spared for its own reason: the first two are in the list written below, the
    // third lies in the data folder, and the last is the settings file. All hold ini text, since
    // the installation adds its own sections to Ambro.ini and the check can then ask for one key
    // everywhere.
    const std::set<CString> stays = {Target("old.dll"), Target("Kept\\old.txt"), Target("Data\\album.jpg"),
                                     Target("Ambro.ini")};
    for (const CString& path : stays)
        WriteWholeFile(path, "[Mine]\r\nkey=value\r\n");
    WriteWholeFile(Target("KWUninstall.ini"), ListOf({Target("old.dll"), Target("Kept\\old.txt")}));
    // A file, one in a folder of the installation, and a folder of its own, taken out whole.
    const CString planted[] = {"version.dll", "Tools\\helper.dll", "Extra\\"};
    for (const CString& path : planted)
        WriteWholeFile(Target("Extra\\") == Target(path) ? Target("Extra\\Deep\\hook.dll") : Target(path),
                       "another user's");
    WriteWholeFile(Path("Outside\\victim"), "another user's");
    // The link is in neither the description nor the list. Whatever is done with it, what it
    // points to must stay where it is.
    const UnixLink link(Target("Linked"), Path("Outside"));
    // The handle does not share deletion, so Windows refuses to move the file while it is open.
    // Such a file stays, the log says so, and the installation goes on.
    const UniqueHandle busy(CreateFileA(Target("busy.dll"), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    g_ProgramFolderWasOpen = true;

    ASSERT_EQ(Install(), "FinishOK");

    EXPECT_EQ(ReadWholeFile(Target("ran.txt")), "clean\r\n");
    const std::string log = m_log.Take();
    for (const CString& path : planted)
    {
        EXPECT_FALSE(Exists(Target(path))) << path.View();
        // A path keeps its subfolders below Set aside\, so Tools\helper.dll goes to Set
        // aside\Tools\helper.dll. The log names folders without the final backslash.
        const CString aside = Target("Set aside\\") + path;
        EXPECT_THAT(log,
                    HasSubstr((Target(path) + " is set aside in " + WithoutBackslash(aside)).GetString()));
    }
    EXPECT_EQ(ReadWholeFile(Target("Set aside\\version.dll")), "another user's");
    EXPECT_EQ(ReadWholeFile(Target("Set aside\\Extra\\Deep\\hook.dll")), "another user's");
    for (const CString& path : stays)
        EXPECT_EQ(GetIniText(path, "Mine", "key"), "value") << path.View();
    EXPECT_TRUE(Exists(Target("Tools\\tool.exe")));
    EXPECT_TRUE(Exists(Target("PlugIns")));
    EXPECT_EQ(ReadWholeFile(Path("Outside\\victim")), "another user's");
    EXPECT_THAT(log, HasSubstr((Target("busy.dll") + " stays: it could not be set aside").GetString()));
}

TEST_F(AfterTheCopy, AnUpgradeIntoAnotherFolderRemovesWhatIsObsolete)
{
    InstallPrevious();
    // The list does not name this file, so it stays and keeps Docs with it, while Docs\Deep
    // becomes empty and goes.
    WriteWholeFile(Path("Old\\Docs\\notes.txt"), "the user's");
    WriteWholeFile(Path("Old\\Legacy\\file"), "");
    // Entries in the numbered keys of the older settings count for the removal as well. File0 is
    // absent although the count is 2, and Dir0 has no final backslash; both must still work.
    for (const auto& [key, value] : {std::pair<const char*, CString>{"File#", "2"},
                                     {"File1", Path("Old\\Legacy\\file")},
                                     {"Dir#", "1"},
                                     {"Dir0", Path("Old\\Legacy")}})
        WritePrivateProfileStringA("KWGallery_#_Setup", key, value, Path("Old\\Ambro.ini"));
    // Windows takes both spellings for the same shortcut. A comparison that minded case, umlaut
    // included, would see the earlier one as obsolete and delete the shortcut just made. The empty
    // second entry replaces the Old.lnk that InstallPrevious described.
    SetList("SetupMenu", "MenuEintragE", {"äRGER.lnk,GROUP,%DEST%app.exe,,,", ""});

    ASSERT_EQ(Install(), "FinishOK");

    // The whole tree is compared, so the earlier settings file and uninstall list must be gone
    // too.
    EXPECT_EQ(ReadFileTree(Path("Old\\")), (FileTree{{"Docs\\notes.txt", "the user's"}}));
    for (const char* folder : {"Old\\Docs\\Deep", "Old\\Legacy"})
        EXPECT_FALSE(Exists(Path(folder))) << folder;
    // A group that the description no longer names cannot be told from another vendor's.
    EXPECT_TRUE(Exists(Path("Menu\\Gone\\Old.lnk")));
    EXPECT_THAT(LoadShortcut(Path("Menu\\Group\\Ärger.lnk")), FieldsAre(Target("app.exe"), "", "", ""));
    EXPECT_EQ(PluginFolder(0), Target("PlugIns\\"));
    // The path is emptied once the removal is done, so nothing later takes the removed folder for
    // a previous installation.
    EXPECT_TRUE(g_PreviousProgramPath.IsEmpty());
}

// Every user may write the settings' older uninstall entries: another vendor's shortcuts, in the
// Programs menu and on the desktop, and their group are neither deleted nor listed as the product's,
// whatever their case, and the log counts them. The product's own group and desktop shortcut go.
TEST_F(AfterTheCopy, ASecondRunLeavesOtherVendorsShortcutsThatTheSettingsName)
{
    // The third has the name of the product's own shortcut but lies in another group, and the
    // fourth has the name of a described one but lies directly in the Programs menu. A name alone
    // must not make a shortcut the product's.
    const CString others[] = {Path("Menu\\Vendor\\Tool.lnk"), Path("Desktop\\Vendor.lnk"),
                              Path("Menu\\Vendor\\Kestwyn Netra.LNK"), Path("Menu\\New.lnk")};
    for (const CString& path : others)
        WriteWholeFile(path, "another vendor's");
    const CString own[] = {Path("Menu\\Maker\\Old.lnk"), Path("Menu\\Maker\\Photos\\Old.lnk"),
                           Path("Desktop\\Kestwyn Netra.lnk")};
    for (const CString& path : own)
        WriteWholeFile(path, "an earlier version's");
    WriteWholeFile(
        Target("Ambro.ini"),
        ("[KWGallery_#_Setup]\r\nFile#=7\r\nFile0=" + others[0] + "\r\nFile1=" + others[1] +
         "\r\nFile2=" + others[2] + "\r\nFile3=" + others[3] + "\r\nFile4=" + own[0] + "\r\nFile5=" + own[1] +
         "\r\nFile6=" + own[2] + "\r\nDir#=3\r\nDir0=" + Path("Menu\\Vendor") +
         "\r\nDir1=" + Path("Menu\\Maker\\Photos") + "\r\nDir2=" + Path("Menu\\Maker"))
            .View());
    // The second entry is marked shared and names the other vendor's group. That must not make the
    // group the product's own, or Tool.lnk would be deleted.
    SetList("SetupMenu", "MenuEintragE",
            {"%PRODUCT%.lnk,Maker\\Photos,%DEST%app.exe,,,", "Shared.lnk,Vendor,%DEST%app.exe,,,,shared"});
    m_setup.Set("SetupMenu", "MenuEintragG0", "New.lnk,Maker,%DEST%app.exe,,,");

    ASSERT_EQ(Install(), "FinishOK");

    for (const CString& path : others)
        EXPECT_EQ(ReadWholeFile(path), "another vendor's") << path.View();
    for (const CString& path : own)
        EXPECT_FALSE(Exists(path)) << path.View();
    const std::string list = ReadWholeFile(Target("KWUninstall.ini"));
    EXPECT_THAT(list, Not(HasSubstr(Path("Menu\\Vendor").GetString())));
    EXPECT_THAT(list, Not(HasSubstr(Path("Menu\\New.lnk").GetString())));
    // Both Maker folders were among the old entries. Photos is listed again because the new
    // shortcut is made in it.
    EXPECT_THAT(list, HasSubstr(Path("Menu\\Maker\\Photos\\").GetString()));
    const std::string log = m_log.Take();
    // Five is the four shortcuts and the folder Menu\Vendor from Dir0.
    EXPECT_THAT(log, HasSubstr("5 listed paths are left: they lie outside the earlier installation"));
    for (const CString& path : others)
        EXPECT_THAT(log, Not(HasSubstr(path.GetString())));
    EXPECT_THAT(log, Not(HasSubstr((Path("Menu\\Vendor\\") + " is left").GetString())));
}

// Whatever cannot be deleted or made after the copy leaves a line, and the installation goes on. A
// folder that keeps what could not be deleted stays without one.
TEST_F(AfterTheCopy, WhatCannotBeDeletedOrMadeAfterTheCopyLeavesALine)
{
    InstallPrevious();
    // The handle shares nothing, so deleting the file fails with 32, a sharing violation, for as
    // long as the returned handle lives. Both handles are kept in variables for that reason.
    const auto holdOpen = [](const CString& file)
    { return UniqueHandle(CreateFileA(file, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)); };
    const CString obsolete = Path("Old\\Docs\\Deep\\help.txt");
    const UniqueHandle obsoleteInUse = holdOpen(obsolete);
    // The desktop shortcut of the description's first entry, of an earlier run.
    const CString oldShortcut = Path("Desktop\\New.lnk");
    WriteWholeFile(oldShortcut, "link");
    const UniqueHandle shortcutInUse = holdOpen(oldShortcut);
    // Only a listed shortcut is a candidate for deletion; without this line the run would not try
    // it and the expected log line would be absent.
    WriteWholeFile(Target("KWUninstall.ini"), ListOf({oldShortcut}));
    // No folder can be made where a file has its name, so the group fails first and then the
    // shortcut meant for it. Both leave a line.
    WriteWholeFile(Path("Menu\\Blocked"), "a file where the group would be");
    SetList("SetupMenu", "MenuEintragE", {"New.lnk,Blocked,%DEST%app.exe,,,"});
    // A volatile key takes no lasting subkeys, so the plug-in list takes no new item.
    const CString pluginList = CString(ProductDescription::kRegistryKey) + "\\Plugins";
    // InstallPrevious has already made this key. RegCreateKeyExA would only open an existing one
    // and ignore the volatile option, so it has to be deleted first.
    ASSERT_EQ(RegDeleteTreeA(HKEY_LOCAL_MACHINE, pluginList), ERROR_SUCCESS);
    UniqueKey volatileKey;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, pluginList, 0, nullptr, REG_OPTION_VOLATILE, KEY_WRITE,
                              nullptr, volatileKey.Put(), nullptr),
              ERROR_SUCCESS);

    ASSERT_EQ(Install(), "FinishOK");

    const std::string log = m_log.Take();
    // The texts stop before the line number in the source file, so that edits to those files do
    // not break the test.
    for (const CString& line : {"IGNORED: DeleteInFolder " + oldShortcut +
                                    " failed with 32 (src/setup/postcopy/PostCopySequence.cpp, line ",
                                "IGNORED: MakeDirPath " + Path("Menu\\Blocked\\") + " failed with ",
                                CString("IGNORED: SaveLink New.lnk failed with "),
                                "IGNORED: ListAddString " + Target("PlugIns\\") +
                                    " failed with -5 (src/setup/postcopy/PluginFolders.cpp",
                                "IGNORED: DeleteInFolder " + obsolete +
                                    " failed with 32 (src/setup/postcopy/InstallationPlaces.cpp, line "})
        EXPECT_THAT(log, HasSubstr(line.GetString()));
    EXPECT_THAT(log, Not(HasSubstr("RemoveDirectoryA")));
    EXPECT_TRUE(Exists(obsolete));
}

TEST_F(AfterTheCopy, AnUpgradeRemovesNothingOutsideThePreviousInstallation)
{
    InstallPrevious();
    // What another user may have added to the previous installation's list and settings.
    const CString others[] = {Path("Old\\..\\Outside\\victim"), Path("Old Two\\victim"), Path("Old2\\"),
                              Path("Desktop\\notes.txt"), Path("Outside\\victim.lnk")};
    for (const CString& path : others)
    {
        if (path.View().ends_with('\\'))
            MakeFolders(path);
        else
            WriteWholeFile(path, "another user's");
    }
    const CString list = Path("Old\\KWUninstall.ini");
    WriteWholeFile(list, ReadWholeFile(list) + ListOf({others[0], others[1], others[2], others[3]}));
    // The fifth path goes in through the older settings instead of the list, so both sources are
    // checked against the same limits.
    WritePrivateProfileStringA("KWGallery_#_Setup", "File#", "1", Path("Old\\Ambro.ini"));
    WritePrivateProfileStringA("KWGallery_#_Setup", "File0", others[4], Path("Old\\Ambro.ini"));
    // A data folder's ini file that names a location elsewhere, such as Log=C:\Windows\System32\.
    m_locations.log = Path("Outside\\");

    ASSERT_EQ(Install(), "FinishOK");

    EXPECT_FALSE(Exists(Path("Old\\app.exe")));
    const std::string log = m_log.Take();
    for (const CString& path : others)
    {
        EXPECT_TRUE(Exists(path)) << path.View();
        EXPECT_THAT(log, Not(HasSubstr(path.GetString()))) << "The log, which every user reads, names it.";
    }
    // Five is the four added lines of the list and File0 together; the log gives their number
    // without quoting them.
    EXPECT_THAT(log, HasSubstr("5 listed paths are left: they lie outside the earlier installation"));
}

// The settings may name any file as the earlier list, an administrator's own among them; its lines would
// end up in the log, which every user reads.
TEST_F(AfterTheCopy, AnUpgradeReadsTheEarlierListOnlyInThePreviousInstallation)
{
    InstallPrevious();
    // This file lies inside the previous installation, where a listed file may be removed. That it
    // survives shows that the list elsewhere was not used at all, and not just filtered line by
    // line.
    WriteWholeFile(Path("Old\\kept.txt"), "the user's");
    const CString secret = Path("Admin\\private.txt");
    WriteWholeFile(secret, ListOf({"mail password = hunter2", Path("Old\\kept.txt")}));
    WritePrivateProfileStringA("KWGallery_#_Setup", "KWUninstall", secret, Path("Old\\Ambro.ini"));

    ASSERT_EQ(Install(), "FinishOK");

    EXPECT_EQ(ReadWholeFile(Path("Old\\kept.txt")), "the user's");
    EXPECT_TRUE(Exists(secret));
    const std::string log = m_log.Take();
    EXPECT_THAT(log, Not(HasSubstr("hunter2")));
    EXPECT_THAT(
        log, HasSubstr("The earlier uninstall list is not read: it lies outside the earlier program folder"));
}

TEST_F(AfterTheCopy, AnUpgradeRemovesNothingBehindALinkInThePreviousInstallation)
{
    InstallPrevious();
    WriteWholeFile(Path("Outside\\victim"), "another user's");
    MakeFolders(Path("Outside\\folder\\"));
    // By its text, a path through the link lies inside Old\; only following the link shows that it
    // ends in Outside.
    const UnixLink link(Path("Old\\Docs\\link"), Path("Outside"));
    if (!link)
        GTEST_SKIP() << "Links of the system below Wine are made only there.";
    const CString list = Path("Old\\KWUninstall.ini");
    WriteWholeFile(list, ReadWholeFile(list) +
                             ListOf({Path("Old\\Docs\\link\\victim"), Path("Old\\Docs\\link\\folder\\")}));

    ASSERT_EQ(Install(), "FinishOK");

    // The ordinary files are gone, so the removal did run and passed over only what lies behind
    // the link.
    EXPECT_FALSE(Exists(Path("Old\\app.exe")));
    EXPECT_EQ(ReadWholeFile(Path("Outside\\victim")), "another user's");
    EXPECT_TRUE(Exists(Path("Outside\\folder")));
    EXPECT_THAT(m_log.Take(), HasSubstr((Path("Old\\Docs\\link\\victim") + " is left").GetString()));
}

TEST_F(AfterTheCopy, OnlyTheProgramFoldersOwnUninstallListIsReadAndWritten)
{
    const CString elsewhere = Path("Startup\\list.bat");
    WriteWholeFile(elsewhere, ListOf({Path("Outside\\victim")}));
    // WritePrivateProfileStringA creates a missing file but not a missing folder, so the target
    // has to be there first.
    MakeFolders(Target());
    WritePrivateProfileStringA("KWGallery_#_Setup", "KWUninstall", elsewhere, Target("Ambro.ini"));
    Offer("app.exe");

    ASSERT_EQ(Install(), "FinishOK");

    // The file is not written to, its lines do not reach the new list, and the setting is turned
    // back to the list in the program folder.
    EXPECT_EQ(ReadWholeFile(elsewhere), ListOf({Path("Outside\\victim")}));
    EXPECT_EQ(Setting("KWGallery_#_Setup", "KWUninstall"), Target("KWUninstall.ini"));
    const std::string list = ReadWholeFile(Target("KWUninstall.ini"));
    EXPECT_THAT(list, HasSubstr(Target("app.exe\r\n").GetString()));
    EXPECT_THAT(list, Not(HasSubstr("victim")));
    EXPECT_THAT(m_log.Take(),
                HasSubstr((elsewhere + " is left: it is not the program folder's").GetString()));
}

TEST_F(AfterTheCopy, AnUpgradeSparesSharedFilesThatItDidNotHaveToWrite)
{
    Offer("same.dll");
    // Both installations name this file outside their program folders. The second finds it
    // unchanged and need not write it, yet it must still count as installed, or removing the
    // earlier installation would take it away.
    m_setup.Set("SetupFiles", "File0", "same.dll,..\\Shared\\same.dll");
    Offer("user.cfg");
    m_setup.Set("SetupFiles", "File1", "user.cfg,..\\Shared\\user.cfg");
    m_setup.Set("NoOverwriteFile", "File0", "%DEST%..\\Shared\\user.cfg");
    InstallPrevious();
    // The user's version differs from the offered one. NoOverwriteFile keeps the second run from
    // writing it, and the earlier list must not lead to its deletion either.
    WriteWholeFile(Path("Shared\\user.cfg"), "the user's");

    ASSERT_EQ(Install(), "FinishOK");

    EXPECT_FALSE(Exists(Path("Old\\app.exe")));
    EXPECT_EQ(ReadFileTree(Path("Shared\\")),
              (FileTree{{"same.dll", "content"}, {"user.cfg", "the user's"}}));
}

TEST_F(AfterTheCopy, ThePreviousInstallationStaysWhenTheImportCannotBeStarted)
{
    InstallPrevious();
    // Set only after InstallPrevious, so that the import belongs to the upgrade alone. When it
    // cannot be started, its data may still be needed from Old\, so the run finishes without
    // removing anything there.
    m_setup.Set("SetupInfo", "RunConfirmedFinish0", "missing.exe");
    EXPECT_EQ(Install(), "FinishOK");
    EXPECT_EQ(ReadFileTree(Path("Old\\")), m_previousFiles);
}

TEST_F(AfterTheCopy, ThePreviousInstallationStaysAfterAnUnconfirmedImport)
{
    InstallPrevious();
    // The program starts and ends, but exit code 3 confirms no success, so the setup asks the
    // user. The button clicked below ends it on KestwynPage instead of FinishOK.
    m_setup.Set("SetupInfo", "RunConfirmedFinish0", "cmd /c exit 3");
    constexpr int kExitButton = 2;
    const WhenDialogOpens answer([](DialogOperator& user) { user.Click(kExitButton); });

    // The setup does not install it, so it may be another user's; it is loaded without running it.
    WriteWholeFile(Target("Morvix.dll"), ReadWholeFile(BesideTestProgram("MarkingLibrary.dll")));
    EXPECT_EQ(Install(), "KestwynPage");
    // The library would leave this file if its code ran. The log below says that loading
    // succeeded, so it was loaded without being run.
    EXPECT_FALSE(Exists(Target("Morvix.dll.ran")));

    // The settings are the previous installation's again, and loading them adds to their file.
    EXPECT_EQ(GetIniText(Path("Old\\Ambro.ini"), "KWGallery_#_Setup", "KWUninstall"),
              Path("Old\\KWUninstall.ini"));
    // The settings file is left out because it may have grown. The superset check allows new files
    // but none that is missing or changed.
    m_previousFiles.erase("Ambro.ini");
    EXPECT_THAT(ReadFileTree(Path("Old\\")), testing::IsSupersetOf(m_previousFiles));
    EXPECT_TRUE(HoldsInOrder(
        m_log.Take(), {"exit code 0x3", "without success confirmation", "Loading Morvix.DLL succeded"}));
}

TEST_F(AfterTheCopy, AListThatCannotBeSavedEndsTheSetupAndKeepsThePreviousInstallation)
{
    InstallPrevious();
    // A folder in the place of the list file makes every attempt to save it fail.
    MakeFolders(Target("KWUninstall.ini"));
    Offer("run.bat", "@echo ran> run.txt\r\n");
    m_setup.Set("SetupInfo", "Run0", "%DEST%run.bat");
    CString message;
    {
        // The braces end the wait for the message box before its text is read.
        const WhenMessageBoxOpens answer(message, "uninstall-list-not-saved");
        ASSERT_EQ(Install(), "KestwynPage");
    }
    const CString place = Target("KWUninstall.ini:\n");
    EXPECT_THAT(message.GetString(), HasSubstr(("No list for Kestwyn Netra in\n" + place).GetString()));
    EXPECT_THAT(m_log.Take(), HasSubstr("UninstallInfo falied to write!!"));

    // Nothing more is registered or run, and the settings are the previous installation's again.
    for (int index = 0; index < 3; ++index)
        EXPECT_NE(PluginFolder(index), Target("PlugIns\\"));
    // The program was copied and described as Run0, so the absence of its output shows that a
    // failed list stops the sequence before programs are run.
    EXPECT_FALSE(Exists(Target("run.txt")));
    EXPECT_EQ(GetRegistryText(HKEY_LOCAL_MACHINE, CString(ProductDescription::kRegistryKey) + "\\IniFilePath",
                              nullptr),
              Path("Old\\"));
    m_previousFiles.erase("Ambro.ini");
    EXPECT_THAT(ReadFileTree(Path("Old\\")), testing::IsSupersetOf(m_previousFiles));
}

// A new list would no longer name the files of the one that another program holds open.
TEST_F(AfterTheCopy, AListThatCannotBeReadIsKeptAndEndsTheSetup)
{
    const CString list = Target("KWUninstall.ini");
    WriteWholeFile(list, ListOf({"C:\\earlier.txt"}));
    Offer("app.exe");
    // The handle shares deletion but not reading. Loading fails with 32, while replacing the file
    // might still succeed, so the old lines survive only if the failed read stops the saving.
    UniqueHandle held(CreateFileA(list, GENERIC_READ, FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);
    CString message;
    {
        const WhenMessageBoxOpens answer(message, "uninstall-list-not-saved");
        ASSERT_EQ(Install(), "KestwynPage");
    }
    // The test could not read the file itself while this handle is open.
    held.Reset();
    EXPECT_EQ(ReadWholeFile(list), ListOf({"C:\\earlier.txt"}));
    EXPECT_THAT(message.GetString(), HasSubstr(Target("KWUninstall.ini:\n").GetString()));
    EXPECT_THAT(m_log.Take(), HasSubstr((list + " is kept: it cannot be read (error 32)").GetString()));
}

// Its files stay installed, so the product goes on finding its settings.
TEST_F(AfterTheCopy, AFirstInstallationWhoseListCannotBeSavedKeepsItsSettingsFolder)
{
    ASSERT_TRUE(RegisterIniFolder(Target()));
    MakeFolders(Target("KWUninstall.ini"));
    Offer("app.exe");
    CString message;
    {
        const WhenMessageBoxOpens answer(message, "uninstall-list-not-saved");
        ASSERT_EQ(Install(), "KestwynPage");
    }
    EXPECT_TRUE(Exists(Target("app.exe")));
    // There is no previous installation to return to here, so the registered folder stays where it
    // is, unlike after a failed upgrade.
    EXPECT_EQ(GetRegistryText(HKEY_LOCAL_MACHINE, CString(ProductDescription::kRegistryKey) + "\\IniFilePath",
                              nullptr),
              Target());
}

TEST_F(AfterTheCopy, ThePreviousInstallationStaysWithoutANewListOrUnderAnotherSpelling)
{
    InstallPrevious();
    MakeFolders(Target());
    ASSERT_EQ(g_ProductStore.SetIniFilePath(Target()), KWRegistry::kOk);
    InstallFolders folders;
    folders.program = Target();
    // The step is called directly with a target that has no list yet. Without one nothing can be
    // told to be obsolete, so nothing may be removed.
    RemoveObsoleteFiles(Path("Old\\"), folders);
    EXPECT_EQ(ReadFileTree(Path("Old\\")), m_previousFiles);

    // With this empty list, everything would be obsolete.
    WriteWholeFile(Path("List.txt"), "");
    ASSERT_EQ(g_ProductStore.WriteIniString("Setup", "KWUninstall", Path("List.txt")), KWRegistry::kOk);
    // All three name the previous folder itself: in another case, by way of "..", and with the
    // prefix for long paths. If one were taken for a different folder, the installation would
    // delete its own files.
    for (const CString& spelling : {Path("OLD\\"), Path("Menu\\..\\Old\\"), "\\\\?\\" + Path("Old\\")})
    {
        folders.program = spelling;
        RemoveObsoleteFiles(Path("Old\\"), folders);
    }
    EXPECT_EQ(ReadFileTree(Path("Old\\")), m_previousFiles);
}

// What every user may write is never run; a data folder that is, or holds, the program folder has its
// rights. (Other users' rights on the folders above are tested as descriptors, which Wine does not keep.)
TEST(RunningPrograms, NothingIsRunFromWhereOthersMayWrite)
{
    const TempFolder folder;
    struct Case
    {
        const char* program;
        const char* programFolder;
        const char* dataRoot;
        bool mayRun;
    };
    const Case cases[] = {
        {"Program\\run.exe", "Program\\", "Data\\", true},
        {"run.exe", "Program\\", "Data\\", true}, // a name alone is taken in the program folder
        {"Data\\run.exe", "Program\\", "Data\\", false},
        {"Data\\Deep\\run.exe", "Program\\", "Data\\", false},
        {"Program\\Data\\run.exe", "Program\\", "Program\\Data\\", false},
        {"Program\\run.exe", "Program\\", "Program\\", true},
        {"Program\\run.exe", "Program\\", "", true},
        {"Program\\Missing\\run.exe", "Program\\", "Data\\", false}, // rights that cannot be read
    };
    for (const char* made : {"Program\\Data\\Deep\\", "Data\\Deep\\"})
        MakeFolders(folder.Path(made));
    for (const Case& test : cases)
    {
        InstallFolders folders;
        folders.program = folder.Path(test.programFolder);
        // An empty data root has to stay empty, since joined to the temporary folder it would name
        // that folder, which holds Program\.
        folders.dataRoot = *test.dataRoot ? folder.Path(test.dataRoot) : CString();
        // A name without a backslash is passed on as it stands, because that case tests how a bare
        // name is placed; the others become full paths.
        const CString program =
            CString(test.program).Find('\\') < 0 ? CString(test.program) : folder.Path(test.program);
        EXPECT_EQ(MayRunFrom(program, folders), test.mayRun)
            << test.program << " with data in " << test.dataRoot;
    }
}

TEST(MenuEntry, MissingCommasAndWebAddresses)
{
    // With only two commas the third piece becomes the icon file and the target stays empty. The
    // pieces are not simply assigned from the left.
    const ProgramsMenuEntry cut = ProgramsMenuEntry::Parse("a.lnk,Group,third", {});
    EXPECT_THAT((std::array{cut.name, cut.group, cut.target, cut.iconFile}),
                ElementsAre("a.lnk", "Group", "", "third"));
    // After five commas "shared" is the sixth field, the icon file. The mark counts only as the
    // seventh, as in "Shared.lnk,,%DEST%app.exe,,,,shared" above.
    EXPECT_FALSE(ProgramsMenuEntry::Parse("a,b,c,,,shared", {}).isShared);

    const ProgramsMenuEntry web = ProgramsMenuEntry::Parse("a.lnk,,http://example.com,,,", {});
    for (int code = WindowsVersion::kWindows95; code <= WindowsVersion::kNewer; ++code)
    {
        // A web address as target limits the entry to code 4 and codes from 6 on, while an entry
        // without one suits every code in the loop.
        EXPECT_EQ(web.SuitsWindows(code), code == 4 || code >= 6) << code;
        EXPECT_TRUE(cut.SuitsWindows(code));
    }
}

} // namespace
