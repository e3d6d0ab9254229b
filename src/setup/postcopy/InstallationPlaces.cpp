#include "setup/postcopy/InstallationPlaces.h"

#include "foundation/FilePlaces.h"
#include "foundation/TraceLog.h"
#include "setup/postcopy/ShellFolders.h"

bool InstallationPlaces::Hold(const CString& path) const
{
    const std::string* const place = places::FindPlaceOf(path.GetString(), folders, shortcutFolders);
    return place && places::LiesInFolder(path.GetString(), *place);
}

bool InstallationPlaces::Name(const CString& path) const
{
    return places::FindPlaceOf(path.GetString(), folders, shortcutFolders);
}

bool InstallationPlaces::Remove(const CString& path) const
{
    const std::string* const place = places::FindPlaceOf(path.GetString(), folders, shortcutFolders);
    return place && places::DeleteInFolder(path.GetString(), *place);
}

InstallationPlaces FindInstallationPlaces(const CString& programFolder, const InstallFolders& folders)
{
    // The data folder's fixed sub-folders lie in it.
    return {{programFolder.GetString(), folders.dataRoot.GetString()},
            {FindProgramsFolder().GetString(), FindUsersProgramsFolder().GetString(),
             FindUsersDesktopFolder().GetString()}};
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
