#pragma once

// The list of folders in which the gallery looks for plug-ins. Folders are compared exactly.

// True when the list holds the folder afterwards; otherwise the log has a line on why.
bool AddPluginFolder(const char* folder);

// Always true, though a failure leaves a line in the log.
bool RemovePluginFolder(const char* folder);

// Counts through the gallery's list and then those of its older versions. False past the last
// folder, and when the folder does not fit.
bool GetPluginFolder(char* buffer, int size, int index);
