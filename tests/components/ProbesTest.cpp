#include "VersionedFile.h"
#include "components/GroupMembership.h"
#include "components/InternetExplorerVersion.h"
#include "components/JetMdacFileReport.h"
#include "components/JetVersion.h"
#include "components/MdacVersion.h"
#include "components/ProgramVersions.h"
#include "framework/ScopeGuard.h"
#include "support/ScratchRegistry.h"
#include "support/library/CapturedLog.h"

#include <sddl.h>

#include <gmock/gmock.h>

#include <climits>

namespace
{

using namespace testing;

constexpr char kBrowserKey[] = "Software\\Microsoft\\Internet Explorer";
constexpr char kMdacKey[] = "Software\\Microsoft\\DataAccess";
constexpr char kWindowsKey[] = "Software\\Microsoft\\Windows\\CurrentVersion";

class ProbesTest : public Test
{
protected:
    static void Set(const char* key, const char* name, const char* text)
    {
        SetRegistryText(HKEY_LOCAL_MACHINE, key, name, text);
    }

    static void AddKeys(const CString& parent, std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            Set(parent + "\\" + name, nullptr, "");
    }

    CapturedLog m_log;
    TempFolder m_folder;
    ScratchRegistry m_registry;
};

TEST(InternetExplorerVersion, NamesEachRelease)
{
    const struct
    {
        InternetExplorerVersion::RegistryValues values;
        const char* expected;
    } cases[] = {
        {{}, "0|no IE|0|no IE|"},
        {{.build = "1155"}, "0|no IE|0|no IE|"},
        {{.iver = "103"}, "1|IE 1.0|1|IE 10|4.40.308"},
        {{.build = "420", .iver = "102"}, "2|IE 2|2|IE 20|4.40.420"},
        {{.build = "1155", .iver = "103"}, "3|IE 3|3|IE 30|4.70.1155"},
        {{.build = "1200", .iver = "103"}, "4|IE 3.01|3|IE 30|4.70.1200"},
        {{.build = "1300", .iver = "103"}, "5|IE 3.02|3|IE 30|4.70.1300"},
        {{.build = "1300", .iver = "104"}, "0|no IE|0|no IE|"},
        {{"4.70.1300", "1300", "103"}, "0|no IE|0|no IE|4.70.1300"},
        {{"4.71.1712.6"}, "6|IE 4.0|4|IE 40|4.71.1712.6"},
        {{"4.72.3110.81"}, "7|IE 4.01|4|IE 40|4.72.3110.81"},
        {{"4.72.3110.8"}, "8|IE 4.01 SP1|4|IE 40|4.72.3110.8"},
        {{"4.72.3612.1713"}, "9|IE 4.01 SP2|4|IE 40|4.72.3612.1713"},
        {{"5.00.2614.3500"}, "10|IE 5|5|IE 50|5.00.2614.3500"},
        {{"5.01.2600"}, "10|IE 5.01|5|IE 50|5.01.2600"},
        {{"5.50.4807.2300"}, "11|IE 5.5|5|IE 55|5.50.4807.2300"},
        {{"6.0.2900"}, "12|IE 6|6|IE 60|6.0.2900"},
        {{"7.0.5730.11"}, "13|IE 7.0.|9|IE new|7.0.5730.11"},
        {{"10.0.9200"}, "0|no IE|0|no IE|10.0.9200"},
    };
    for (const auto& [values, expected] : cases)
    {
        const InternetExplorerVersion probe(values);
        EXPECT_EQ(FormatChecked("%d|%s|%d|%s|%s", probe.GetCode(), probe.GetName(), probe.GetMajorVersion(),
                                probe.GetShortName(), probe.GetVersionString()),
                  expected);
    }
}

TEST_F(ProbesTest, BrowserProbeLogsOnlyWhatItReads)
{
    EXPECT_EQ(InternetExplorerVersion().GetCode(), 0);
    Set(kBrowserKey, "IVer", "103");
    Set(kBrowserKey, "Build", "1215");
    EXPECT_EQ(InternetExplorerVersion().GetCode(), 4);
    EXPECT_EQ(m_log.Take(),
              "InternetExplorerVersion->Build is: 1215.\nInternetExplorerVersion->IVer is: 103.\n");
}

TEST_F(ProbesTest, SurvivesValuesOfAnyTypeAndLength)
{
    AddKeys("Software\\Adobe\\Acrobat Reader", {"5.0"});
    const std::string longText = "6.%s%n" + std::string(70000, '9');
    const struct
    {
        DWORD type;
        std::string_view bytes;
        int browserCode;
        int mdacCode;
    } cases[] = {
        {REG_DWORD, "6.00", 0, 0},
        {REG_BINARY, {longText.data(), MAX_PATH}, 0, 0},
        {REG_EXPAND_SZ, "6.0", 0, 0},
        {REG_SZ, "", 0, 0},
        {REG_SZ, {"6.0 and more", 3}, 12, MdacVersion::kNewer},
        {REG_SZ, longText, 12, MdacVersion::kNewer},
    };
    for (const auto& [type, bytes, browserCode, mdacCode] : cases)
    {
        for (const auto& [key, name] : {std::pair<const char*, const char*>(kBrowserKey, "Version"),
                                        {kMdacKey, "Version"},
                                        {kWindowsKey, "CommonFilesDir"},
                                        {"Software\\Adobe\\Acrobat Reader\\5.0\\InstallPath", ""}})
            ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, key, name, type, bytes.data(), bytes.size()),
                      ERROR_SUCCESS);
        EXPECT_EQ(InternetExplorerVersion().GetCode(), browserCode);
        EXPECT_EQ(MdacVersion().GetCode(), mdacCode);
        EXPECT_EQ(AdobeAcrobatVersion().GetVersionString(), "5.0");
        LogJetMdacFileVersion("Dao360.dll", false, false);
        EXPECT_THAT(m_log.Take(), EndsWith("\tDao360.dll not found\n"));
    }
}

