#include "setup/postcopy/ObsoleteFiles.h"

#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "framework/Handle.h"
#include "setup/description/IniSection.h"
#include "setup/description/SetupContext.h"
#include "setup/postcopy/InstalledFilesList.h"
#include "setup/postcopy/PluginFolders.h"
#include "setup/postcopy/ShellFolders.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace
{

// What tells a folder from all others, also behind a link or a second drive letter. Not every
// Windows and not every file system has it.
std::optional<std::array<DWORD, 3>> GetFolderIdentity(const char* folder)
{
    const UniqueHandle handle(CreateFileA(folder, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!handle || !GetFileInformationByHandle(handle.Get(), &info))
        return std::nullopt;
    return std::array{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

bool IsSameFolder(const char* first, const char* second)
{
    const auto identity = GetFolderIdentity(first);
    return GetCanonicalPath(first) == GetCanonicalPath(second) ||
           (identity && identity == GetFolderIdentity(second));
}

// The older form lists the paths in the settings themselves.
PathSet ReadPreviousPaths(const CString& settingsFile)
{
    const IniSection section(settingsFile, "KWGallery_#_Setup");
    PathSet paths;
    for (int index = 0, count = section.GetNumber("File#"); index < count; ++index)
        paths.insert(section.GetText(Formatted("File%d", index)));
    for (int index = 0, count = section.GetNumber("Dir#"); index < count; ++index)
        paths.insert(WithBackslash(section.GetText(Formatted("Dir%d", index))));
    InstalledFilesList(section.GetText(InstalledFilesList::kKey)).Load(paths);
    return paths;
}

void DropPaths(PathSet& paths, const PathSet& dropped)
{
    PathSet spellings;
    for (const CString& path : dropped)
        spellings.insert(GetCanonicalPath(path));
    std::erase_if(paths, [&](const CString& path) { return spellings.contains(GetCanonicalPath(path)); });
}

// Where an installation may have put something: its own folders, and the folders of its shortcuts.
struct InstallationPlaces
{
    std::vector<CString> folders;
    std::vector<CString> shortcutFolders;
};

// Of the shortcut folders only the shortcuts and the groups below them, not the folders themselves.
bool BelongsToInstallation(const CString& path, const InstallationPlaces& places)
{
    const auto isIn = [&](const CString& folder) { return IsPathInFolder(path, folder); };
    if (std::ranges::any_of(places.folders, isIn))
        return true;
    const bool isShortcutOrGroup =
        path.View().ends_with('\\') || !GetPathExtension(path).CompareNoCase(".lnk");
    return isShortcutOrGroup &&
           std::ranges::any_of(
               places.shortcutFolders, [&](const CString& folder)
               { return isIn(folder) && GetCanonicalPath(path) != GetCanonicalPath(folder); });
}

// Every user may write the earlier installation's settings and list, so they may name any file.
void DropForeignPaths(PathSet& paths, const InstallationPlaces& places)
{
    std::erase_if(paths,
                  [&](const CString& path)
                  {
                      if (path.IsEmpty())
                          return true; // It names nothing.
                      if (BelongsToInstallation(path, places))
                          return false;
                      Trace("       %s is left: it lies outside the earlier installation", path);
                      return true;
                  });
}

} // namespace

void RemoveObsoleteFiles(const CString& previousFolder, const InstallFolders& folders,
                         const PathList& keptFiles)
{
    if (IsSameFolder(previousFolder, folders.program))
        return;

    BtString listPath;
    g_ProductStore.ReadIniString(InstalledFilesList::kSection, InstalledFilesList::kKey, &listPath);
    PathSet installed;
    if (!InstalledFilesList(listPath).Load(installed))
    {
        Trace("       %s is kept: the new uninstall list cannot be read", previousFolder);
        return;
    }
    for (const BtString& file : keptFiles)
        installed.emplace(file.GetString());

    RemovePluginFolder(previousFolder + "PlugIns\\");
    const CString settingsFile = previousFolder + "Ambro.ini";
    PathSet obsolete = ReadPreviousPaths(settingsFile);

    // A backup left behind would bring the settings back, and keep the folder from being removed.
    obsolete.insert({settingsFile, settingsFile + ".bak"});
    DropPaths(obsolete, installed);
    DropForeignPaths(obsolete, {{previousFolder, g_PreviousDataPath, folders.dataRoot, folders.galleries,
                                 folders.web, folders.lex, folders.log, folders.cache, folders.images},
                                {FindProgramsFolder(), FindUsersProgramsFolder(), FindUsersDesktopFolder()}});
    DeletePaths(obsolete);
}
