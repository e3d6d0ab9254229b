#pragma once

#include "settings/SettingsData.h"

// The one table of the stored values: for each its key, store, form, default and field. A new
// preference is a row there and its two accessors in Settings.h. All of these are called with the
// settings lock held, after the record's data path has been chosen.

void LoadStoredValues(SettingsData& record);
void SaveStoredValues(SettingsData& record);

// Writes the rows of the field at that address.
void SaveStoredField(SettingsData& record, const void* field);

// Writes the keys of a recent list as empty texts.
void ClearStoredRecentPaths(SettingsData& record, const SettingsData::RecentPathList& list);
