#pragma once

#include "framework/String.h"

// Small services of the engine that belong to no page.

// Sets the language of every project that a window is running; see Project::SetLanguage.
void _AnimateSetLanguage(const char* language);

// Stops the sound that a sequence started.
void _ExitSound();

// Makes a folder's path end with a backslash.
void _NeedBackSlash(CString& path);

// Shows an error in a plain system message box.
void BfxMessageBox(const char* text);
