#pragma once

#include <string>
#include <string_view>

// The rules for the names of archive entries, which are Windows-1252 paths with backslashes.

// The name as it is looked up: without a leading ".\", and then without a leading "..\".
std::string_view NormalizeEntryName(std::string_view name);

// The form in which names that differ only in case are equal.
std::string FoldEntryName(std::string_view name);

// Whether the name, appended to a folder, is an ordinary file inside that folder. A drive, a root,
// "..", a stream and a device are not.
bool IsSafeEntryName(std::string_view name);
