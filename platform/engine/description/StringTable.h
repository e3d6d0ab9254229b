#pragma once

#include "engine/SimpString.h"

#include <map>

using StringTable = std::map<CString, LocString>;

// Reads the lines "KEY = text" of a file. A text in double quotes keeps the blanks at its ends.
// Throws ProjectError.
StringTable ReadStringTable(const CString& path);
