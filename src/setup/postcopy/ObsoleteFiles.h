#pragma once

#include "framework/String.h"
#include "setup/copy/FolderPath.h"

// Removes what the installation in the previous folder has and the one just made in the program
// folder has not. Nothing is touched when the two folders are one, or when the new uninstall list,
// which g_ProductStore names, cannot be read. The kept files belong to the new installation although it
// did not write them, and so did not list them.
void RemoveObsoleteFiles(const CString& previousFolder, const CString& programFolder,
                         const PathList& keptFiles = {});
