#pragma once

#include "foundation/Export.h"
#include "foundation/store/KeyTree.h"
#include "framework/String.h"

#include <windows.h>

#include <vector>

// Deletes a key with all that is below it, except that a key named "dd" stays, and a registry link,
// and with them the keys that lead to them. An empty name deletes nothing. Always returns 0; a key that
// cannot be deleted leaves a line in the log.
KW_API int DeleteKeyAndAllSubkeys(HKEY root, const char* subkey);

// Deletes the key and then its parents for as long as they hold nothing, but never the first key of
// the path. A key that cannot be deleted leaves a line in the log.
void DeleteEmptyKeysUpwards(HKEY root, CString path);

std::vector<CString> GetSubkeyNames(HKEY key);

// Writes a REG_SZ value.
[[nodiscard]] LSTATUS SetTextValue(HKEY key, const char* name, const CString& text);
