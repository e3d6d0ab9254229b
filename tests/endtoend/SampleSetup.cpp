/*
 * Carries out the steps of a user on the setup's process and compares the disk and registry with
 * what should be there. Start creates the driver, so it comes before every other step. The steps
 * return results instead of asserting, which lets them be chained: the first failure is handed up
 * with a description of what the setup shows. The expectations are built from m_program, m_data,
 * m_files, m_pictures and m_hasDesktopShortcut, which a test changes to match what it made the
 * setup do.
 */
#include "SampleSetup.h"

#include "support/ScratchRegistry.h"
#include "support/Shortcut.h"
#include "support/Wait.h"

#include <shlobj.h>

#include <filesystem>
#include <sstream>

using testing::Contains;
using testing::IsEmpty;

namespace
{

constexpr const char* kUninstallKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kestwyn Netra";
constexpr const char* kIniFolderKey = "Software\\Branthe\\Kestwyn Gallery\\3.0\\IniFilePath";
constexpr const char* kPluginsKey = "Software\\Branthe\\Kestwyn Gallery\\3.0\\Plugins\\";
constexpr const char* kServerKey = "CLSID\\{6B1F4C52-93D7-4E0A-A45E-2C817D30F916}\\InprocServer32";

CString SpecialFolder(int id)
{
    // Starts empty, so a folder that cannot be found gives a lone backslash.
    char path[MAX_PATH] = "";
    SHGetSpecialFolderPathA(nullptr, path, id, FALSE);
    return CString(path) + '\\';
}

CString MenuFolder()
{
    return SpecialFolder(CSIDL_COMMON_PROGRAMS) + "Kestwyn\\";
}

CString DesktopShortcut()
{
    // This is the desktop of the current user, whereas the menu folder is that of all users.
    return SpecialFolder(CSIDL_DESKTOPDIRECTORY) + "Kestwyn Netra.lnk";
}

CString ReadIniText(const CString& file, const char* section, const char* key)
{
    char text[MAX_PATH] = "";
    // Section Viewer is looked up as KWGallery_#_Viewer. A missing file, section or key reads as
    // an empty text, so callers cannot tell it from an empty value.
    GetPrivateProfileStringA(CString("KWGallery_#_") + section, key, "", text, sizeof text, file);
    return text;
}

std::set<std::string> ListFiles(const char* folder)
{
    std::set<std::string> names;
    for (const auto& [name, content] : ReadFileTree(folder))
        names.insert(name);
    return names;
}

} // namespace

SampleSetup::~SampleSetup()
{
    // The members would be destroyed only after this body, so the driver is dropped by hand before
    // the files and keys it works on are deleted.
    m_wizard.reset();
    // With an error code remove_all does not throw, which a destructor must not do; a path that
    // does not exist is no error either.
    std::error_code ignored;
    for (const CString& path : {m_program, m_data, MenuFolder(), DesktopShortcut()})
        std::filesystem::remove_all(path.ToWide(), ignored);
    // The uninstall key lies outside the company's key, so it is deleted separately.
    for (const char* key : {kCompanyKey, kUninstallKey})
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, key);
}

FileTree SampleSetup::ReadProductFiles()
{
    // The names are relative to the program folder, as the setup is expected to lay the files out.
    // The common files lose their folder, while D:\Docs\Eng\KWPEE.chm is kept as
    // Docs\Eng\KWPEE.chm.
    FileTree files = ReadFileTree("D:\\Product\\Common\\");
    for (const std::string name : {"KW.exe", "PlugIns\\KWPictures.dll"})
        files[name] = ReadWholeFile(("D:\\Product\\" + name).c_str());
    for (const std::string name : {"Docs\\Eng\\KWPEE.chm", "Docs\\Ger\\KWPEG.chm"})
        files[name] = ReadWholeFile(("D:\\" + name).c_str());
    return files;
}

void SampleSetup::Start(const char* parameters)
{
    // A second Start in the same test replaces the driver of the run before.
    m_wizard.emplace(CString("D:\\Setup\\Kinsetup.exe KWSetup SetupProgram=KWGallery ") + parameters);
}

SampleSetup::Result SampleSetup::Describe(const char* problem) const
{
    Result failure = testing::AssertionFailure() << problem << ": the setup ";
    // An ended setup is reported first, then a message, and the page only when neither applies,
    // because a message is what holds up the page behind it.
    if (!m_wizard->IsRunning())
        return failure << "has ended with code " << m_wizard->GetExitCode();
    if (const std::optional<DialogView> dialog = m_wizard->LookAtDialog())
        return failure << "says \"" << dialog->text.View() << '"';
    return failure << "shows the page \"" << m_wizard->GetPageName().View() << '"';
}

