#pragma once

#include "engine/BtString.h"

#include <list>

// Full paths, in the order in which the files or folders were made.
using PathList = std::list<BtString>;

// Makes a folder with all its missing parents and appends each new one, without a final backslash,
// to the list, which may be null. New folders are open to every user, because the family's programs
// keep their ini files in them. The result is 0 when the folder exists afterwards, else a Windows
// error code.
int MakeDirPath(const char* path, PathList* createdFolders);

// Removes the listed folders that are empty, or hold only others of the list, and drops them from it.
// Each folder that stays leaves a line in the log.
void RemoveCreatedFolders(PathList& createdFolders);
