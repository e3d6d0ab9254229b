#pragma once

#include "framework/String.h"

struct Shortcut
{
    CString target;
    CString arguments;
    CString workingFolder;
    CString iconFile;
};

// A link file as the shell reads it back; all empty when it cannot.
Shortcut LoadShortcut(const CString& path);
