#pragma once

#include <windows.h>

// Saves what the screen shows in a window's rectangle, widened by a margin, as a PNG file.
bool SaveScreenshot(HWND window, const char* path, int margin = 0);

// The same into the build's shots/ folder, for a person to look at.
bool KeepScreenshot(HWND window, const char* name, int margin = 0);