TEST_F(ProbesTest, NetscapeTakesTheHighestOfAllItsKeys)
{
    AddKeys("Software\\Netscape\\Netscape Navigator", {"4.08", "Language", "9x.1"});
    AddKeys("Software\\Netscape\\Netscape Navigator Gold", {"4.7 (en)"});
    EXPECT_EQ(NetscapeNavigatorVersion().GetVersionNumber(), 470);
    EXPECT_EQ(m_log.Take(), "NetscapeNavigatorVersion->Version is: 4.7 (en).\n");

    AddKeys("Software\\Netscape\\Netscape", {"7.1"});
    EXPECT_EQ(NetscapeNavigatorVersion().GetVersionString(), "7.1");
}

TEST(ProgramVersions, NumbersAreTruncatedAlikeInBothBuilds)
{
    const std::pair<const char*, int> netscape[] = {
        {"4.06", 405}, {"4.08", 408}, {"4.7", 470}, {"6.2.3", 620},
        {"7.1", 710},  {".5", 50},    {"", 0},      {"99999999999.0", INT_MAX}};
    for (const auto& [text, number] : netscape)
        EXPECT_EQ(NetscapeNavigatorVersion::ToNumber(text), number) << text;

    const std::pair<const char*, int> acrobat[] = {
        {"5.0.5.9", 505}, {"6.0 CE", 600}, {"7..1", 700}, {".5", 0}, {"", 0}, {"99999999999.0", INT_MAX}};
    for (const auto& [text, number] : acrobat)
        EXPECT_EQ(AdobeAcrobatVersion::ToNumber(text), number) << text;
}

TEST_F(ProbesTest, AcrobatPrefersTheReaderAndAsksTheFileOfRelease5)
{
    const CString reader = "Software\\Adobe\\Acrobat Reader";
    AddKeys("Software\\Adobe\\Acrobat", {"8.000.0"});
    EXPECT_EQ(AdobeAcrobatVersion().GetVersionString(), "8.0");
    AddKeys(reader, {"4.0.0", "5.00", "Language"});
    EXPECT_EQ(AdobeAcrobatVersion().GetVersionString(), "5.0");

    WriteVersionedFile(m_folder.Path("Reader\\AcroRd32.exe"), {1, 0, 0, 0});
    Set(reader + "\\5.0\\InstallPath", nullptr, m_folder.Path("Reader"));
    EXPECT_EQ(AdobeAcrobatVersion().GetVersionNumber(), 505);
    EXPECT_THAT(m_log.Take(), EndsWith("AdobeAcrobatVersion->Version is: 5.0.5.\n"));

    AddKeys(reader, {"6.0"});
    EXPECT_EQ(AdobeAcrobatVersion().GetVersionNumber(), 600);
}

