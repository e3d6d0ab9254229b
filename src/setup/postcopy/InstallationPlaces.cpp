#include "setup/postcopy/InstallationPlaces.h"

#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "setup/postcopy/ShellFolders.h"

#include <algorithm>

namespace
{

bool IsShortcutOrGroup(const CString& path)
{
    return path.View().ends_with('\\') || !GetPathExtension(path).CompareNoCase(".lnk");
}

// The place that the path must lie in by its name, or null.
const CString* FindPlaceOf(const CString& path, const InstallationPlaces& places)
{
    const auto holds = [&](const CString& folder)
    { return !folder.IsEmpty() && IsPathInFolder(path, folder); };
    if (const auto folder = std::ranges::find_if(places.folders, holds); folder != places.folders.end())
        return &*folder;
    const auto shortcutFolder =
        std::ranges::find_if(places.shortcutFolders, [&](const CString& folder)
                             { return holds(folder) && GetCanonicalPath(path) != GetCanonicalPath(folder); });
    return shortcutFolder != places.shortcutFolders.end() && IsShortcutOrGroup(path) ? &*shortcutFolder
                                                                                     : nullptr;
}

} // namespace

bool InstallationPlaces::Hold(const CString& path) const
{
    const CString* const place = FindPlaceOf(path, *this);
    return place && LiesInFolder(path, *place);
}

bool InstallationPlaces::Remove(const CString& path) const
{
    const CString* const place = FindPlaceOf(path, *this);
    return place && DeleteInFolder(path, *place);
}

InstallationPlaces FindInstallationPlaces(const CString& programFolder, const InstallFolders& folders)
{
    // The data folder's fixed sub-folders lie in it.
    return {{programFolder, folders.dataRoot},
            {FindProgramsFolder(), FindUsersProgramsFolder(), FindUsersDesktopFolder()}};
}

bool MayRemoveListedPath(const CString& path, const InstallationPlaces& places)
{
    if (places.Hold(path))
        return true;
    Trace("       %s is left: it lies outside the earlier installation, or behind a link", path);
    return false;
}

DWORD RemovalFailure(DWORD error)
{
    switch (error)
    {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIR_NOT_EMPTY:
        return ERROR_SUCCESS;
    default:
        return error;
    }
}

void DeletePaths(const PathSet& paths, const InstallationPlaces& places)
{
    for (auto path = paths.rbegin(); path != paths.rend(); ++path)
    {
        if (MayRemoveListedPath(*path, places) && !places.Remove(*path))
            TraceDropped(RemovalFailure(GetLastError()), "DeleteInFolder", *path);
    }
}
