#pragma once

#include "setup/description/SetupKey.h"

// Writes the settings that the setup description prescribes for each product of its list "ShortId",
// through g_IniStore, and makes this process see them. A product that "Vimre.inf" does not describe
// gets none.
void WriteSetupRegistry(const InstallFolders& folders);
