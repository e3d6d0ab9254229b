#pragma once

#include "framework/String.h"

#include <set>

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

// Where other users could write the program folder before this run, takes out of it every file and
// folder that the installation neither has nor lists (the paths given, in any spelling): moved, as it
// is, into a new folder "Set aside\" in the program folder, which nothing runs from, so that a library
// put beside a program is no longer loaded with it, and what a user kept there is not lost. The
// settings files "Ambro.ini" stay, and so does the data folder where it lies in the program folder.
// Nothing is followed through a link; the log names each path taken out, and each that could not be.
void SetAsideForeignFiles(const CString& programFolder, const std::set<CString>& installed,
                          const CString& dataFolder);
