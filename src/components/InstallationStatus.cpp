#include "components/InstallationStatus.h"

#include "components/CheckLog.h"
#include "components/JetVersion.h"
#include "components/SystemQueries.h"
#include "components/database/DatabaseTest.h"
#include "foundation/ExceptionLog.h"
#include "foundation/FileVersionInfo.h"
#include "foundation/WindowsVersion.h"
#include "framework/ScopeGuard.h"

#include <objbase.h>

#include <cstdio>

namespace
{

constexpr DWORD kDcomValueSize = 256;

constexpr FileVersionNumber kOldestAdo(2, 10, 3711, 9);

// From this version of msdadc.dll on, Oledb32.dll needs no check of its own.
constexpr FileVersionNumber kTrustedAdo(2, 10, 4202, 0);

constexpr int kJetSp6Build = 6218;
constexpr int kJetSp7Build = 7328;

bool IsDcomPresent(const WindowsVersion& windows)
{
    const struct
    {
        HKEY root;
        const char* key;
        const char* value;
        const char* label;
    } signs[] = {
        {HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Ole", "EnableDCOM", "EnableDCOM"},
        {HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Ole", "EnableRemoteConnect", "EnableRemoteConnect"},
        {HKEY_CLASSES_ROOT, "CLSID\\{BDC67890-4FC0-11D0-A805-00AA006D2EA4}\\InstalledVersion", "",
         "InstalledVersion"},
    };
    for (const auto& sign : signs)
    {
        if (const std::optional text =
                ReadRegistryValueAsText(sign.root, sign.key, sign.value, kDcomValueSize))
        {
            TraceStatus("%s is: %s.", sign.label, *text);
            return true;
        }
    }
    return windows.GetVersionCode() >= WindowsVersion::kWindows98;
}

// This check names the service packs only up to SP7, and not the one of Windows Server 2003.
const char* NameJetVersion(const FileVersionNumber& version)
{
    const JetServicePack servicePack = IdentifyJetServicePack(version);
    if (servicePack.code == 0 || version.GetBuild() <= kJetSp6Build || version.GetBuild() == kJetSp7Build)
        return servicePack.text;
    return version.GetBuild() < kJetSp7Build ? "between Jet 4.0 SP6 (6218) and SP7 (7328)"
                                             : "newer than Jet 4.0 SP7 (7328)";
}

std::optional<FileVersionNumber> ReadVersion(const char* path, const char* name)
{
    const FileVersionInfo info(path);
    const std::optional<FileVersionNumber> version = info.GetFileVersion();
    if (!info.Exists())
        TraceStatus("GetFileVersionInfoSize(%s) failed", path);
    else if (!version)
        TraceStatus("VerQueryValue %s failed", name);
    return version;
}

// The checks of the files of ADO and Jet. A step that is passed over without having found its value
// ends the check of that component.
class FileChecks
{
public:
    explicit FileChecks(const WindowsVersion& windows)
        : m_ignoreFailures(windows.GetVersionCode() >= WindowsVersion::kWindows2000)
    {
    }

    ADOInstallationStatus Run() const
    {
        if (!AdoPasses())
            return ADOInstallationNotUpToDate;
        TraceStatus("ADOInstallationOK");

        const ADOInstallationStatus jet = CheckJet();
        if (jet == ADOInstallationOK)
            TraceStatus("Jet40InstallationOK");
        return jet;
    }

private:
    // Logs a failure; true when the check goes on all the same.
    bool PassOver(const char* state = "ADOInstallationNotUpToDate") const
    {
        TraceStatus("%s", state);
        if (m_ignoreFailures)
            TraceCheck("Windows 2000/XP does normally have this, error ignored");
        return m_ignoreFailures;
    }

    bool PassesAsRecent(const FileVersionNumber& version, const char* name) const
    {
        if (version >= kOldestAdo)
            return true;
        TraceStatus("Version of %s < %s, too old", name, kOldestAdo.ToText());
        return PassOver();
    }

    bool AdoPasses() const
    {
        const std::optional<CString> commonFiles = ReadCommonFilesFolder();
        if (!commonFiles)
        {
            TraceStatus("GetKey(HKLM/Software/Microsoft/Current Version/CommonFilesDir) failed");
            return PassOver();
        }
        const CString folder = *commonFiles + "\\System\\ole db\\";

        const std::optional version = ReadVersion(folder + "msdadc.dll", "msdadc.dll");
        if (!version)
            return PassOver();
        TraceStatus("Version info of msdadc.dll ms=%X ls=%X (%s)", version->GetMs(), version->GetLs(),
                    version->ToText());
        if (!PassesAsRecent(*version, "msdadc.dll"))
            return false;
        return version->GetMs() != kTrustedAdo.GetMs() || *version >= kTrustedAdo || OleDbPasses(folder);
    }

    bool OleDbPasses(const CString& folder) const
    {
        const std::optional version = ReadVersion(folder + "Oledb32.dll", "Oledb32.dll");
        if (!version)
            return PassOver();
        TraceStatus("Version info of Oledb32.dll ms=%X ls=%X", version->GetMs(), version->GetLs());
        return PassesAsRecent(*version, "Oledb32.dll");
    }

    // No version of Jet fails here; the callers judge it through JetVersion.
    ADOInstallationStatus CheckJet() const
    {
        const std::optional<CString> path = FindOnSearchPath(kJetLibraryName);
        if (!path)
        {
            TraceStatus("MSJET40.DLL not found");
            return PassOver() ? ADOInstallationOK : JETEngineNotInstalled;
        }
        const std::optional version = ReadVersion(*path, "MSJET40.dll");
        if (!version)
            return PassOver("JetInstallationNotUpToDate") ? ADOInstallationOK : ADOInstallationNotUpToDate;
        TraceStatus("Version info of MSJET40.dll is %s - %s", version->ToText(), NameJetVersion(*version));
        return ADOInstallationOK;
    }

    bool m_ignoreFailures;
};

ADOInstallationStatus TestDatabase(const CString& databasePath, const CString& compactedPath)
{
    if (!databasePath.IsEmpty())
    {
        if (!BuildTestDatabase(databasePath))
            return KWDB::DBTestFailed;
        if (!compactedPath.IsEmpty() && !CompactTestDatabase(databasePath, compactedPath))
            return DBCompressionFailed;
        std::remove(databasePath);
    }
    if (!compactedPath.IsEmpty())
        std::remove(compactedPath);
    return ADOInstallationOK;
}

} // namespace

int BTADO_Client_GetADOInstallationStatus(const char* databasePath, const char* compactedPath)
{
    const WindowsVersion windows;
    InstallSETranslator(/*boxFlag=*/0);

    if (!IsDcomPresent(windows))
    {
        TraceStatus("DCOMNotInstalled");
        return DCOMNotInstalled;
    }
    if (FAILED(CoInitialize(nullptr)))
    {
        TraceStatus("CoInitializeFailed");
        return CoInitializeFailed;
    }
    const ScopeGuard uninitialize([] { CoUninitialize(); });

    const ADOInstallationStatus files = FileChecks(windows).Run();
    return files != ADOInstallationOK ? files : TestDatabase(databasePath, compactedPath);
}
