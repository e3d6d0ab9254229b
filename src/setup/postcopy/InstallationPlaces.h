#pragma once

#include "framework/String.h"
#include "setup/description/SetupKey.h"

#include <vector>

// Where an installation may have put something: its own folders, and the folders of its shortcuts.
// Every user may write its settings and its uninstall list, so what they name is removed only here.
struct InstallationPlaces
{
    std::vector<CString> folders;
    std::vector<CString> shortcutFolders; // The Programs menu's and the desktop's.

    // Of the shortcut folders only the shortcuts and the groups below them, not the folders themselves.
    bool Hold(const CString& path) const;
};

// The program folder and the data folders of the folders, with the shell's folders of shortcuts.
InstallationPlaces FindInstallationPlaces(const CString& programFolder, const InstallFolders& folders);

// Whether the setup may remove what a list of the installation names there. When not, the log says
// that the path is left.
bool MayRemoveListedPath(const CString& path, const InstallationPlaces& places);
