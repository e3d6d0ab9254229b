#pragma once

// The list of folders in which the gallery looks for plug-ins. Folders are compared exactly.

// True when the list holds the folder afterwards.
bool AddPluginFolder(const char* folder);

// Always true.
bool RemovePluginFolder(const char* folder);

// Counts through the gallery's list and then those of its older versions. False past the last
// folder, and when the folder does not fit.
bool GetPluginFolder(char* buffer, int size, int index);