SampleSetup::Result SampleSetup::Reach(const char* page) const
{
    bool shown = false;
    // The wait ends for a page, a message or the end of the process, so its own result would not
    // tell them apart; shown keeps the last comparison, and stays false when the time runs out.
    WaitUntil(
        [&]
        {
            shown = m_wizard->GetPageName() == page;
            return shown || m_wizard->LookAtDialog() || !m_wizard->IsRunning();
        });
    return shown ? testing::AssertionSuccess() : Describe(CString("no page ") + page);
}

SampleSetup::Result SampleSetup::Leave(const char* page, const char* button) const
{
    const Result reached = Reach(page);
    // A page that was not reached is passed on with its own description and no click is tried. On
    // success the button has been clicked, but the next page is not waited for.
    return !reached || m_wizard->Click(button) ? reached : Describe(CString("no button ") + button);
}

SampleSetup::Result SampleSetup::Answer(const char* partOfText, std::size_t button) const
{
    const std::optional<DialogView> dialog = m_wizard->WaitForDialog();
    // The text is compared before the button is pressed, so an unexpected message stays open and
    // Describe can quote it.
    if (!dialog || dialog->text.Find(partOfText) < 0 || !m_wizard->Answer(*dialog, button))
        return Describe(Formatted("no message \"%s\"", partOfText));
    return testing::AssertionSuccess();
}

SampleSetup::Result SampleSetup::Ends() const
{
    // A message would keep the setup from ending, so it stops the wait too. Success still takes
    // exit code 0.
    WaitUntil([&] { return !m_wizard->IsRunning() || m_wizard->LookAtDialog(); });
    return m_wizard->GetExitCode() == 0 ? testing::AssertionSuccess() : Describe("no orderly end");
}

SampleSetup::Result SampleSetup::StartAndReachFolders(const char* parameters)
{
    Start(parameters);
    Result result = Leave("Lizence");
    // Compared as CString, since two plain pointers would be compared by address. Plain folders
    // bring one more page before the folders page.
    if (result && CString(parameters) == kFromPlainFolders)
        result = Leave("Selector1bPage");
    return result ? Reach("Drives") : result;
}

SampleSetup::Result SampleSetup::EnterFolders() const
{
    // The second edit is not touched when the first one fails, and the page stays open for the
    // caller to leave.
    return m_wizard->SetEdit("ed_programpath", m_program) && m_wizard->SetEdit("ed_datapath", m_data)
               ? testing::AssertionSuccess()
               : Describe("no edits");
}

SampleSetup::Result SampleSetup::Finish() const
{
    // A failed click or a missing page is returned at once, without waiting for an end that would
    // not come.
    const Result left = Leave("FinishOK", "Exit4");
    return left ? Ends() : left;
}

SampleSetup::Result SampleSetup::InstallWithDefaults(const char* parameters)
{
    Result result = StartAndReachFolders(parameters);
    if (result)
        result = BeginCopy();
    return result ? Finish() : result;
}

CString SampleSetup::RegisteredFolder()
{
    // The null name asks for the key's default value.
    return GetRegistryText(HKEY_LOCAL_MACHINE, kIniFolderKey, nullptr);
}

CString SampleSetup::ReadSetting(const char* section, const char* key) const
{
    return ReadIniText(m_program + "Ambro.ini", section, key);
}

SampleSetup::Names SampleSetup::ReadUninstallList() const
{
    Names paths;
    std::istringstream list(ReadWholeFile(m_program + "KWUninstall.ini"));
    // Lines end in \r\n: getline stops at \r, and std::ws then skips the \n along with blank
    // lines. From A\r\nB\r\n come A and B; after B only white space is left, so the next read
    // fails and ends the loop. Spaces inside a path are kept.
    for (std::string line; std::getline(list >> std::ws, line, '\r');)
        paths.insert(line);
    return paths;
}

SampleSetup::Names SampleSetup::FindStrangeFiles() const
{
    Names names;
    for (const auto& [name, content] : ReadFileTree(m_program))
    {
        // Any name that begins with Ambro.ini is left out, not just the file itself.
        const bool isSetupsOwn = name.starts_with("Ambro.ini") || name == "KWUninstall.ini";
        // A file of the product that is missing does not show up here; ExpectInstalled looks for
        // those itself.
        if (!isSetupsOwn && (!m_files.contains(name) || m_files.at(name) != content))
            names.insert(name);
    }
    return names;
}

