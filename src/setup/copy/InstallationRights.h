#pragma once

#include "framework/String.h"

// The rights of an installation's program folder (foundation/AccessRights.h). Earlier versions made it,
// and all that the setup made in it, open to every user.

// The settings file in the program folder, Ambro.ini, which the family's programs write as ordinary
// users, gets the grant that lets every user read and write it, and nothing more. (The backup beside it
// that the store's reads make is not needed: when one cannot be made, the reads go on without it.)
// False when it could not be given it.
bool GrantSettingsFile(const CString& programFolder);

// Gives an earlier installation's program folder the rights of a new one, and everything in it what the
// folder hands down, with the administrators as owner; then the settings file its grant. A link in it,
// or a file with a second name elsewhere, which no setup makes, is removed (what it leads to stays), or
// where it cannot be, keeps its rights; the log says which. A folder that is itself a link is left
// whole. True when nothing in the folder is left that others may still change.
bool ProtectInstallationFolder(const CString& programFolder);
