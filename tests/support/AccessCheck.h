#pragma once

#include <windows.h>

#include <map>
#include <string>

// What a security descriptor lets others than the administrators, the system and the maker of an
// object do beyond reading and running: the rights of each entry by its trustee's short name ("BU" for
// the users, "WD" for everyone, or the SID's text), with generic rights mapped as for files or keys. No
// access list at all lets everyone do everything.
std::map<std::string, DWORD> FindOthersRights(const void* descriptor, DWORD readRights,
                                              GENERIC_MAPPING mapping);
extern const GENERIC_MAPPING kFileRights;
extern const GENERIC_MAPPING kKeyRights;

// The same for a key, as the system keeps it.
std::map<std::string, DWORD> FindOthersRightsOfKey(HKEY root, const char* path);

bool IsProtected(const void* descriptor);
