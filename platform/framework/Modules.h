#pragma once

#include "framework/String.h"

#include <windows.h>

// The full path of a module's file, or with null of the executable's; empty on failure.
CString GetModulePath(HMODULE module);

// The executable.
HINSTANCE AfxGetInstanceHandle();

// The module whose resources are looked at first: the executable, until another is set.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);

// The module that holds a resource: the resource module, an extension library (the latest first) or
// the executable. The resource module when none does.
HINSTANCE AfxFindResourceHandle(const char* name, const char* type);

// What an extension library keeps about itself between its attach and its detach.
struct AFX_EXTENSION_MODULE
{
    HMODULE hModule = nullptr;
};

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& extension, HMODULE module);

// Takes the library out of the chain, and out of the place of the resource module.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& extension);

// An extension library's link in the chain of modules that are searched for resources.
class CDynLinkLibrary
{
public:
    // Adds a link. The framework owns it until AfxTermExtensionModule.
    static void Link(const AFX_EXTENSION_MODULE& extension);

    HMODULE m_hModule;
};
