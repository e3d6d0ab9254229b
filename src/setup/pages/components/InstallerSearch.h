#pragma once

#include "framework/String.h"

// Finds the installers of the system components on the medium.
class InstallerSearch
{
public:
    // Paths that begin with "." count from the base folder, and all others from its drive.
    InstallerSearch(const CString& baseFolder, CString iniFile);

    // The file that the text "INST_CMD_" + shortName names, or else the one that the ini file's
    // section names for the setup's language or any other. Empty when none of these exists.
    CString Find(const char* shortName, const char* section) const;

private:
    CString m_baseFolder;
    CString m_iniFile;
};

// Searches with the host's "Contrib.ini", from the folder that was current at the first call.
CString FindComponentInstaller(const char* shortName, const char* section);
