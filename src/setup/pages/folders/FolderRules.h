#pragma once

#include "framework/String.h"

// What a program folder and a data folder must be like, and how much room their drives have. Folders
// end with a backslash.

// The longest path that the settings and the setup key can both hold.
constexpr int kMaxLocationLength = 255;

// The first three characters, which for a folder on a drive are such as "C:\".
CString GetDriveRoot(const CString& folder);
bool IsNetworkPath(const CString& folder);

// The program needs a fixed drive; the data may also lie in the network.
bool IsValidProgramDrive(const CString& folder);
bool IsValidDataDrive(const CString& folder);

// The characters behind the root, and a length that leaves room for the files inside.
bool IsValidProgramPathName(const CString& folder);
bool IsValidDataPathName(const CString& folder);

// In bytes; 0 when that is no drive's root or the drive cannot be asked. The optional output gets what
// the setup description demands.
double GetDriveFreeSpace(const CString& root, long* requiredMegabytes = nullptr);

// The key of the message about the first rule that the two folders break; null when they keep all.
const char* FindBrokenFolderRule(const CString& programFolder, const CString& dataFolder);

// A size as it is shown, such as "15.0" and the key "MEGABYTES".
struct ScaledSize
{
    CString number;
    const char* unitKey;
};
ScaledSize ScaleSize(double bytes);
