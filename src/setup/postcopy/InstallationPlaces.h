#pragma once

#include "foundation/FilePlaces.h"
#include "framework/String.h"
#include "setup/description/SetupKey.h"
#include "setup/postcopy/InstalledFilesList.h"

#include <string>
#include <vector>

// Where an installation may have put something: its own program folder and data folder, as this run
// knows them, and its own shortcuts: its groups of the Programs menu and the shortcuts of its own names
// that the description makes there and on the desktop. Every user may write its settings, its uninstall
// list and the data folder's ini files, so what they name is removed only here, and never through a
// link that leads out of these places.
struct InstallationPlaces
{
    std::vector<std::string> folders;
    places::ShortcutPlaces shortcuts;

    // Of the shortcut folders only the product's own shortcuts and groups, not the folders themselves.
    bool Hold(const CString& path) const;

    // The same by the path's name alone, whatever links lie on the way.
    bool Name(const CString& path) const;

    // Whether the path is a shortcut or group in the Programs menu or on the desktop by its name that is
    // not the product's own, as another vendor's.
    bool IsOthersShortcut(const CString& path) const;

    // Deletes a file, or an empty folder if the path ends with a backslash, that the places hold,
    // without following a link; false when it is not there, or is kept.
    bool Remove(const CString& path) const;
};

// The program folder and the data folder (which holds its fixed sub-folders), with the product's own
// shortcuts in the shell's folders of shortcuts, as the description's SetupMenu names them in any of its
// languages. The locations that the data folder's ini files name count for nothing.
InstallationPlaces FindInstallationPlaces(const CString& programFolder, const InstallFolders& folders);

// Whether the setup may remove what a list of the installation names there. When not, the log says
// that a path of the places by its name is left (it lies behind a link); of the others, which every user
// may have written there (another vendor's shortcut or group, any line of any file), it only counts.
bool MayRemoveListedPath(const CString& path, const InstallationPlaces& places, int& unnamed);

// The line that counts the listed paths outside the places by their names, when there are any.
void TraceUnnamedPaths(int count);

// The error of a deletion or removal that failed, or 0 when that path names nothing any more, or a
// folder that still holds something: neither is a failure.
DWORD RemovalFailure(DWORD error);

// Deletes the files and removes the folders that are empty by then, of those that the places hold.
// What cannot be removed stays, and leaves a line in the log unless it is a folder that still holds
// something.
void DeletePaths(const PathSet& paths, const InstallationPlaces& places);
