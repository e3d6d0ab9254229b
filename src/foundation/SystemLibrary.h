#pragma once

#include "foundation/Paths.h"
#include "framework/Handle.h"

// Loads a library of the system folder, and never one of that name that lies beside the setup or in
// the current folder.
inline UniqueModule LoadSystemLibrary(const char* name)
{
    char folder[MAX_PATH];
    const UINT length = GetSystemDirectoryA(folder, sizeof folder);
    if (length == 0 || length >= sizeof folder)
        return {};
    return UniqueModule(LoadLibraryExA(WithBackslash(folder) + name, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}
