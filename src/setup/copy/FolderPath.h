#pragma once

#include "engine/BtString.h"

#include <list>

// Full paths, in the order in which the files or folders were made.
using PathList = std::list<BtString>;

// Who may change a folder that the setup makes.
enum class FolderRights
{
    kProgram,   // Administrators and the system, as Program Files; users read and run it.
    kShared,    // Every user: the data folder, which holds their pictures, databases and logs.
    kInherited, // What the parent hands down, as the groups of the Programs menu have.
};

// The rights, as a descriptor's text, of the first folder that the setup makes in a parent; null when
// it is to take over what the parent hands down, as below Program Files (whose folder may be empty
// where it is unknown).
const char* ChooseNewFolderRights(const char* parent, FolderRights rights, const char* programFiles);

// Makes a folder with all its missing parents and appends each new one, without a final backslash,
// to the list, which may be null. The first new folder gets the rights (those below it take them
// over); a folder that exists keeps its own. The result is 0 when the folder exists afterwards, else a
// Windows error code.
//
// With a place, a folder that it must lie in, each folder is made only where no link below the place
// leads elsewhere, seen before and after it is made: another user may have put one into a place that
// every user may write. The result is then ERROR_CANT_RESOLVE_FILENAME, and nothing is made there.
int MakeDirPath(const char* path, PathList* createdFolders, FolderRights rights = FolderRights::kProgram,
                const char* place = nullptr);

// Removes the listed folders that are empty, or hold only others of the list, and drops them from it.
// Each folder that stays leaves a line in the log.
void RemoveCreatedFolders(PathList& createdFolders);
