// The sample product's life: installed by the wizard, started from its finish page, and removed.

#include "support/ChildProcess.h"
#include "support/DataAccess.h"
#include "support/Files.h"
#include "support/ScratchRegistry.h"
#include "support/Screenshot.h"
#include "support/Wait.h"
#include "support/WizardDriver.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// Ends in a backslash, so that file names can be appended directly.
constexpr const char* kProgramFolder = "C:\\My Kestwyn\\";
constexpr const char* kOthersUninstallKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Other Program";
constexpr const char* kServerKey = "Software\\Classes\\CLSID\\{6B1F4C52-93D7-4E0A-A45E-2C817D30F916}";

// Opens the key for reading, so a key that exists but cannot be opened counts as absent too.
bool HasMachineKey(const char* path)
{
    UniqueKey key;
    return RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, key.Put()) == ERROR_SUCCESS;
}

// Returns the folder with a backslash at its end, ready for a file name. The FALSE keeps the call
// from creating the folder.
std::string SpecialFolder(int id)
{
    char path[MAX_PATH] = "";
    SHGetSpecialFolderPathA(nullptr, path, id, FALSE);
    return std::string(path) + '\\';
}

// Every user may write the program folder: another one adds to the uninstall list what lies outside it,
// and points the settings to a list of their own. Returns what must stay.
std::vector<std::string> NameOthersFiles()
{
    const std::string otherList = "C:\\Others\\list.ini";
    // The third path begins with the same letters as the program folder, but lies in a different
    // folder. The fourth is named only in the second list, which the settings are made to point
    // to.
    const std::vector<std::string> others = {
        "C:\\Others\\file.txt",
        "C:\\Others\\shortcut.lnk",
        "C:\\My Kestwyn Backup\\file.txt",
        "C:\\Others\\fromOwnList.txt",
        otherList,
    };
    for (const std::string& path : others)
        WriteWholeFile(path.c_str(), "another user's");
    // Must follow the loop, which has filled this file with plain text like the others.
    WriteWholeFile(otherList.c_str(), "C:\\Others\\fromOwnList.txt\r\n");
    WritePrivateProfileStringA("KWGallery_#_Setup", "KWUninstall", otherList.c_str(),
                               (std::string(kProgramFolder) + "Ambro.ini").c_str());

    // The desktop itself is empty once its shortcut is gone, and so would be removed with it.
    const std::string desktop = SpecialFolder(CSIDL_DESKTOPDIRECTORY);
    // Another vendor's shortcuts beside the product's, and an empty group of theirs.
    const std::string menu = SpecialFolder(CSIDL_COMMON_PROGRAMS);
    // The second shortcut bears the product's name but lies directly in the menu, whereas the
    // product's own is in the group Kestwyn.
    const std::vector<std::string> vendors = {menu + "Vendor\\Tool.lnk", menu + "Kestwyn Netra.lnk",
                                              desktop + "Vendor.lnk"};
    for (const std::string& path : vendors)
        WriteWholeFile(path.c_str(), "another vendor's");
    const std::string vendorsGroup = menu + "Empty Vendor\\";
    fs::create_directories(vendorsGroup);
    // Appends to the list that the installation left, and binary mode keeps \r\n from becoming
    // \r\r\n. Some entries start inside the program folder or the desktop and leave it again:
    // C:\My Kestwyn\..\Others\shortcut.lnk is C:\Others\shortcut.lnk. Those with a backslash at
    // the end name folders. The stream is a temporary, so the lines are in the file when the
    // statement ends.
    std::ofstream(std::string(kProgramFolder) + "KWUninstall.ini", std::ios::app | std::ios::binary)
        << "C:\\Others\\file.txt\r\n"
        << kProgramFolder << "..\\Others\\shortcut.lnk\r\n"
        << kProgramFolder << "..\\Others\\\r\n"
        << "C:\\My Kestwyn Backup\\file.txt\r\n"
        << "C:\\My Kestwyn Backup\\\r\n"
        << desktop << "..\\..\\..\\Others\\shortcut.lnk\r\n"
        << desktop << "\r\n"
        << vendors[0] << "\r\n"
        << vendors[1] << "\r\n"
        << vendors[2] << "\r\n"
        << menu << "Vendor\\\r\n"
        << vendorsGroup << "\r\n";
    std::vector<std::string> kept = others;
    // The desktop and the empty group are folders that hold nothing which would keep them from
    // being removed, so they are checked by themselves.
    kept.insert(kept.end(), {desktop, vendorsGroup});
    kept.insert(kept.end(), vendors.begin(), vendors.end());

    // And names another program's entry among the installed programs as the product's.
    SetRegistryText(HKEY_LOCAL_MACHINE, kOthersUninstallKey, "UninstallString", "\"C:\\Others\\remove.exe\"");
    // The new title equals the last part of kOthersUninstallKey. That entry must stay, while the
    // product's own must still go although the settings no longer name it.
    WritePrivateProfileStringA("KWGallery_#_Viewer", "Title", "Other Program",
                               (std::string(kProgramFolder) + "Ambro.ini").c_str());
    return kept;
}