TEST_F(ProbesTest, MdacChoosesBetweenItsTwoValues)
{
    BtString text;
    EXPECT_EQ(MdacVersion(&text).GetCode(), 0);
    EXPECT_EQ(text, "none found!");

    const char* const cases[][3] = {
        {nullptr, "2.62.7400.1", "262|MDAC 2.6 SP2|26|MDAC 26"},
        {"2.53.6200.2", "2.80.1022.0", "9999|MDAC 2.80.1022.0|99|MDAC new"},
        {"2.50.4403.12", "2.53.6200.2", "250|MDAC 2.5|25|MDAC 25"},
        {"2.71.9030", "2.1", "271|MDAC 2.7 SP1|27|MDAC 27"},
        {"2.54", "", "9999|MDAC 2.54|99|MDAC new"},
        {"2.6", "", "9999|MDAC 2.6|99|MDAC new"},
        {"2.1.1.3711.11", "", "211|MDAC 2.1 SP1|21|MDAC 21"},
        {"2.10.3711", "", "0|no MDAC|0|MDAC no"},
    };
    for (const auto& [version, full, expected] : cases)
    {
        if (version)
            Set(kMdacKey, "Version", version);
        Set(kMdacKey, "FullInstallVer", full);
        const MdacVersion probe(&text);
        EXPECT_EQ(FormatChecked("%d|%s|%d|%s", probe.GetCode(), probe.GetName(), probe.GetMajorVersion(),
                                probe.GetShortName()),
                  expected);
    }
    EXPECT_EQ(text, "2.10.3711");
    EXPECT_EQ(m_log.Take(), "");
}

TEST_F(ProbesTest, MdacNoticesAClassOfAnOlderRelease)
{
    Set(kMdacKey, "Version", "2.80.1022.0");
    Set("Software\\Classes\\.jod", nullptr, "Microsoft.Jet.OLEDB.3.51");
    Set("Software\\Classes\\ADOMD.Catalog\\CurVer", nullptr, "ADOMD.Catalog.2.7");
    Set("Software\\Classes\\ADOX.Catalog\\CurVer", nullptr, "ADOX.Catalog.2.80");
    Set("Software\\Classes\\ADOX.Key\\CurVer", nullptr, "ADOX.Key.6.0");
    EXPECT_EQ(MdacVersion().GetCode(), MdacVersion::kNewer);
    EXPECT_EQ(m_log.Take(), R"(MdacVersion->Version is: 2.80.1022.0.
MdacVersion: HKLM\Software\Classes\.jod is "Microsoft.Jet.OLEDB.3.51", not "Microsoft.Jet.OLEDB.4.0" (happens sometimes, still works fine though, thus ignored)
MdacVersion: HKLM\Software\Classes\ADOMD.Catalog\CurVer is "ADOMD.Catalog.2.7", not "ADOMD.Catalog.2.8", but MDAC 2.8 contains these 2.7 DLLs, thus ignored
MdacVersion: HKLM\Software\Classes\ADOX.Key\CurVer is "ADOX.Key.6.0", not "ADOX.Key.2.8" (higher, thus ignored)
)");

    Set("Software\\Classes\\ADOX.Table\\CurVer", nullptr, "ADOX.Table.2.7");
    const MdacVersion mixed;
    EXPECT_EQ(mixed.GetCode(), MdacVersion::kVersionMix);
    EXPECT_EQ(mixed.GetMajorVersion(), 1);
    EXPECT_EQ(mixed.GetRegistryCode(), MdacVersion::kNewer);
    EXPECT_THAT(m_log.Take(), EndsWith("is \"ADOX.Table.2.7\", not \"ADOX.Table.2.8\"\n"));
}

TEST(JetVersion, GivesEachBuildItsCode)
{
    const std::pair<std::uint16_t, int> cases[] = {
        {0, 1},    {2926, 1}, {2927, 2}, {3713, 2}, {3714, 4}, {4330, 4}, {4331, 5},  {6217, 5},  {6218, 6},
        {6219, 7}, {7327, 7}, {7328, 8}, {7329, 7}, {8014, 7}, {8015, 9}, {8016, 11}, {65535, 11}};
    for (const auto& [build, code] : cases)
        EXPECT_EQ(IdentifyJetServicePack({4, 0, build, 0}).code, code) << build;
    EXPECT_EQ(IdentifyJetServicePack({4, 1, 8015, 0}).code, 0);
}

TEST_F(ProbesTest, JetReadsTheLibraryOnTheSearchPath)
{
    const CString library = BesideTestProgram("MSJET40.DLL");
    const ScopeGuard remove([&] { DeleteFileA(library); });
    EXPECT_EQ(JetVersion().GetCode(), 0);
    EXPECT_EQ(m_log.Take(),
              "JetVersion->MSJET40.DLL not found\nJet version: 0.0.0.0 - Unknown Jet version\n");

    WriteWholeFile(library, "no program");
    EXPECT_EQ(JetVersion().GetText(), "Unknown Jet version");
    EXPECT_TRUE(HoldsInOrder(m_log.Take(), {"JetVersion->GetFileVersionInfoSize(" + library + ") failed"}));

    WriteVersionedFile(library, {4, 0, 8015, 3});
    BtString summary;
    EXPECT_EQ(JetVersion(&summary).GetCode(), 9);
    EXPECT_EQ(summary, "4.0.8015.3 - Jet 4.0 SP8");
    EXPECT_EQ(m_log.Take(), "");
}

