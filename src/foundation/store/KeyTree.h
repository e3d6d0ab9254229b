#pragma once

// The deletion of a tree of registry keys that others may have written. It knows only Windows and the
// standard library, so that the sample's uninstaller, which has no other part of the library, compiles
// this very file.

#include <windows.h>

#include <functional>
#include <string>

// Whether the key below the parent is a registry link, which leads to another key: a walk over a tree of
// keys that others may have written passes it by, since it may lead anywhere, or back up the tree.
bool IsKeyLink(HKEY parent, const char* name);

// What a deletion of a key tree tells of what stays: a link, named by its path below the parent of the
// tree, and a call that failed, with its error.
struct KeyTreeReport
{
    std::function<void(const std::string& key)> link;
    std::function<void(const char* call, const std::string& key, long error)> failure;
};

// Deletes the key below the parent and all that is below it, except that a registry link stays (and
// what it leads to), and a key of the kept name (which may be null), and with them the keys that lead
// to them. True when the key is gone, or was never there.
bool DeleteKeyTree(HKEY parent, const std::string& name, const char* keptName, const KeyTreeReport& report);
