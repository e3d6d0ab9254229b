#include "setup/postcopy/InstallationPlaces.h"

#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "setup/postcopy/ShellFolders.h"

#include <algorithm>

bool InstallationPlaces::Hold(const CString& path) const
{
    const auto isIn = [&](const CString& folder) { return IsPathInFolder(path, folder); };
    if (std::ranges::any_of(folders, isIn))
        return true;
    const bool isShortcutOrGroup =
        path.View().ends_with('\\') || !GetPathExtension(path).CompareNoCase(".lnk");
    return isShortcutOrGroup &&
           std::ranges::any_of(
               shortcutFolders, [&](const CString& folder)
               { return isIn(folder) && GetCanonicalPath(path) != GetCanonicalPath(folder); });
}

InstallationPlaces FindInstallationPlaces(const CString& programFolder, const InstallFolders& folders)
{
    return {{programFolder, folders.dataRoot, folders.galleries, folders.web, folders.lex, folders.log,
             folders.cache, folders.images},
            {FindProgramsFolder(), FindUsersProgramsFolder(), FindUsersDesktopFolder()}};
}

bool MayRemoveListedPath(const CString& path, const InstallationPlaces& places)
{
    if (places.Hold(path))
        return true;
    Trace("       %s is left: it lies outside the earlier installation", path);
    return false;
}
