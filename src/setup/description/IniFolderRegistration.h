#pragma once

#include "framework/String.h"

// The product's registered ini folder, the folder in which it looks for its settings. The folders
// page's confirmation registers the chosen program folder; the wizard takes that back when the folders
// page is entered again or the installation is given up. The folder from before is g_ReplacedIniFolder
// of the setup context.

// Notes, as the setup starts, whether the product has its key among the machine's software and among
// the user's. An installation given up takes back what it made where there was none, the users' counter
// and the user's number among it; the keys of other users stay.
void NoteProductKeys();

// The folder that the product's key names, with a final backslash; empty when none is registered. Only
// administrators write that key, so it, unlike the settings' "Base", tells where an earlier installation
// lies.
CString ReadRegisteredIniFolder();

// Makes the product look for its settings in that folder. False when the registry refuses.
bool RegisterIniFolder(const CString& folder);

// For a confirmation of the folders that the wizard takes back when the folders page is entered again:
// the product's registered ini folder is the one from before, and a first installation has none again.
// Nothing changes when no folder has been registered since.
void WithdrawIniFolder();

// For an installation that is given up, by Cancel or on the copying page: as WithdrawIniFolder, except
// that an earlier installation known only by g_PreviousProgramPath gets that folder registered, and
// that a first installation whose files stay installed (`filesStay`) keeps its registration. The
// settings of an earlier installation are those from before, with the data folder that was active
// there. It may be called again, with the same result.
void AbandonIniFolder(bool filesStay = false);

// Forgets what the three above remember of the last registration, for ResetSetupContext.
void ResetIniFolderRegistration();