TEST(SampleProduct, IsInstalledStartedAndRemovedAndLeavesThePictures)
{
    constexpr const char* kUninstallKey =
        "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kestwyn Netra";
    const InstalledDataAccess dataAccess;
    const WizardDriver wizard(
        "D:\\Setup\\Kinsetup.exe KWSetup SetupProgram=KWGallery ResourceFile=D:\\Setup\\");
    // The conditions joined by && run from left to right, so a button is clicked only after its
    // page has appeared. Each later step builds on the installed product, hence ASSERT.
    ASSERT_TRUE(wizard.WaitForPage("Lizence") && wizard.Click("Ok"));
    ASSERT_TRUE(wizard.SetEdit("ed_programpath", "C:\\My Kestwyn") &&
                wizard.SetEdit("ed_datapath", "C:\\My Data"));
    ASSERT_TRUE(wizard.Click("Ok") && wizard.WaitForPage("Selector2Page") && wizard.Click("Ok"));
    ASSERT_TRUE(wizard.Click("Ok2") && wizard.WaitForExit());
    EXPECT_TRUE(HasMachineKey(kUninstallKey));
    EXPECT_FALSE(fs::exists("C:\\My Kestwyn\\Imports"));

    // The viewer opens its window only when its COM server is registered.
    HWND viewer = nullptr;
    // The search is repeated until the window is there and visible; a null handle counts as not
    // visible. The handle found last stays in viewer for the steps below.
    ASSERT_TRUE(
        WaitUntil([&] { return IsWindowVisible(viewer = FindWindowA("KestwynViewer", "Kestwyn Netra")); }));
    KeepScreenshot(viewer, "sample-product");
    DWORD viewerId = 0;
    GetWindowThreadProcessId(viewer, &viewerId);
    // Opened while the viewer still runs, since its id means nothing reliable once the process has
    // ended.
    const UniqueHandle viewerProcess(OpenProcess(SYNCHRONIZE, FALSE, viewerId));
    PostMessageA(viewer, WM_CLOSE, 0, 0);
    // Waits for the process and not just for its window, because Windows does not let a running
    // program's file be deleted.
    ASSERT_TRUE(WaitUntil([&] { return WaitForSingleObject(viewerProcess.Get(), 0) == WAIT_OBJECT_0; }));

    const std::string menuGroup = SpecialFolder(CSIDL_COMMON_PROGRAMS) + "Kestwyn\\";
    const std::string desktopShortcut = SpecialFolder(CSIDL_DESKTOPDIRECTORY) + "Kestwyn Netra.lnk";
    // Makes sure that both shortcuts were there, or their absence after the removal would prove
    // nothing.
    ASSERT_TRUE(fs::exists(menuGroup + "Kestwyn Netra.lnk") && fs::exists(desktopShortcut));
    // Has to come after the installation, whose list and settings it changes, and before the
    // uninstaller reads them.
    const std::vector<std::string> others = NameOthersFiles();
    // A description may name the uninstaller with an argument.
    SetRegistryText(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString",
                    "\"C:\\My Kestwyn\\KWRemove.exe\" /quiet");
    // Nor is the COM server's code run to take back its registration: another user may have replaced it.
    const std::string server = std::string(kProgramFolder) + "PlugIns\\KWPictures.dll";
    // FALSE lets the copy replace the installed server. The file with .ran added to its name,
    // looked for below, would show that the library's code was run.
    ASSERT_TRUE(CopyFileA(BesideTestProgram("MarkingLibrary.dll"), server.c_str(), FALSE));

    EXPECT_EQ(ChildProcess("\"C:\\My Kestwyn\\KWRemove.exe\" /quiet").Wait(), 0u);
    // The uninstaller cannot delete its own file while it runs, so that one may stay. Folders are
    // visited as well, so even an empty one left behind fails here.
    for (const fs::path& left : fs::recursive_directory_iterator("C:\\My Kestwyn"))
        EXPECT_EQ(left.filename(), "KWRemove.exe");
    EXPECT_FALSE(fs::exists(menuGroup));
    EXPECT_FALSE(fs::exists(desktopShortcut));
    for (const std::string& path : others)
        EXPECT_TRUE(fs::exists(path)) << path;
    EXPECT_FALSE(fs::exists(server + ".ran"));
    // The registration must be gone even though the server was not asked to remove it.
    EXPECT_FALSE(HasMachineKey(kServerKey));
    EXPECT_FALSE(HasMachineKey(kUninstallKey));
    EXPECT_TRUE(HasMachineKey(kOthersUninstallKey));
    // The pictures lie in the data folder, which outlives the program.
    EXPECT_TRUE(fs::exists("C:\\My Data\\Galleries\\Starter\\Dusk.jpg"));
}

