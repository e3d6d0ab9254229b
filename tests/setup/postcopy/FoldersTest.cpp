// The shell's folders, the plug-in folders and the removal of folders.

#include "Installation.h"

#include "foundation/Paths.h"
#include "foundation/store/RegistryKeys.h"
#include "framework/ScopeGuard.h"
#include "setup/pages/WizardSteps.h"
#include "setup/postcopy/FolderRemoval.h"
#include "setup/postcopy/PluginFolders.h"
#include "setup/postcopy/ShellFolders.h"
#include "setup/postcopy/ShellLinkMaker.h"
#include "support/ChildProcess.h"

#include <gmock/gmock.h>

#include <sddl.h>

#include <functional>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

constexpr const char* kUserShellFoldersKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

class Folders : public testing::Test
{
protected:
    TempFolder m_folder;
    ScratchRegistry m_registry;
};

TEST_F(Folders, TheMachinesMenuComesFirstAndTheShellLast)
{
    const CString fromShell = FindProgramsFolder();
    EXPECT_THAT(fromShell.GetString(), testing::EndsWith("\\Programs\\"));
    EXPECT_TRUE(FolderExists(fromShell));

    SetRegistryText(HKEY_CURRENT_USER, kShellFoldersKey, "Programs", "C:\\Mine");
    EXPECT_EQ(FindProgramsFolder(), "C:\\Mine\\");
    SetEnvironmentVariableA("MENU_HOME", "C:\\Home");
    SetRegistryText(HKEY_LOCAL_MACHINE, kUserShellFoldersKey, "Common Programs", "%MENU_HOME%\\All");
    EXPECT_EQ(FindProgramsFolder(), "C:\\Home\\All\\");
    SetRegistryText(HKEY_LOCAL_MACHINE, kShellFoldersKey, "Common Programs", "C:\\All");
    EXPECT_EQ(FindProgramsFolder(), "C:\\All\\");
}

TEST_F(Folders, OnlyShortcutsThatWereSavedAreRecorded)
{
    SetRegistryText(HKEY_CURRENT_USER, kShellFoldersKey, "Programs", m_folder.Path());
    PathList files;
    ShellLinkMaker maker(nullptr, &files);
    maker.CreateProgramsLink("plain", nullptr, "C:\\a.exe", nullptr, nullptr, nullptr);
    maker.CreateProgramsLink("a.lnk", "plain", "C:\\a.exe", nullptr, nullptr, nullptr);
    maker.CreateProgramsLink(CString('n', 250), nullptr, "C:\\a.exe", nullptr, nullptr, nullptr);
    EXPECT_EQ(files, PathList{m_folder.Path("plain")});
    EXPECT_EQ(ReadFileTree(m_folder.Path()).size(), 1u);
}

TEST_F(Folders, PluginFoldersRunOnIntoOlderVersions)
{
    EXPECT_FALSE(AddPluginFolder("without a product"));
    const ProductDescription product;
    WritePrivateProfileStringA("KWGallery", "Version", "4.0", BesideTestProgram("Vimre.inf"));
    SetRegistryText(HKEY_LOCAL_MACHINE, "Software\\Branthe\\Kestwyn Gallery\\1.0\\Plugins\\Path_0000",
                    nullptr, "old");
    for (const char* folder : {"a", "b", "a", "A"})
        EXPECT_TRUE(AddPluginFolder(folder));
    RemovePluginFolder("b");

    std::vector<CString> listed;
    char folder[4];
    while (GetPluginFolder(folder, sizeof folder, static_cast<int>(listed.size())))
        listed.emplace_back(folder);
    EXPECT_THAT(listed, ElementsAre("a", "A", "old"));
    EXPECT_FALSE(GetPluginFolder(folder, 3, 2));
}

// Gives a key an owner and rights that the setup cannot change back.
void CloseKey(const CString& path, const char* rights)
{
    UniqueKey key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, path, 0, nullptr, 0, WRITE_DAC | WRITE_OWNER, nullptr,
                              key.Put(), nullptr),
              ERROR_SUCCESS);
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_TRUE(
        ConvertStringSecurityDescriptorToSecurityDescriptorA(rights, SDDL_REVISION_1, &descriptor, nullptr));
    const ScopeGuard release([&] { LocalFree(descriptor); });
    ASSERT_EQ(
        RegSetKeySecurity(key.Get(), OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, descriptor),
        ERROR_SUCCESS);
}

// While it lives, the shell's object that makes shortcuts is served by another library.
class ShellLinkServer
{
public:
    explicit ShellLinkServer(const CString& library)
        : m_registered(GetRegistryText(HKEY_CLASSES_ROOT, kKey, nullptr))
    {
        SetRegistryText(HKEY_CLASSES_ROOT, kKey, nullptr, library);
    }
    ~ShellLinkServer() { SetRegistryText(HKEY_CLASSES_ROOT, kKey, nullptr, m_registered); }

private:
    static constexpr const char* kKey = "CLSID\\{00021401-0000-0000-C000-000000000046}\\InprocServer32";
    CString m_registered;
};

