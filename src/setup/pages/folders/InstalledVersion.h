#pragma once

#include "framework/String.h"

#include <array>

// The version of the product in a folder, such as "3.0.0.0", from its "KWVer.dll"; empty when there is
// none. The empty folder stands for the setup's own, and so for the version being installed.
CString GetProductFileVersion(const CString& folder);

// The four numbers of such a text, which compare as versions do. Missing ones are 0.
using VersionNumbers = std::array<int, 4>;
VersionNumbers ParseVersion(const CString& version);

// That includes 2.99, the number of version 3 during its development.
bool IsVersion3OrLater(const CString& version);