// Another user may have put a registry link among the product's keys while every user could write them.
TEST(SampleUninstaller, PassesByARegistryLinkAndSaysThatTheProductsKeyStays)
{
    constexpr const char* kProductKey = "Software\\Branthe\\Kestwyn Gallery\\3.0";
    constexpr const char* kVictimKey = "Software\\Victim Vendor";
    const std::string folder = "C:\\Linked Kestwyn\\";
    fs::create_directories(folder);
    ASSERT_TRUE(CopyFileA("D:\\Product\\Common\\KWRemove.exe", (folder + "KWRemove.exe").c_str(), FALSE));
    // An ordinary key of the product beside the link. It must be removed even though the link is
    // left. The null name stands for the key's default value.
    SetRegistryText(HKEY_LOCAL_MACHINE, (std::string(kProductKey) + "\\IniFilePath").c_str(), nullptr,
                    folder.c_str());
    // Reached through the link, this would be a subkey of the product's Plugins key, and following
    // the link while deleting would lose it.
    SetRegistryText(HKEY_LOCAL_MACHINE, (std::string(kVictimKey) + "\\Settings").c_str(), "Kept", "yes");
    const std::string link = std::string(kProductKey) + "\\Plugins";
    {
        UniqueKey key;
        // The option makes the key itself a link; its target is set by the value below. The block
        // closes the key before the uninstaller starts.
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, link.c_str(), 0, nullptr, REG_OPTION_CREATE_LINK,
                                  KEY_ALL_ACCESS, nullptr, key.Put(), nullptr),
                  ERROR_SUCCESS);
        // A link's target is written in the kernel's form, where \Registry\Machine is
        // HKEY_LOCAL_MACHINE.
        const std::wstring target = L"\\Registry\\Machine\\Software\\Victim Vendor";
        // The length is counted in bytes and leaves out the terminating null, which must not be
        // part of a link's target.
        ASSERT_EQ(RegSetValueExW(key.Get(), L"SymbolicLinkValue", 0, REG_LINK,
                                 reinterpret_cast<const BYTE*>(target.data()),
                                 static_cast<DWORD>(target.size() * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }

    // Its lines go to its standard error.
    const std::string errorsPath = folder + "..\\errors.txt";
    // The TRUE makes the file handle inheritable. The child gets it only because CreateProcessA is
    // told to pass on handles as well.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    UniqueHandle errors(CreateFileA(errorsPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                    CREATE_ALWAYS, 0, nullptr));
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdError = errors.Get();
    PROCESS_INFORMATION started{};
    // The quotes keep the space in the folder's name from splitting the path. The string is not
    // const, as CreateProcessA takes a writable buffer.
    std::string command = "\"" + folder + "KWRemove.exe\" /quiet";
    ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                               &started));
    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);
    // Closes this process's copy; the child has its own. Once the child has ended, no writer holds
    // the file when it is read below.
    errors.Reset();
    DWORD exitCode = STILL_ACTIVE;
    // If the minute runs out, the code read next is STILL_ACTIVE, so the check for 1 fails too.
    EXPECT_EQ(WaitForSingleObject(process.Get(), 60'000), WAIT_OBJECT_0);
    GetExitCodeProcess(process.Get(), &exitCode);

    // Differs from the 0 of a complete removal, as a key of the product is left.
    EXPECT_EQ(exitCode, 1u);
    EXPECT_EQ(GetRegistryText(HKEY_LOCAL_MACHINE, (std::string(kVictimKey) + "\\Settings").c_str(), "Kept"),
              "yes");
    EXPECT_FALSE(HasMachineKey((std::string(kProductKey) + "\\IniFilePath").c_str()));
    // Compares the whole output, so a further message would fail as well.
    EXPECT_EQ(ReadWholeFile(errorsPath.c_str()),
              "HKLM\\" + link + " is left: it is a link to another key\r\n");

    using DeleteKeyFunction = LONG(WINAPI*)(HANDLE);
    const auto deleteKey = reinterpret_cast<DeleteKeyFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtDeleteKey")));
    UniqueKey key;
    // Opens the link itself; without REG_OPTION_OPEN_LINK this would open Victim Vendor.
    // NtDeleteKey works on the handle and not on a path, so it is the link that goes, and its 0
    // means success.
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, link.c_str(), REG_OPTION_OPEN_LINK, DELETE, key.Put()),
              ERROR_SUCCESS);
    EXPECT_EQ(deleteKey(key.Get()), 0);
}

} // namespace
