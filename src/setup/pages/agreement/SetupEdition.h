#pragma once

#include "framework/String.h"

// The edition that the command line names. The first page needs it before the setup context is open.
class SetupEdition
{
public:
    // Both are matched without regard to case.
    SetupEdition(CString shortName, const CString& primoParameter);
    static SetupEdition FromCommandLine();

    CString GetDisplayName() const;

    // The name of its icon among the library's resources.
    const char* GetIconName() const;

    enum class Refusal
    {
        None,
        WindowsTooOld,
        WindowsTooNew, // The basic photo edition does not run on Windows Vista or later.
    };

    // For a WindowsVersion::Code.
    Refusal CheckWindows(int versionCode) const;

private:
    CString m_shortName;
    bool m_isPrimo;
};

// Begins the log of a setup with what support needs to know about the product and the computer.
void WriteSetupLogHeader(const SetupEdition& edition);
