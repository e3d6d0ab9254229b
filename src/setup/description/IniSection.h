#pragma once

#include "framework/String.h"

#include <windows.h>

#include <utility>

// One section of an ini file, without the prefixes that the stores add.
class IniSection
{
public:
    IniSection(CString file, const char* name) : m_file(std::move(file)), m_name(name) {}

    // Empty, or 0, when the file or the value is missing.
    CString GetText(const char* key) const
    {
        char text[512];
        GetPrivateProfileStringA(m_name, key, "", text, sizeof text, m_file);
        return text;
    }
    int GetNumber(const char* key) const { return GetPrivateProfileIntA(m_name, key, 0, m_file); }

    // 0, or the Windows error code.
    [[nodiscard]] DWORD Set(const char* key, const char* text) const
    {
        return WritePrivateProfileStringA(m_name, key, text, m_file) ? ERROR_SUCCESS : GetLastError();
    }

private:
    CString m_file;
    const char* m_name;
};
