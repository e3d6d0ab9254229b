// KWRemove.exe, the sample's uninstaller: it removes what the setup's uninstall list names, and the
// product's registry entries. The user's data stays. With /quiet it does not ask first.
//
// It runs as an administrator, and every user may write the program folder, the list and the settings
// in it. So the list is only the program folder's own, and of what it names only what lies in the
// program folder, and the shortcuts and groups below the Programs menu and the desktop, are removed.
// No code from there is run.

#include "product/Installation.h"

#include <shlobj.h>
#include <shlwapi.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <set>
#include <vector>

namespace
{

constexpr const char* kProductKey = "Software\\Branthe\\Kestwyn Gallery\\3.0";
constexpr const char* kUninstallKeys = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
constexpr const char* kShellFolderKeys[] = {
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
};

// Backwards, so that a folder comes after what it holds.
using Paths = std::set<std::string, std::greater<>>;

struct ShellFolder
{
    HKEY root;
    const char* valueName;
    int specialFolder;
};

bool UserAgrees()
{
    const char* const question = InLanguage("Do you want to remove Kestwyn? Your pictures are kept.",
                                            "Möchten Sie Kestwyn entfernen? Ihre Bilder bleiben erhalten.");
    return MessageBoxA(nullptr, question, "Kestwyn", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

std::string ReadShellFolderValue(HKEY root, const char* key, const char* name)
{
    char value[MAX_PATH];
    DWORD size = sizeof value;
    char expanded[MAX_PATH];
    if (RegGetValueA(root, key, name, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr, value,
                     &size) != ERROR_SUCCESS)
        return "";
    const DWORD length = ExpandEnvironmentStringsA(value, expanded, sizeof expanded);
    return length > 0 && length <= sizeof expanded ? expanded : "";
}

// As the setup finds the folders where it makes shortcuts: the registry's value of the first candidate
// that has one, and only when none has, the shell's answer.
std::string FindShellFolder(std::initializer_list<ShellFolder> candidates)
{
    for (const ShellFolder& candidate : candidates)
    {
        for (const char* key : kShellFolderKeys)
        {
            if (std::string folder = ReadShellFolderValue(candidate.root, key, candidate.valueName);
                !folder.empty())
                return folder;
        }
    }
    for (const ShellFolder& candidate : candidates)
    {
        char folder[MAX_PATH] = "";
        if (SHGetSpecialFolderPathA(nullptr, folder, candidate.specialFolder, FALSE) && *folder)
            return folder;
    }
    return "";
}

// The all users' Programs menu where there is one, the user's own, and the user's desktop.
std::vector<std::string> FindShortcutFolders()
{
    return {FindShellFolder({{HKEY_LOCAL_MACHINE, "Common Programs", CSIDL_COMMON_PROGRAMS},
                             {HKEY_CURRENT_USER, "Programs", CSIDL_PROGRAMS}}),
            FindShellFolder({{HKEY_CURRENT_USER, "Programs", CSIDL_PROGRAMS}}),
            FindShellFolder({{HKEY_CURRENT_USER, "Desktop", CSIDL_DESKTOPDIRECTORY}})};
}

// Full, with "." and ".." resolved and long names, in upper case, and without a final backslash; empty
// when it cannot be made full.
std::string GetCanonicalPath(const std::string& path)
{
    char buffer[MAX_PATH];
    const DWORD fullLength = GetFullPathNameA(path.c_str(), MAX_PATH, buffer, nullptr);
    if (!fullLength || fullLength >= MAX_PATH)
        return "";
    std::string canonical = buffer;
    if (const DWORD length = GetLongPathNameA(canonical.c_str(), buffer, MAX_PATH);
        length && length < MAX_PATH)
        canonical = buffer;
    CharUpperBuffA(canonical.data(), static_cast<DWORD>(canonical.size()));
    if (canonical.ends_with('\\'))
        canonical.pop_back();
    return canonical;
}

// The folder itself, or what lies in it; a sibling whose name begins the same is not.
bool IsPathInFolder(const std::string& path, const std::string& folder)
{
    const std::string canonicalPath = GetCanonicalPath(path);
    const std::string canonicalFolder = GetCanonicalPath(folder);
    return !canonicalFolder.empty() && !canonicalPath.empty() &&
           (canonicalPath == canonicalFolder || canonicalPath.starts_with(canonicalFolder + '\\'));
}

// Of the shortcut folders only the shortcuts and the groups below them, not the folders themselves.
bool MayRemove(const std::string& path, const std::string& programFolder,
               const std::vector<std::string>& shortcutFolders)
{
    if (IsPathInFolder(path, programFolder))
        return true;
    const bool isShortcutOrGroup =
        path.ends_with('\\') || !lstrcmpiA(PathFindExtensionA(path.c_str()), ".lnk");
    return isShortcutOrGroup &&
           std::ranges::any_of(shortcutFolders,
                               [&](const std::string& folder) {
                                   return IsPathInFolder(path, folder) &&
                                          GetCanonicalPath(path) != GetCanonicalPath(folder);
                               });
}

// Whatever the settings' KWUninstall says, the list is the program folder's own.
Paths ReadInstalledPaths(const std::string& programFolder)
{
    const std::string listPath = programFolder + "KWUninstall.ini";
    Paths paths{listPath, programFolder + "Ambro.ini", programFolder + "Ambro.ini.bak"};
    const std::vector<std::string> shortcutFolders = FindShortcutFolders();
    std::ifstream list(listPath);
    for (std::string line; std::getline(list, line);)
    {
        if (!line.empty() && MayRemove(line, programFolder, shortcutFolders))
            paths.insert(line);
    }
    return paths;
}

// What is in use, as this program is, goes when Windows next starts. A folder goes only when empty.
void Remove(const std::string& path)
{
    if (!(path.ends_with('\\') ? RemoveDirectoryA : DeleteFileA)(path.c_str()) &&
        PathFileExistsA(path.c_str()))
        MoveFileExA(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int)
{
    const std::string folder = GetProgramFolder();
    if (folder.empty() || (std::string(commandLine) != "/quiet" && !UserAgrees()))
        return EXIT_FAILURE;

    const std::string uninstallKey = kUninstallKeys + GetSetting("Viewer", "Title");
    // Not through the server's own code: every user may have put another file in its place.
    SHDeleteKeyA(HKEY_CLASSES_ROOT, GetPictureListClassKey().c_str());
    for (const std::string& path : ReadInstalledPaths(folder))
        Remove(path);
    if (uninstallKey != kUninstallKeys)
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, uninstallKey.c_str());
    SHDeleteKeyA(HKEY_LOCAL_MACHINE, kProductKey);
    return EXIT_SUCCESS;
}
