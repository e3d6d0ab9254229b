#include "setup/postcopy/InstallationPlaces.h"

#include "foundation/FilePlaces.h"
#include "foundation/TraceLog.h"
#include "setup/description/SetupContext.h"
#include "setup/description/SetupDescription.h"
#include "setup/postcopy/ProgramsMenuEntry.h"
#include "setup/postcopy/ShellFolders.h"

namespace
{

// The shortcuts that the description's SetupMenu makes, in each of its languages, as an earlier run
// may have made them in another: of shared ones, which other products make too, none.
places::ShortcutPlaces FindProductShortcuts(const InstallFolders& folders)
{
    std::vector<std::string> groups;
    std::vector<std::string> menuNames;
    std::vector<std::string> desktopNames;
    const CString section = EditionSectionName("SetupMenu", folders.isPrimo);
    for (char letter = 'A'; letter <= 'Z'; ++letter)
    {
        const std::vector<CString> lines = ReadSetupList(section, CString("MenuEintrag") + letter);
        for (std::size_t index = 0; index < lines.size(); ++index)
        {
            const ProgramsMenuEntry entry = ProgramsMenuEntry::Parse(lines[index], folders);
            if (entry.isShared)
                continue;
            (entry.group.IsEmpty() ? menuNames : groups)
                .push_back((entry.group.IsEmpty() ? entry.name : entry.group).GetString());
            // Only the first entry has a desktop shortcut.
            if (index == 0)
                desktopNames.push_back(entry.name.GetString());
        }
    }
    return places::MakeShortcutPlaces(
        {FindProgramsFolder().GetString(), FindUsersProgramsFolder().GetString()},
        FindUsersDesktopFolder().GetString(), groups, menuNames, desktopNames);
}

} // namespace

bool InstallationPlaces::Hold(const CString& path) const
{
    const std::string* const place = places::FindPlaceOf(path.GetString(), folders, shortcuts);
    return place && places::LiesInFolder(path.GetString(), *place);
}

bool InstallationPlaces::Name(const CString& path) const
{
    return places::FindPlaceOf(path.GetString(), folders, shortcuts);
}

bool InstallationPlaces::IsOthersShortcut(const CString& path) const
{
    return places::IsOthersShortcut(path.GetString(), shortcuts);
}

bool InstallationPlaces::Remove(const CString& path) const
{
    const std::string* const place = places::FindPlaceOf(path.GetString(), folders, shortcuts);
    return place && places::DeleteInFolder(path.GetString(), *place);
}

InstallationPlaces FindInstallationPlaces(const CString& programFolder, const InstallFolders& folders)
{
    // The data folder's fixed sub-folders lie in it.
    return {{programFolder.GetString(), folders.dataRoot.GetString()}, FindProductShortcuts(folders)};
}

bool MayRemoveListedPath(const CString& path, const InstallationPlaces& places, int& unnamed)
{
    if (places.Hold(path))
        return true;
    // Another vendor's shortcut, or any line of any file, is not the installation's by its name.
    if (!places.Name(path))
        ++unnamed;
    else
        Trace("       %s is left: it lies outside the earlier installation, or behind a link", path);
    return false;
}

void TraceUnnamedPaths(int count)
{
    if (count)
        Trace("       %d listed paths are left: they lie outside the earlier installation", count);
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
    int unnamed = 0;
    for (auto path = paths.rbegin(); path != paths.rend(); ++path)
    {
        if (MayRemoveListedPath(*path, places, unnamed) && !places.Remove(*path))
            TraceDropped(RemovalFailure(GetLastError()), "DeleteInFolder", *path);
    }
    TraceUnnamedPaths(unnamed);
}
