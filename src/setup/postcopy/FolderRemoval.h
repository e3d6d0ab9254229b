#pragma once

#include "framework/File.h"
#include "framework/String.h"
#include "setup/copy/FolderPath.h"

// Helpers for taking an installation's folders away again. Nothing is reported.

// Removes the games folder of the user's Programs menu and its menu shortcut, unless a game still
// has its folder there.
void RemoveGamewareMenuFolder();

// The pattern with a random number for its last "%d", such that nothing has this name and a file
// could get it. Other percent signs stay as they are. Empty when no such name is found.
CString MakeUniqueTempName(CString pattern);

// Empties the list into the lines of a batch file that removes each folder if it is empty. The
// folders pass through a temporary name in the base folder, or with an empty base in the root of
// their drive. A folder for which there is no such name, or which cannot be quoted, is left out.
void WriteFolderRemovalCommands(PathList& folders, CFile& file, CString base);
