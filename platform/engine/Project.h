#pragma once

#include "engine/StringTable.h"

#include <windows.h>

// A folder of page files, pictures and string tables; see docs/page-files.md.
class Project
{
public:
    static constexpr const char* kDefaultLanguage = "English";

    // Reads "Strings\<language>.strings" over the default language's table; either may be missing.
    // Throws ProjectError.
    explicit Project(const char* folder, const char* language = kDefaultLanguage);
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;
    ~Project();

    // With its final backslash.
    const CString& GetFolder() const { return m_folder; }

    // The entry of a key, given with or without a leading '#'; null when there is none.
    const LocString* GetLocString(const char* key) const;

    // Pages are composed in true colour, so a project has no palette.
    HPALETTE GetHPal() const { return nullptr; }

private:
    void ReadStrings(const char* language);

    CString m_folder;
    StringTable m_strings;
};
