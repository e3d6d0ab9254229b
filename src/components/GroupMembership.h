#pragma once

#include <windows.h>

// Whether the process's token holds the Administrators group, or with the flag Power Users; true on
// a system without tokens. A failing system call is shown in a message box and gives false.
bool IsUserAdmin(bool powerUsers);
bool IsUserPowerUser();

// Whether a built-in group is among these, either enabled or for denial only, which is how the
// token of an administrator who is not elevated holds it.
bool HoldsBuiltInGroup(const TOKEN_GROUPS& groups, DWORD relativeId);
