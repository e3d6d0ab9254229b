/*
 * Redirects two predefined registry roots of this process to fresh subkeys of a scratch key. The
 * text helpers work on whatever root they are given, so they reach the scratch keys as long as a
 * ScratchRegistry lives.
 */
#include "support/ScratchRegistry.h"

#include <gtest/gtest.h>

#include <cstring>

ScratchRegistry::ScratchRegistry()
{
    // The process id keeps test programs that run side by side apart.
    const CString name = Formatted("Software\\KestwynTests\\%lu", GetCurrentProcessId());
    EXPECT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, name, m_scratch.Put()), ERROR_SUCCESS);
    for (const auto& [root, subkey] :
         {std::pair(HKEY_LOCAL_MACHINE, "Machine"), std::pair(HKEY_CURRENT_USER, "User")})
    {
        // This handle may close at the end of each turn, because the override holds its own
        // reference to the key.
        UniqueKey standIn;
        EXPECT_EQ(RegCreateKeyA(m_scratch.Get(), subkey, standIn.Put()), ERROR_SUCCESS);
        EXPECT_EQ(RegOverridePredefKey(root, standIn.Get()), ERROR_SUCCESS);
    }
}

ScratchRegistry::~ScratchRegistry()
{
    // A null key gives the real roots back, before the keys that stood in for them are deleted.
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeA(m_scratch.Get(), nullptr);
}

void SetRegistryText(HKEY root, const char* key, const char* name, const char* text)
{
    EXPECT_EQ(RegSetKeyValueA(root, key, name, REG_SZ, text, std::strlen(text) + 1), ERROR_SUCCESS);
}

CString GetRegistryText(HKEY root, const char* key, const char* name)
{
    char text[4096];
    DWORD size = sizeof text;
    return RegGetValueA(root, key, name, RRF_RT_REG_SZ, nullptr, text, &size) == ERROR_SUCCESS ? text : "";
}

bool RegistryKeyExists(HKEY root, const char* key)
{
    UniqueKey opened;
    return RegOpenKeyExA(root, key, 0, KEY_READ, opened.Put()) == ERROR_SUCCESS;
}
