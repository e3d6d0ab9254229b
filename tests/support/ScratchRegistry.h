#pragma once

#include "framework/Handle.h"
#include "framework/String.h"

// While it lives, HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER are empty keys for this process.
class ScratchRegistry
{
public:
    ScratchRegistry();
    ~ScratchRegistry();

private:
    UniqueKey m_scratch;
};

// Writes a text value, making its key first; a null name stands for the key's default value.
void SetRegistryText(HKEY root, const char* key, const char* name, const char* text);

// A text value; empty when it is missing.
CString GetRegistryText(HKEY root, const char* key, const char* name);

bool RegistryKeyExists(HKEY root, const char* key);
