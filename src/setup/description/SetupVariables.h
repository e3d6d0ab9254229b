#pragma once

#include "framework/String.h"
#include "setup/description/SetupKey.h"

// Replaces the variables of docs/setup-description.md, such as "%DEST%", in a value of the setup
// description. False when one of them was a data folder, inside which a roll-back removes nothing.
bool ExpandSetupVariables(CString& value, const InstallFolders& folders);

// The same as an expression.
CString WithSetupVariables(CString value, const InstallFolders& folders);
