#pragma once

#include "engine/BtString.h"
#include "framework/String.h"

#include <windows.h>

#include <set>
#include <utility>

// Full paths in byte order. A folder ends with a backslash, so it stands before what it holds.
using PathSet = std::set<CString>;

// The uninstall list: a text file with one line for each file and folder that an installation made.
// Nothing is reported; every failure is the result false.
class InstalledFilesList
{
public:
    // Where a product's settings name its list.
    static constexpr const char* kSection = "Setup";
    static constexpr const char* kKey = "KWUninstall";

    // The list of the installed gallery.
    InstalledFilesList();
    explicit InstalledFilesList(BtString path) : m_path(std::move(path)) {}

    // Adds the file's entries, and its own path, to the set.
    bool Load(PathSet& entries) const;

    // Replaces the file by one with exactly these entries. After a failure it is as it was, and
    // GetLastError tells why.
    bool Save(const PathSet& entries) const;

    // Appends the entries that the file lacks, and leaves only those in the set.
    bool Merge(PathSet& entries) const;
    bool Add(const BtString& entry) const;

private:
    BtString m_path;
};
