#pragma once

#include "framework/String.h"

#include <vector>

// The names of the folders that lead from the desktop to a path, as the shell shows them: through the
// network for a network path, straight down for one below the desktop, else through the computer.
std::vector<CString> GetShellRoute(const CString& path);
