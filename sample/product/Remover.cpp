// KWRemove.exe, the sample's uninstaller: it removes what the setup's uninstall list names, and the
// product's registry entries. The user's data stays. With /quiet it does not ask first. It ends with 0
// only when all of that is gone, or goes when Windows starts again; else with 1, and a line for each
// thing that stays on its standard error, which a box shows too unless it is quiet.
//
// It runs as an administrator. Every user may write the settings in the program folder, and an earlier
// version let them write all of it. So the list is only the program folder's own, and of what it names
// only what lies in the program folder, and the product's own group of the Programs menu and shortcut
// on the desktop, are removed, never through a link that leads elsewhere. No code from there is run. Nor does
// a deletion of the registry follow a link that another user put among the product's keys.

#include "foundation/FilePlaces.h"
#include "foundation/store/KeyTree.h"
#include "framework/Handle.h"
#include "product/Installation.h"

#include <shlobj.h>
#include <shlwapi.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace
{

constexpr const char* kProductKey = "Software\\Branthe\\Kestwyn Gallery\\3.0";
// As the medium's setup description makes them: the group of the Programs menu, and the first entry's
// shortcut, which also goes on the desktop. Another vendor's shortcuts beside them stay.
constexpr const char* kMenuGroup = "Kestwyn";
constexpr const char* kDesktopShortcut = "Kestwyn Netra.lnk";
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

// What stays of what the uninstaller set out to remove, one line each.
class Leftovers
{
public:
    void Add(const std::string& line) { m_lines.push_back(line); }

    void AddFailure(const char* call, const std::string& subject, DWORD error)
    {
        Add(subject + " is left: " + call + " failed with " + std::to_string(error));
    }

    // The lines go to the standard error, where there is one, and into a box unless it is quiet. The
    // result is the exit code.
    int Report(bool quiet) const
    {
        if (m_lines.empty())
            return EXIT_SUCCESS;
        std::string text;
        for (const std::string& line : m_lines)
            text += line + "\r\n";
        DWORD written = 0;
        if (const HANDLE errors = GetStdHandle(STD_ERROR_HANDLE); errors && errors != INVALID_HANDLE_VALUE)
            WriteFile(errors, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        if (!quiet)
            MessageBoxA(
                nullptr,
                (InLanguage("Kestwyn was not removed completely:", "Kestwyn wurde nicht ganz entfernt:") +
                 std::string("\r\n\r\n") + text)
                    .c_str(),
                "Kestwyn", MB_OK | MB_ICONWARNING);
        return EXIT_FAILURE;
    }

private:
    std::vector<std::string> m_lines;
};

// Passes by a link among the keys, which leads to a key that is no part of the product.
void DeleteKeys(HKEY root, const char* rootName, const std::string& key, Leftovers& leftovers)
{
    const std::string prefix = std::string(rootName) + '\\';
    DeleteKeyTree(root, key, nullptr,
                  {.link = [&](const std::string& link)
                   { leftovers.Add(prefix + link + " is left: it is a link to another key"); },
                   .failure = [&](const char* call, const std::string& failed, long error)
                   { leftovers.AddFailure(call, prefix + failed, static_cast<DWORD>(error)); }});
}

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

// The product's own shortcuts in the all users' Programs menu where there is one, the user's own, and on
// the user's desktop.
places::ShortcutPlaces FindProductShortcuts()
{
    return places::MakeShortcutPlaces(
        {FindShellFolder({{HKEY_LOCAL_MACHINE, "Common Programs", CSIDL_COMMON_PROGRAMS},
                          {HKEY_CURRENT_USER, "Programs", CSIDL_PROGRAMS}}),
         FindShellFolder({{HKEY_CURRENT_USER, "Programs", CSIDL_PROGRAMS}})},
        FindShellFolder({{HKEY_CURRENT_USER, "Desktop", CSIDL_DESKTOPDIRECTORY}}), {kMenuGroup}, {},
        {kDesktopShortcut});
}

// Where the installation put something: the program folder, and the product's own shortcuts.
struct InstallationPlaces
{
    std::vector<std::string> folders;
    places::ShortcutPlaces shortcuts;

    const std::string* Find(const std::string& path) const
    {
        return places::FindPlaceOf(path, folders, shortcuts);
    }
};

bool MayRemove(const std::string& path, const InstallationPlaces& installation)
{
    const std::string* const place = installation.Find(path);
    return place && places::LiesInFolder(path, *place);
}

// Whatever the settings' KWUninstall says, the list is the program folder's own.
Paths ReadInstalledPaths(const std::string& programFolder, const InstallationPlaces& installation)
{
    const std::string listPath = programFolder + "KWUninstall.ini";
    Paths paths{listPath, programFolder + "Ambro.ini", programFolder + "Ambro.ini.bak"};
    std::ifstream list(listPath);
    for (std::string line; std::getline(list, line);)
    {
        if (!line.empty() && MayRemove(line, installation))
            paths.insert(line);
    }
    return paths;
}

// What MayRemove let through. What is in use, as this program is, goes when Windows next starts. A folder
// goes only when empty.
void Remove(const std::string& path, const InstallationPlaces& installation, Leftovers& leftovers)
{
    const std::string* const place = installation.Find(path);
    if (!place || places::DeleteInFolder(path, *place))
        return;
    const DWORD error = GetLastError();
    if (error == ERROR_CANT_RESOLVE_FILENAME)
        return leftovers.Add(path + " is left: a link on its way leads out of " + *place);
    if (!PathFileExistsA(path.c_str()))
        return;
    if (!MoveFileExA(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT))
        leftovers.AddFailure("MoveFileExA", path, GetLastError());
}

// The entries of Windows' installed programs that name this uninstaller as theirs. The settings name the
// setup's entry by its title, but every user may write them, so the title counts for nothing.
void RemoveUninstallEntries(Leftovers& leftovers)
{
    UniqueKey entries;
    if (const LSTATUS result = RegOpenKeyExA(HKEY_LOCAL_MACHINE, kUninstallKeys, 0, KEY_READ, entries.Put());
        result != ERROR_SUCCESS)
    {
        if (result != ERROR_FILE_NOT_FOUND)
            leftovers.AddFailure("RegOpenKeyExA", std::string("HKLM\\") + kUninstallKeys, result);
        return;
    }
    const std::string self = places::GetCanonicalPath(GetModulePath(nullptr));
    std::vector<std::string> own;
    char name[MAX_PATH];
    for (DWORD index = 0, size = sizeof name; RegEnumKeyExA(entries.Get(), index, name, &size, nullptr,
                                                            nullptr, nullptr, nullptr) == ERROR_SUCCESS;
         ++index, size = sizeof name)
    {
        char command[2 * MAX_PATH];
        DWORD length = sizeof command;
        if (RegGetValueA(entries.Get(), name, "UninstallString", RRF_RT_REG_SZ, nullptr, command, &length) ==
            ERROR_SUCCESS)
        {
            // The program alone, quoted or not, or before its arguments, such as /quiet.
            char program[2 * MAX_PATH];
            lstrcpyA(program, command);
            PathUnquoteSpacesA(program);
            PathRemoveArgsA(command);
            PathUnquoteSpacesA(command);
            if (places::GetCanonicalPath(program) == self || places::GetCanonicalPath(command) == self)
                own.push_back(name);
        }
    }
    for (const std::string& entry : own)
        DeleteKeys(entries.Get(), (std::string("HKLM\\") + kUninstallKeys).c_str(), entry, leftovers);
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int)
{
    const std::string folder = GetProgramFolder();
    const bool quiet = std::string(commandLine) == "/quiet";
    if (folder.empty() || (!quiet && !UserAgrees()))
        return EXIT_FAILURE;

    // Not through the server's own code: every user may have put another file in its place.
    Leftovers leftovers;
    DeleteKeys(HKEY_CLASSES_ROOT, "HKCR", GetPictureListClassKey(), leftovers);
    const InstallationPlaces installation{{folder}, FindProductShortcuts()};
    for (const std::string& path : ReadInstalledPaths(folder, installation))
        Remove(path, installation, leftovers);
    RemoveUninstallEntries(leftovers);
    DeleteKeys(HKEY_LOCAL_MACHINE, "HKLM", kProductKey, leftovers);
    return leftovers.Report(quiet);
}
