#pragma once

#include "framework/String.h"

// Where the shell keeps its menus and the desktop. Environment references are expanded.

// The folder of a CSIDL_ value, without a final backslash; empty when the shell has none.
void GetSpecialFolderPath(int folder, CString& path);

// These end with a backslash, or are empty. The first two are those of all users if there are such.
CString FindStartMenuFolder();
CString FindProgramsFolder();
CString FindUsersProgramsFolder();
CString FindUsersDesktopFolder();
