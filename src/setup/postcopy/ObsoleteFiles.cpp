#include "setup/postcopy/ObsoleteFiles.h"

#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "framework/Handle.h"
#include "setup/copy/InstallationRights.h"
#include "setup/description/IniSection.h"
#include "setup/description/SetupContext.h"
#include "setup/postcopy/InstallationPlaces.h"
#include "setup/postcopy/InstalledFilesList.h"
#include "setup/postcopy/PluginFolders.h"

#include <windows.h>

#include <array>
#include <optional>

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

// Every user may write the earlier installation's settings and list, so they may name any file.
void DropForeignPaths(PathSet& paths, const InstallationPlaces& places)
{
    int othersShortcuts = 0;
    // An empty entry names nothing.
    std::erase_if(paths, [&](const CString& path)
                  { return path.IsEmpty() || !MayRemoveListedPath(path, places, othersShortcuts); });
    TraceOthersShortcuts(othersShortcuts);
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

    // Every user may have written it, as earlier versions made it, until now.
    ProtectInstallationFolder(previousFolder);
    RemovePluginFolder(previousFolder + "PlugIns\\");
    const CString settingsFile = previousFolder + "Ambro.ini";
    PathSet obsolete = ReadPreviousPaths(settingsFile);

    // A backup left behind would bring the settings back, and keep the folder from being removed.
    obsolete.insert({settingsFile, settingsFile + ".bak"});
    DropPaths(obsolete, installed);
    // Its data folder is the new installation's: where its settings say it was, every user may have said.
    const InstallationPlaces places = FindInstallationPlaces(previousFolder, folders);
    DropForeignPaths(obsolete, places);
    DeletePaths(obsolete, places);
}
