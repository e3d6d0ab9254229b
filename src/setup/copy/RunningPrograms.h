#pragma once

#include "framework/String.h"

#include <vector>

// Of the listed file names, such as "KW.exe", the one whose process comes last in the system's list,
// in upper case. Empty when none is running, or when this Windows cannot list its processes.
CString FindRunningProgram(const std::vector<CString>& fileNames);
