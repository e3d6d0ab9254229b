#pragma once

#include "framework/String.h"

#include <vector>

// The forms of the browser's paths, as plain rules on texts.

// "C:" or "C:\DATA".
bool IsDrivePath(const CString& path);
// "C:\".
bool IsDriveRoot(const CString& path);
// Whatever begins with two backslashes.
bool IsUncPath(const CString& path);
// "\\SERVER".
bool IsServerPath(const CString& path);
// A path that can hold files: one on a drive or on a share.
bool IsDirectoryPath(const CString& path);
// Whether a row's text is the shell's name of a drive: "Data (D:)".
bool IsDriveDisplayName(const CString& text);

// "\\SERVER" of a UNC path.
CString GetServerOf(const CString& uncPath);

// The drive or UNC path with which a shell path ends; empty when it has none.
CString GetFileSystemPart(const CString& shellPath);

// The names from the desktop down. A server keeps its two backslashes, and "C:" becomes "C:\".
std::vector<CString> SplitShellPath(const CString& shellPath);

struct ParentAndChild
{
    CString parent;
    CString child;
};

// Splits a path that has a backslash at the last one; in a shell path a server stays whole.
ParentAndChild SplitOffLastName(const CString& path, bool isShellPath);

// Whether a component of a shell path means the drive that has this root, display name and type.
bool MeansDrive(const CString& component, const CString& root, CString displayName, bool isRemovable);