void SampleSetup::ExpectInstalled() const
{
    const Names listed = ReadUninstallList();
    for (const auto& [name, content] : m_files)
    {
        const CString path = m_program + name.c_str();
        EXPECT_TRUE(Exists(path)) << name;
        EXPECT_TRUE(listed.contains(path.GetString())) << name << " is not in the uninstall list";
    }
    // An uninstaller removes them once they are empty.
    for (const auto& [name, content] : m_files)
    {
        // The condition cuts off the last part before each round. For Docs\Eng\KWPEE.chm the
        // folders Docs\Eng, Docs and the program folder are checked. The last has lost its closing
        // backslash, hence the 1 in the limit; its parent is shorter and ends the loop.
        for (CString folder = m_program + name.c_str();
             (folder = folder.Left(folder.ReverseFind('\\'))).GetLength() >= m_program.GetLength() - 1;)
            EXPECT_TRUE(listed.contains((folder + '\\').GetString())) << folder.View() << " is not listed";
    }
    // The opposite direction: the list may name nothing that does not exist, nor anything in the
    // data folder, where the user's own pictures are.
    for (const std::string& path : listed)
    {
        EXPECT_TRUE(Exists(path.c_str())) << path << " is in the uninstall list";
        EXPECT_FALSE(path.starts_with(m_data.View())) << path << " is in the uninstall list";
    }
    EXPECT_THAT(FindStrangeFiles(), IsEmpty());

    // The product itself has moved the pictures there, when the setup started it.
    EXPECT_EQ(ListFiles(m_data + "Galleries\\Starter\\"), m_pictures);
    EXPECT_EQ(ReadSetting("Locations", "Base"), m_program);
    // The entry's name is put together from another setting: with ActivePath 1, Path1 is read.
    EXPECT_EQ(ReadSetting("Datapaths", "Path" + ReadSetting("Datapaths", "ActivePath")), m_data + "KWDD.ini");
    EXPECT_EQ(ReadIniText(m_data + "KWDD.ini", "Locations", "Galleries"), m_data + "Galleries\\");
    EXPECT_EQ(ReadSetting("Setup", "ImportFailed"), "");

    ExpectShortcuts();
    ExpectRegistered();
}

void SampleSetup::ExpectShortcuts() const
{
    // The whole set is compared, so a surplus shortcut fails as well as a missing one.
    EXPECT_EQ(ListFiles(MenuFolder()),
              Names({"Kestwyn Help.lnk", "Kestwyn Netra.lnk", "Remove Kestwyn.lnk"}));
    EXPECT_EQ(LoadShortcut(MenuFolder() + "Kestwyn Netra.lnk").target, m_program + "KW.exe");
    // Without a desktop shortcut the target has to read as empty.
    EXPECT_EQ(LoadShortcut(DesktopShortcut()).target,
              m_hasDesktopShortcut ? m_program + "KW.exe" : CString());
    EXPECT_THAT(ReadUninstallList(), Contains((MenuFolder() + "Kestwyn Netra.lnk").GetString()));
}

void SampleSetup::ExpectRegistered() const
{
    const auto plugins = [](const char* item)
    { return GetRegistryText(HKEY_LOCAL_MACHINE, CString(kPluginsKey) + item, nullptr); };

    EXPECT_EQ(RegisteredFolder(), m_program);
    EXPECT_EQ(GetRegistryText(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString"),
              "\"" + m_program + "KWRemove.exe\"");
    // Either value may hold the folder, but just one of them: joined, two filled values would give
    // the folder twice and two empty ones nothing.
    EXPECT_EQ(plugins("Path_0000") + plugins("Path_0001"), m_program + "PlugIns\\");
    EXPECT_EQ(GetRegistryText(HKEY_CLASSES_ROOT, kServerKey, nullptr), m_program + "PlugIns\\KWPictures.dll");
    // This key must be gone once the setup has finished.
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kHandOverKey));
}

void SampleSetup::ExpectNotInstalled() const
{
    // Goes by the product's own files, so other files in the folder are no failure.
    for (const auto& [name, content] : m_files)
        EXPECT_FALSE(Exists(m_program + name.c_str())) << name;
    EXPECT_FALSE(Exists(MenuFolder()));
    EXPECT_FALSE(Exists(DesktopShortcut()));
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kHandOverKey));
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kGalleryKey));
}
