#include "setup/postcopy/ObsoleteFiles.h"

#include "foundation/FilePlaces.h"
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

// The older form lists the paths in the settings themselves. Every user may write those, and the
// settings may name any file for the list: only one in the earlier program folder is read, since an
// administrator's own file could be named there, and its lines would be quoted in the log.
PathSet ReadPreviousPaths(const CString& previousFolder)
{
    const IniSection section(previousFolder + "Ambro.ini", "KWGallery_#_Setup");
    PathSet paths;
    for (int index = 0, count = section.GetNumber("File#"); index < count; ++index)
        paths.insert(section.GetText(Formatted("File%d", index)));
    for (int index = 0, count = section.GetNumber("Dir#"); index < count; ++index)
        paths.insert(WithBackslash(section.GetText(Formatted("Dir%d", index))));
    const CString list = section.GetText(InstalledFilesList::kKey);
    if (list.IsEmpty())
        return paths;
    if (places::LiesInFolder(list.GetString(), previousFolder.GetString()) &&
        places::HasOneName(list.GetString()))
        InstalledFilesList(list).Load(paths);
    else
        Trace(
            "       The earlier uninstall list is not read: it lies outside the earlier program folder, or "
            "is "
            "a link");
    return paths;
}

void DropPaths(PathSet& paths, const PathSet& dropped)
{
    PathSet spellings;
    for (const CString& path : dropped)
        spellings.insert(GetCanonicalPath(path));
    std::erase_if(paths, [&](const CString& path) { return spellings.contains(GetCanonicalPath(path)); });
}

// Every user may write the earlier installation's settings and list, so they may name any file. Only a
// path that lies in the places by its name is quoted in the log, which every user reads: of the others,
// which may be any line of any file, a count.
void DropForeignPaths(PathSet& paths, const InstallationPlaces& places)
{
    int unnamed = 0;
    // An empty entry names nothing.
    std::erase_if(paths, [&](const CString& path)
                  { return path.IsEmpty() || !MayRemoveListedPath(path, places, unnamed); });
    TraceUnnamedPaths(unnamed);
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
    PathSet obsolete = ReadPreviousPaths(previousFolder);

    // A backup left behind would bring the settings back, and keep the folder from being removed.
    obsolete.insert({settingsFile, settingsFile + ".bak"});
    DropPaths(obsolete, installed);
    // Its data folder is the new installation's: where its settings say it was, every user may have said.
    const InstallationPlaces places = FindInstallationPlaces(previousFolder, folders);
    DropForeignPaths(obsolete, places);
    DeletePaths(obsolete, places);
}