TEST(JetMdacFileReport, PlacesAVersionAmongTheKnownOnes)
{
    const struct
    {
        const char* file;
        FileVersionNumber version;
        bool isMdac;
        std::vector<CString> expected;
    } cases[] = {
        {"MSJET40.DLL", {4, 0, 8015, 0}, false, {"Jet 4.0 SP8, file size 1507600 (as expected)"}},
        {"Msjet40.dll",
         {4, 0, 2927, 4},
         false,
         {"Jet 4.0 SP3, file size 1507600 (expected 1495312)",
          "Jet 4.0 SP3a, file size 1507600 (expected 1495312)"}},
        {"Msjet40.dll", {4, 0, 2000, 0}, false, {"older than Jet 4.0 SP3 (4.0.2927.4), file size 1507600"}},
        {"Msjtes40.dll", {4, 0, 9000, 0}, false, {"newer than Jet 4.0 SP8 (4.0.5914.0), file size 1507600"}},
        {"msado15.dll", {2, 53, 6200, 0}, true, {"MDAC 2.5 SP3, file size 1507600"}},
        {"msado15.dll", {2, 81, 1117, 0}, true, {"newer than MDAC 2.8 RTM (2.80.1022.0), file size 1507600"}},
        {"msado15.dll",
         {2, 65, 0, 0},
         true,
         {"between MDAC 2.6 SP2 (2.62.7926.0) and MDAC 2.7 RTM (2.70.7713.0), file size 1507600"}},
        {"Msreclr40.dll", {4, 0, 1, 0}, false, {"file size 1507600"}},
    };
    for (const auto& [file, version, isMdac, expected] : cases)
        EXPECT_EQ(DescribeJetMdacFile(file, version, 1507600, isMdac), expected);
}

TEST_F(ProbesTest, FileReportLooksOnTheSearchPathAndThenInCommonFiles)
{
    Set(kWindowsKey, "CommonFilesDir", m_folder.Path("Common"));
    for (const char* file : {"ado\\msadcor.dll", "ole db\\msadcor.dll", "ado\\odbc32.dll"})
        WriteVersionedFile(m_folder.Path("Common\\system\\") + file, {2, 5, 0, 1});
    WriteWholeFile(m_folder.Path("Common\\Microsoft Shared\\DAO\\Dao360.dll"), "no program");
    const CString size = FormatChecked("%d", ReadWholeFile(BesideTestProgram("ComponentFixture.dll")).size());

    LogJetMdacFileVersions();
    const std::string log = m_log.Take();
    EXPECT_TRUE(HoldsInOrder(
        log, {"Logging all Jet/MDAC file versions:\n\tGetFileVersionInfoSize(",
              "Dao360.dll) failed\n\tExpsrv.dll not found\n", "\tJetcomp.exe not found (ok to be missing)\n",
              m_folder.Path("Common\\system\\ole db\\msadcor.dll: Version 2.5.0.1, file size ") + size + "\n",
              "system32\\odbc32.dll", "\tmsdaurl.dll", "End of logging all Jet/MDAC file versions\n"}));
}

TEST(GroupMembership, CountsAGroupThatIsEnabledOrForDenialOnly)
{
    LocalPtr<void> administrators;
    ASSERT_TRUE(ConvertStringSidToSidA("S-1-5-32-544", administrators.Put()));
    for (const DWORD attributes : {SE_GROUP_ENABLED, SE_GROUP_USE_FOR_DENY_ONLY, SE_GROUP_OWNER})
    {
        const TOKEN_GROUPS groups{1, {{administrators.Get(), attributes}}};
        EXPECT_EQ(HoldsBuiltInGroup(groups, DOMAIN_ALIAS_RID_ADMINS), attributes != SE_GROUP_OWNER);
        EXPECT_FALSE(HoldsBuiltInGroup(groups, DOMAIN_ALIAS_RID_POWER_USERS));
    }

    // Wine's user is a plain administrator.
    EXPECT_TRUE(IsUserAdmin(false));
    EXPECT_FALSE(IsUserPowerUser());
}

} // namespace