// Each goes on without what failed, and tells the log.
TEST_F(Folders, AFailureThatTheSetupGoesOnWithoutLeavesItsLine)
{
    constexpr const char* kNoOne = "O:SYD:(D;;KA;;;WD)";
    constexpr const char* kNoDeletion = "O:SYD:(D;;SD;;;WD)(A;;KA;;;WD)";
    constexpr const char* kReadOnly = "O:SYD:(A;;KR;;;WD)";
    const ProductDescription product;
    const CString pluginList = CString(ProductDescription::kRegistryKey) + "\\Plugins\\";
    struct Row
    {
        const char* line;
        std::function<void()> fail;
    };
    const Row rows[] = {
        {"RegOpenKeyA Software\\Gone\\Closed failed with 5 (",
         []
         {
             CloseKey("Software\\Gone\\Closed", kNoOne);
             DeleteKeyAndAllSubkeys(HKEY_LOCAL_MACHINE, "Software\\Gone");
         }},
        {"RegDeleteKeyA Software\\Kept\\Kept failed with 5 (",
         []
         {
             CloseKey("Software\\Kept\\Kept", kNoDeletion);
             DeleteKeyAndAllSubkeys(HKEY_LOCAL_MACHINE, "Software\\Kept");
         }},
        {"ListRemoveString first failed with -5 (",
         [&]
         {
             for (const char* folder : {"first", "second"})
                 ASSERT_TRUE(AddPluginFolder(folder));
             CloseKey(pluginList + "Path_0000", kReadOnly);
             RemovePluginFolder("first");
         }},
        {"CoGetClassObject ShellLink failed with ",
         [&]
         {
             const ShellLinkServer missing(m_folder.Path("Missing.dll"));
             const ShellLinkMaker maker(nullptr, nullptr);
         }},
        {"CreateInstance ShellLink failed with 5 (",
         [&]
         {
             SetRegistryText(HKEY_CURRENT_USER, kShellFoldersKey, "Programs", m_folder.Path());
             const ShellLinkServer refusing(BesideTestProgram("RefusingServer.dll"));
             ShellLinkMaker maker(nullptr, nullptr);
             maker.CreateProgramsLink("a.lnk", nullptr, "C:\\a.exe", nullptr, nullptr, nullptr);
         }},
        {"LauncherCreateProcess \"C:\\Missing\\Product.exe\" failed with 3 (",
         [] { StartProductAtTheEnd("\"C:\\Missing\\Product.exe\""); }},
    };
    CapturedLog log;
    for (const Row& row : rows)
    {
        row.fail();
        EXPECT_THAT(log.Take(), HasSubstr((CString("IGNORED: ") + row.line).GetString())) << row.line;
    }
}

TEST_F(Folders, TheGamesMenuGoesWithItsLastGame)
{
    SetRegistryText(HKEY_CURRENT_USER, kShellFoldersKey, "Programs", m_folder.Path());
    const CString games = m_folder.Path("Vimre Gameware\\");
    WriteWholeFile(games + "Product Menu.lnk", "link");
    MakeFolders(games + "Game");
    RemoveGamewareMenuFolder();
    EXPECT_TRUE(Exists(games + "Product Menu.lnk"));

    RemoveDirectoryA(games + "Game");
    RemoveGamewareMenuFolder();
    EXPECT_FALSE(Exists(games));
}

TEST_F(Folders, RemovalCommandsTakeEmptyFoldersWhateverTheirNames)
{
    const CString base = m_folder.Path("100%d & more\\");
    const CString empty = m_folder.Path("%OS% & mkdir added");
    MakeFolders(base);
    MakeFolders(empty);
    WriteWholeFile(m_folder.Path("Full\\file"), "kept");
    PathList folders{empty + '\\', m_folder.Path("Full"), "x\" & mkdir added & \""};
    {
        CFile batch(m_folder.Path("remove.bat"), CFile::modeWrite | CFile::modeCreate);
        WriteFolderRemovalCommands(folders, batch, base);
    }
    EXPECT_THAT(folders, IsEmpty());

    ChildProcess("cmd /c remove.bat", m_folder.Path()).Wait();
    EXPECT_FALSE(Exists(empty)) << ReadWholeFile(m_folder.Path("remove.bat"));
    EXPECT_FALSE(Exists(m_folder.Path("added")));
    EXPECT_EQ(ReadWholeFile(m_folder.Path("Full\\file")), "kept");
    EXPECT_TRUE(RemoveDirectoryA(base));
}

TEST_F(Folders, APlainTemporaryNameIsInTheDrivesRootAndUnquoted)
{
    PathList folders{"C:\\Games\\"};
    CFile batch(m_folder.Path("a.bat"), CFile::modeWrite | CFile::modeCreate | CFile::shareDenyNone);
    WriteFolderRemovalCommands(folders, batch, "");
    EXPECT_THAT(
        ReadWholeFile(m_folder.Path("a.bat")),
        testing::MatchesRegex("move \"C:\\\\Games\" C:\\\\AU\\d+\\.dir\r\nrmdir C:\\\\AU\\d+\\.dir\r\n"
                              "move C:\\\\AU\\d+\\.dir \"C:\\\\Games\"\r\n"));
    EXPECT_EQ(MakeUniqueTempName(m_folder.Path("a.bat")), "");
    EXPECT_EQ(MakeUniqueTempName(m_folder.Path("Missing\\%d")), "");
}

} // namespace
