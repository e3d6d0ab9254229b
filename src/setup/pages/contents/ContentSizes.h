#pragma once

#include "framework/String.h"

#include <cstdint>

// Sizes in bytes of what the setup copies, from the archive or from plain files. An entry has the form
// "source" or "source,destination", as in the setup description. What is missing counts 0.

// The files in a source folder. Only plain folders are searched recursively.
std::uint64_t FolderSize(const CString& entry, bool recursive);

// A plain file that is named without a drive or a leading backslash lies in the source folder, where
// the copy reads it.
std::uint64_t FileSize(const CString& entry);

// All folders and files that the setup description lists.
std::uint64_t ProgramSize();

// The bytes that are free where the folder lies; 0 when that is unknown.
std::uint64_t FreeBytesForFolder(const CString& folder);

// Rounded down, and small enough for the "%d" of a text even after one is added.
int WholeMegabytes(std::uint64_t bytes);
