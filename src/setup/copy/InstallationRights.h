#pragma once

#include "framework/String.h"

// The rights of an installation's program folder (foundation/AccessRights.h). Earlier versions made it,
// and all that the setup made in it, open to every user.

// The settings file in the program folder, Ambro.ini, and the backup beside it that the store's reads
// keep, "Ambro.ini.bak", which the setup makes when it is missing: the family's programs write both as
// ordinary users. Each gets the grant that lets every user read and write it, and nothing more. False
// when one of them could not be given it.
bool GrantSettingsFiles(const CString& programFolder);

// Gives an earlier installation's program folder the rights of a new one, and everything in it what the
// folder hands down, with the administrators as owner; then the settings files their grant. What lies
// behind a link, or has a second name elsewhere, keeps its rights, and the log says so. True when
// nothing in the folder is left that others may still change.
bool ProtectInstallationFolder(const CString& programFolder);
