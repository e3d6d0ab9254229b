#pragma once

#include "framework/String.h"
#include "setup/description/SetupKey.h"

// One shortcut of the setup description: "name,group,target,arguments,folder,icon[,shared]".
struct ProgramsMenuEntry
{
    // The fields come back with their variables expanded.
    static ProgramsMenuEntry Parse(CString line, const InstallFolders& folders);

    // False for a web address on a Windows whose shortcuts cannot point to one.
    bool SuitsWindows(int versionCode) const;

    // A manual is only on the menu when it has been installed.
    bool IsForMissingManual() const;

    CString name;
    CString group;
    CString target;
    CString arguments;
    CString workingFolder;
    CString iconFile;
    bool isShared = false; // With other products, so that uninstalling leaves it.
};
