#pragma once

#include "framework/String.h"

// What the wizard knows about the computer when it decides which components are missing.
struct SystemFacts
{
    struct Program
    {
        int number = 0; // 0 when it is not installed.
        CString version = {};
    };

    int windows = 0; // A WindowsVersion::Code.
    bool hasArchive = false;
    int status = 0; // An ADOInstallationStatus.
    int mdacCode = 0;
    int mdacMajor = 0;
    int jetCode = 0;
    Program internetExplorer = {}; // Its number is the major one; the others count in hundredths.
    Program netscape = {};
    Program acrobat = {};

    // From the probes of the setup context.
    static SystemFacts Gather();

    // A mix of versions does not count as old.
    bool IsMdacOld() const;
    bool IsInternetExplorerOld() const;
};
