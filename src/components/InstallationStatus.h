#pragma once

enum ADOInstallationStatus : int
{
    ADOInstallationOK = 0,
    ADOInstallationNotUpToDate = 1,
    JETEngineNotInstalled = 2,
    ADONotInstalled = 3, // Never reported by the check below.
    DCOMNotInstalled = 4,
    CoInitializeFailed = 5,
    DBCompressionFailed = 7,
};

namespace KWDB
{
inline constexpr ADOInstallationStatus DBTestFailed{6};
}

// Checks that DCOM, ADO and the Jet engine are present and recent enough; from Windows 2000 on,
// which brings them along, a failure of ADO or Jet is only logged. Given a path that does not exist
// yet, it then builds and queries a database there, and given a second one it compacts the database
// into that. Either path may be null or empty. A passed check leaves neither file behind. Every step
// goes to the trace log. The result is an ADOInstallationStatus.
int BTADO_Client_GetADOInstallationStatus(const char* databasePath, const char* compactedPath);
