#pragma once

#include "engine/BtString.h"
#include "framework/String.h"

#include <windows.h>

#include <optional>
#include <vector>

// What the probes ask of the registry and the file system. Nothing here trusts what it reads.

// Reads a value of any type; false when it is missing or larger than the buffer. An empty name
// stands for the key's default value.
bool ReadRegistryValue(HKEY root, const char* subKey, const char* valueName, BYTE* buffer, DWORD bufferSize);

// The same, with the bytes taken as a text whether they are terminated or not.
std::optional<CString> ReadRegistryValueAsText(HKEY root, const char* subKey, const char* valueName,
                                               DWORD maxSize);

// Reads a REG_SZ value of any length; anything else gives false and leaves the output unchanged.
bool ReadRegistryString(HKEY root, const char* subKey, const char* valueName, BtString& out);

// Appends the names of a key's direct subkeys; true when there was at least one.
bool EnumRegistrySubkeys(HKEY root, const char* subKey, std::vector<CString>& list);

std::optional<CString> ReadCommonFilesFolder();

// The full path of a file that the standard search order finds.
std::optional<CString> FindOnSearchPath(const char* fileName);

std::optional<ULONGLONG> QueryFileSize(const char* path);
