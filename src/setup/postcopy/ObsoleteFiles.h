#pragma once

#include "framework/String.h"
#include "setup/copy/FolderPath.h"
#include "setup/description/SetupKey.h"

// Removes what the installation in the previous folder has and the one just made in the program
// folder has not. Nothing is touched when the two folders are one, or when the new uninstall list,
// which g_ProductStore names, cannot be read. The kept files belong to the new installation although it
// did not write them, and so did not list them. Of the previous installation's entries, only those in
// its folder or a data folder (its own, g_PreviousDataPath, or one of the new installation's), and
// the shortcuts and their groups in the Programs menu and on the desktop, are removed; the log names
// every other.
void RemoveObsoleteFiles(const CString& previousFolder, const InstallFolders& folders,
                         const PathList& keptFiles = {});
