#include "components/InstallationStatus.h"

#include "components/CheckLog.h"

#include "VersionedFile.h"
#include "support/ChildProcess.h"
#include "support/ScratchRegistry.h"
#include "support/library/CapturedLog.h"

#include <gmock/gmock.h>

#include <optional>
#include <thread>

namespace
{

using namespace testing;
using Version = std::optional<FileVersionNumber>;

constexpr char kIgnored[] = "Windows 2000/XP does normally have this, error ignored\n";

// Wine fixes a program's version of Windows when it starts. The child sees an empty registry, and
// its current folder stands in for Common Files.
const ChildRole g_check("check",
                        [](const ChildRole::Arguments& arguments)
                        {
                            CapturedLog log;
                            const ScratchRegistry registry;
                            if (!arguments.empty())
                            {
                                SetRegistryText(HKEY_LOCAL_MACHINE,
                                                "Software\\Microsoft\\Windows\\CurrentVersion",
                                                "CommonFilesDir", ".");
                                SetRegistryText(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Ole", arguments[0],
                                                "N");
                            }
                            const int status = BTADO_Client_GetADOInstallationStatus(nullptr, nullptr);
                            WriteWholeFile(".\\log", log.Take());
                            return status;
                        });

struct Machine
{
    const char* windows;
    const char* dcomValue;
    Version msdadc = {};
    Version oledb = {};
    Version jet = {};
};

// The status, and the log after the lines about Windows and without the prefix of the check.
std::pair<int, CString> CheckOn(const Machine& machine)
{
    const TempFolder folder;
    for (const auto& [name, version] : {std::pair("System\\ole db\\msdadc.dll", machine.msdadc),
                                        {"System\\ole db\\Oledb32.dll", machine.oledb},
                                        {"MSJET40.DLL", machine.jet}})
    {
        if (version)
            WriteVersionedFile(folder.Path(name), *version);
    }

    // Without the override Wine would answer with the version of its own Oledb32.dll.
    const CString settings = "Software\\Wine\\AppDefaults\\ComponentsTests.exe";
    SetRegistryText(HKEY_CURRENT_USER, settings + "\\DllOverrides", "*oledb32", "native");
    SetRegistryText(HKEY_CURRENT_USER, settings, "Version", machine.windows);
    const int status =
        ChildProcess(TestProgramPath() + " --role=check " + machine.dcomValue, folder.Path()).Wait();

    const std::string log = ReadWholeFile(folder.Path("log"));
    CString rest(log.substr(log.find('\n', log.rfind("WindowsVersion->")) + 1));
    rest.Replace("ADOInstallationStatus->", "");
    return {status, rest};
}

TEST(InstallationStatus, OldWindowsStopsAtTheFirstFailure)
{
    EXPECT_THAT(CheckOn({"win95", ""}), Pair(DCOMNotInstalled, "DCOMNotInstalled\n"));
    EXPECT_THAT(CheckOn({"win98", ""}), Pair(ADOInstallationNotUpToDate,
                                             "GetKey(HKLM/Software/Microsoft/Current Version/CommonFilesDir) "
                                             "failed\nADOInstallationNotUpToDate\n"));
    EXPECT_THAT(CheckOn({"win95", "EnableRemoteConnect", {{2, 0, 3002, 23}}}),
                Pair(ADOInstallationNotUpToDate,
                     "EnableRemoteConnect is: N.\n"
                     "Version info of msdadc.dll ms=20000 ls=BBA0017 (2.0.3002.23)\n"
                     "Version of msdadc.dll < 2.10.3711.9, too old\n"
                     "ADOInstallationNotUpToDate\n"));
    EXPECT_THAT(CheckOn({"nt40", "EnableDCOM", {{2, 10, 3711, 9}}, {{2, 10, 3711, 8}}}),
                Pair(ADOInstallationNotUpToDate,
                     "EnableDCOM is: N.\n"
                     "Version info of msdadc.dll ms=2000A ls=E7F0009 (2.10.3711.9)\n"
                     "Version info of Oledb32.dll ms=2000A ls=E7F0008\n"
                     "Version of Oledb32.dll < 2.10.3711.9, too old\n"
                     "ADOInstallationNotUpToDate\n"));
    EXPECT_THAT(CheckOn({"winme", "EnableDCOM", {{2, 10, 4202, 0}}}),
                Pair(JETEngineNotInstalled,
                     "EnableDCOM is: N.\n"
                     "Version info of msdadc.dll ms=2000A ls=106A0000 (2.10.4202.0)\n"
                     "ADOInstallationOK\nMSJET40.DLL not found\nADOInstallationNotUpToDate\n"));
}

TEST(InstallationStatus, OldWindowsPassesWithRecentFiles)
{
    const auto [status, log] =
        CheckOn({"win98", "EnableDCOM", {{2, 10, 3711, 9}}, {{2, 10, 3711, 9}}, {{4, 0, 6807, 0}}});
    EXPECT_EQ(status, ADOInstallationOK);
    EXPECT_THAT(
        log.GetString(),
        EndsWith("ls=E7F0009\nADOInstallationOK\n"
                 "Version info of MSJET40.dll is 4.0.6807.0 - between Jet 4.0 SP6 (6218) and SP7 (7328)\n"
                 "Jet40InstallationOK\n"));
}

TEST(InstallationStatus, Windows2000PassesOverAFailureAndReadsNothingInItsPlace)
{
    const CString passedOver = CString("ADOInstallationNotUpToDate\n") + kIgnored;
    const CString rest =
        passedOver + "ADOInstallationOK\nMSJET40.DLL not found\n" + passedOver + "Jet40InstallationOK\n";
    EXPECT_THAT(CheckOn({"win2k", ""}),
                Pair(0, "GetKey(HKLM/Software/Microsoft/Current Version/CommonFilesDir) failed\n" + rest));
    EXPECT_THAT(
        CheckOn({"winxp", "EnableDCOM"}),
        Pair(0, "EnableDCOM is: N.\nGetFileVersionInfoSize(.\\System\\ole db\\msdadc.dll) failed\n" + rest));
    EXPECT_THAT(
        CheckOn({"winxp", "EnableDCOM", {{2, 10, 3513, 0}}}),
        Pair(0,
             "EnableDCOM is: N.\nVersion info of msdadc.dll ms=2000A ls=DB90000 (2.10.3513.0)\n"
             "Version of msdadc.dll < 2.10.3711.9, too old\n" +
                 passedOver + "GetFileVersionInfoSize(.\\System\\ole db\\Oledb32.dll) failed\n" + rest));
}

// A state line is formatted inside its guard, and its failure names the line of the check.
TEST(InstallationStatus, AStateLineThatFaultsIsReplacedByItsPlace)
{
    CapturedLog log;
    const std::string_view tooLong("x", INT_MAX); // Only its length is read.
    const std::source_location place = std::source_location::current();
    TraceStatus("%s", tooLong);

    EXPECT_EQ(log.Take(),
              Formatted("Exception in logging %d,%s\n", static_cast<int>(place.line()) + 1, place.file_name())
                  .View());
}

TEST(InstallationStatus, FailsOnAThreadOfTheMultithreadedApartment)
{
    int status = ADOInstallationOK;
    std::thread(
        [&]
        {
            CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            status = BTADO_Client_GetADOInstallationStatus(nullptr, nullptr);
            CoUninitialize();
        })
        .join();
    EXPECT_EQ(status, CoInitializeFailed);
}

} // namespace
