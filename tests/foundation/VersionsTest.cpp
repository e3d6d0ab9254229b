#include "foundation/ProductVersion.h"
#include "foundation/WindowsVersion.h"
#include "foundation/store/KWRegistry.h"
#include "framework/ScopeGuard.h"
#include "support/Files.h"
#include "support/ScratchRegistry.h"

#include <gmock/gmock.h>

#include <cstring>

namespace
{

TEST(WindowsVersion, IdentifiesEachKind)
{
    const struct
    {
        DWORD platform, major, minor;
        const char* servicePack;
        int code;
        const char* name;
    } cases[] = {
        {0, 1, 30, "", 1, "Microsoft Win32s"},
        {1, 4, 0, " C ", 2, "Microsoft Windows 95 OSR2"},
        {1, 4, 0, "", 2, "Microsoft Windows 95"},
        {1, 4, 10, " A ", 3, "Microsoft Windows 98 SE"},
        {1, 4, 10, " B ", 3, "Microsoft Windows 98"},
        {1, 4, 91, "", 10, "Microsoft Win32 NEW"},
        {1, 5, 0, "", 0, "Windows Error"},
        {2, 2, 0, "", 0, "Windows Error"},
        {2, 3, 51, "", 5, "Microsoft Windows NT 3.51"},
        {2, 5, 1, "Service Pack 2", 7, "Microsoft Windows XP"},
        {2, 5, 3, "", 10, "Microsoft Windows NEW"},
        {2, 6, 1, "", 9, "Microsoft Windows Vista"},
        {2, 10, 0, "", 10, "Microsoft WinNT NEW"},
    };
    for (const auto& [platform, major, minor, servicePack, code, name] : cases)
    {
        OSVERSIONINFOA version{sizeof version, major, minor, 0, platform, ""};
        std::strcpy(version.szCSDVersion, servicePack);
        EXPECT_STREQ(WindowsVersion::Identify(version).name, name);
        EXPECT_EQ(WindowsVersion::Identify(version).code, code) << name;
    }
}

TEST(WindowsVersion, DescribesTheRunningSystem)
{
    OSVERSIONINFOA system{};
    system.dwOSVersionInfoSize = sizeof system;
    ASSERT_TRUE(GetVersionExA(&system));
    const auto& [size, major, minor, build, platform, servicePack] = system;

    BtString description;
    const WindowsVersion version(&description);

    EXPECT_STREQ(version.GetFullVersion(), Formatted("2.%lu.%lu.%lu.%s", major, minor, build, servicePack));
    EXPECT_STREQ(description,
                 Formatted("%s %s (Windows %lu.%lu, build %lu)", WindowsVersion::Identify(system).name,
                           servicePack, major, minor, build));
}

TEST(ProductVersion, DerivesTheVersionOfEachProduct)
{
    const std::pair<const char*, DerivedVersions> cases[] = {
        {"3.2.0.0", {"3.2", "3.2", "3.2", "1.22"}},
        {"2.5.17.0", {"2.5", "2.5", "0.0", "1.8"}},
        {"3.8.3.0", {"3.8", "3.8", "3.8", "1.28"}},
        {"3. 8. 4. 0", {"3.8", "3.8", "3.8", "3.8"}},
        {"1.2.0.3", {"1.2.0.3", "1.2.0.3", "0.0.0.3", "1.2.0.3"}},
        {"2.99", {"2.99.0.0", "2.99.0.0", "0.0.0.0", "2.99.0.0"}},
        {"4.1.99.0", {"0.1.99.0", "0.1.99.0", "0.1.99.0", "0.1.99.0"}},
        {"", {"0.0", "0.0", "0.0", "0.0"}},
    };
    for (const auto& [fileVersion, versions] : cases)
        EXPECT_EQ(DeriveVersions(fileVersion), versions) << fileVersion;
}

TEST(ProductVersion, ReadsTheGivenFolderOrTheInstallation)
{
    const TempFolder folder;
    const ScratchRegistry registry;
    WriteWholeFile(folder.Path("Program\\KWVer.dll"), ReadWholeFile(BesideTestProgram("VersionFixture.dll")));

    ReadProductVersion(folder.Path("Program\\"));
    EXPECT_STREQ(GetProductFileVersion(), "3.2.0.15");
    EXPECT_STREQ(GetProductBuildDate(), "2006-11-07");
    EXPECT_STREQ(GetProductBuildMachine(), "");
    EXPECT_STREQ(GetProductVersion4(), "1.22.0.15");

    ReadProductVersion(folder.Path());
    EXPECT_STREQ(GetProductVersion4(), "No KWVer.dll found");

    const CString inf = BesideTestProgram("Vimre.inf");
    const ScopeGuard removeInf([&] { DeleteFileA(inf); });
    WriteWholeFile(inf, "[KWGallery]\r\nCompany=B\r\nProduct=P\r\nVersion=1\r\nShortId=KWGallery\r\n");
    KWRegistry store("KWGallery", nullptr);
    EXPECT_EQ(store.SetIniFilePath(folder.Path()), 0);
    EXPECT_EQ(store.WriteIniString("Locations", "Base", folder.Path("Program\\")), 0);
    ReadProductVersion(folder.Path());
    EXPECT_STREQ(GetProductFileVersion(), "3.2.0.15");

    // An empty folder stands for the program's own, and a "Base" of 0 for none.
    EXPECT_EQ(store.RegSetString(HKEY_LOCAL_MACHINE, "IniFilePath", "", false), 0);
    const CString besideProgram = BesideTestProgram("Ambro.ini");
    const ScopeGuard removeIni([&] { DeleteFileA(besideProgram); });
    KWRegistry programStore("KWGallery", nullptr);
    EXPECT_EQ(programStore.WriteIniString("Locations", "Base", "0"), 0);
    ReadProductVersion(folder.Path());
    EXPECT_STREQ(GetProductFileVersion(), "No KWVer.dll found");
    EXPECT_EQ(programStore.WriteIniString("Locations", "Base", folder.Path("Program\\")), 0);
    ReadProductVersion(folder.Path());
    EXPECT_STREQ(GetProductFileVersion(), "3.2.0.15");
}

} // namespace
