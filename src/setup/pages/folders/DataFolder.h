#pragma once

#include "framework/String.h"

#include <optional>

// Where the parts of a user's data lie. They need not be inside the root.
struct DataLocations
{
    // Those of a new data folder.
    static DataLocations DefaultsOf(const CString& root);

    // Whether each is short enough to be stored.
    bool Fit() const;

    // For a data folder that was moved to this root: what lay inside the old one has come along.
    void MoveFrom(const CString& oldRoot);

    CString root;
    CString galleries;
    CString database; // A file.
    CString log;
    CString lex;
    CString web;
    CString cache;
    CString images;
    CString imageStore; // A file name without a folder.
    CString iccProfiles;
};

// Makes an existing folder the settings' active data path, and adds it to their list if it is new
// there. Its locations come from the settings, else from ini files in the folder, else they are the
// defaults. Nothing when one of them is too long to be stored.
std::optional<DataLocations> RegisterDataFolder(const CString& root);
