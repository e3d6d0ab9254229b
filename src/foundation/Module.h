#pragma once

#include <windows.h>

// The module that holds the library's code and resources; null until the process has attached.
HINSTANCE GetModuleInstance();

// For the entry point.
void SetModuleInstance(HINSTANCE module);
