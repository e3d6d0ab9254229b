#pragma once

#include "framework/String.h"

#include <vector>

// Reads the setup description (see docs/setup-description.md) of the product being installed.

// "KWLumbra_SetupFiles" for the name "SetupFiles".
CString SetupSectionName(const char* name);

// The same for the two sections that the basic photo edition has of its own: the files and the menu.
CString EditionSectionName(const char* name, bool isPrimo);

// A value of a section, given by its full name. A missing or empty value yields the fallback.
CString ReadSetupValue(const CString& section, const CString& key, const char* fallback = "");

// The values of the keys stem + 0, stem + 1, ... up to the first that is missing or empty.
std::vector<CString> ReadSetupList(const CString& section, const CString& stem, int firstIndex = 0);

// Takes the text up to the first comma, and that comma, off a value. Without a comma the field is
// empty and the value stays.
CString TakeField(CString& value);

// A value of the section "SetupInfo". A path that is not empty ends with a backslash.
CString ReadSetupInfo(const CString& key, const char* fallback = "");
CString ReadSetupInfoPath(const CString& key, const char* fallback = "");
