/*
 * Checks how the setup finds its description, its source folder and its archive of parts when it
 * starts. Arrange writes Vimre.inf and Ambro.ini beside the test program and sets the command
 * line; OpenSetupContext then reads them and fills the globals that the tests compare, so it has
 * to come second. The last test of the fixture goes through InitSetupContext and a real page
 * instead, and GetScreenClass is checked on its own.
 */
#include "setup/description/SetupStartup.h"

#include "foundation/KWCommandLine.h"
#include "setup/description/SetupContext.h"
#include "support/ArchiveParts.h"
#include "support/Files.h"
#include "support/PageRunner.h"
#include "support/ScratchRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace
{

// Company, product and version form a product's registry key, as in Software\Branthe\Lumbra\2. The
// short id S of KWSETUP begins the section names in Ambro.ini, as in S_#_Locations.
constexpr const char* kIdentities =
    "[KWSETUP]\r\nCompany=Branthe\r\nProduct=Setup\r\nVersion=1\r\nShortId=S\r\n"
    "[KWLumbra]\r\nCompany=Branthe\r\nProduct=Lumbra\r\nVersion=2\r\nShortId=L\r\n"
    "[Other]\r\nCompany=Branthe\r\nProduct=Other\r\nVersion=3\r\nShortId=O\r\n";

// The test program plays the host, so the product and setup descriptions lie beside it.
class SetupStartup : public testing::Test
{
protected:
    // The context lives in globals that InitSetupContext fills only once, so what an earlier test
    // left has to go first.
    SetupStartup() { ResetSetupContext(); }
    ~SetupStartup() override { KWCommandLine().ClearStaticCommandLine(); }

    static void Arrange(const CString& parameters, const std::string& setupInfo)
    {
        for (const char* name : {"Vimre.inf", "Ambro.ini"})
            DeleteFileA(BesideTestProgram(name));
        WriteWholeFile(BesideTestProgram("Vimre.inf"), kIdentities);
        WriteWholeFile(BesideTestProgram("Ambro.ini"), "[S_#_KWLumbra_SetupInfo]\r\n" + setupInfo);
        KWCommandLine().ClearStaticCommandLine();
        KWCommandLine().UseStaticCommandLine("SetupProgram=KWLumbra " + parameters);
    }

    // Tells which product a store stands for by letting it write: SetIniFilePath has to succeed,
    // and the product's key has to exist afterwards. The call therefore changes the scratch
    // registry.
    static bool Registers(KWRegistry& store, const CString& productAndVersion)
    {
        return store.SetIniFilePath("C:\\") == KWRegistry::kOk &&
               RegistryKeyExists(HKEY_LOCAL_MACHINE, "Software\\Branthe\\" + productAndVersion);
    }

    TempFolder m_folder;
    ScratchRegistry m_registry;
};

TEST_F(SetupStartup, PlainFilesComeFromBelowTheHostsFolder)
{
    // Without a ResourceFile there is no archive, so SourceDir counts and SourceDirRes does not.
    // The bracket in FolderName is left open, which keeps Other from becoming the ini store's
    // product; the second Arrange closes it.
    Arrange("", "SourceDir=Files\r\nSourceDirRes=Wrong\r\nFolderName=(Other,Sub\r\n");
    SetCurrentDirectoryA("C:\\");
    OpenSetupContext();

    EXPECT_EQ(g_SetupArchive, nullptr);
    EXPECT_EQ(g_SourceFolder, BesideTestProgram("Files\\"));
    EXPECT_EQ(g_SetupFolder, BesideTestProgram(""));
    EXPECT_TRUE(Exists("Vimre.inf"));
    EXPECT_TRUE(Registers(g_ProductStore, "Lumbra\\2"));
    EXPECT_FALSE(Registers(g_IniStore, "Other\\3"));

    Arrange("", "FolderName=(Other,Sub)\r\n");
    OpenSetupContext();
    EXPECT_EQ(g_SourceFolder, BesideTestProgram("\\ToInstallDir\\"));
    EXPECT_TRUE(Registers(g_IniStore, "Other\\3"));
}

TEST_F(SetupStartup, ARegisteredIniFolderMakesItsHomeDriveTheHome)
{
    Arrange("", "");
    // Only the drive is taken from HomeDrive: E:\Some\Folder gives E:\ToInstallDir\.
    WriteWholeFile(m_folder.Path("Ambro.ini"), "[S_#_Locations]\r\nHomeDrive=E:\\Some\\Folder\r\n");
    SetRegistryText(HKEY_LOCAL_MACHINE, "Software\\Branthe\\Setup\\1\\IniFilePath", nullptr, m_folder.Path());
    OpenSetupContext();
    EXPECT_EQ(g_SourceFolder, "E:\\ToInstallDir\\");
}

TEST_F(SetupStartup, ADescriptionThatDoesNotDescribeTheProductIsNamed)
{
    const CString description = BesideTestProgram("Ambro.ini");
    Arrange("", "AppName=Kestwyn\r\n");
    OpenSetupContext();
    EXPECT_EQ(FindUnusableSetupDescription(), "");

    std::mt19937 random(16);
    std::string noise(20000, '\0');
    std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
    // The noise comes from a fixed seed, so each run sees the same bytes. The second text is well
    // formed but describes another product; both are answered with the path of the file.
    for (const std::string& content : {noise, std::string("[S_#_Other_SetupInfo]\r\nAppName=Other\r\n")})
    {
        WriteWholeFile(description, content);
        OpenSetupContext();
        EXPECT_EQ(FindUnusableSetupDescription(), description);
    }
}

TEST_F(SetupStartup, OnlyAnExactYesChoosesThePartsOfTheBasicEdition)
{
    WriteWholeFile(m_folder.Path("Full.kwa"), MakePart({{"full", ""}}));
    WriteWholeFile(m_folder.Path("Basic.kwa"), MakePart({{"basic", ""}}));
    for (const auto& [primo, entry] : {std::pair{"Yes", "basic"}, {"yes", "full"}})
    {
        // With an archive it is SourceDirRes that names the source folder, and SourceDir is passed
        // over. Primo is compared with regard to case, so yes opens Full.kwa.
        Arrange("ResourceFile=" + m_folder.Path() + " Primo=" + primo,
                "Resource=Full\r\nResourcePrimo=Basic\r\nSourceDir=Wrong\r\nSourceDirRes=Loose\r\n");
        OpenSetupContext();
        ASSERT_NE(g_SetupArchive, nullptr);
        EXPECT_STREQ(g_SetupArchive->FindFirst(""), entry);
        EXPECT_EQ(g_SourceFolder, BesideTestProgram("Loose\\"));
    }
}

TEST_F(SetupStartup, AProgramGivesItsResourcesAsParts)
{
    const CString program = m_folder.Path("Carrier.EXE");
    ASSERT_TRUE(CopyFileA(BesideTestProgram("Kinsetup.exe"), program, TRUE));
    std::string part = MakePart({{"inside", "text"}});
    const HANDLE update = BeginUpdateResourceA(program, FALSE);
    ASSERT_TRUE(UpdateResourceA(update, "KWARC", "BASE", 0, part.data(), part.size()));
    ASSERT_TRUE(EndUpdateResourceA(update, FALSE));

    // The part is asked for as Base and found as BASE, since Windows looks up resource names
    // without regard to case.
    Arrange("ResourceFile=" + program, "Resource=Base\r\n");
    OpenSetupContext();
    EXPECT_STREQ(g_SetupArchive->FindFirst(""), "inside");
}

TEST_F(SetupStartup, TheFirstPageLoadsTheBackgroundAndEveryPageIsCentredOnIt)
{
    // A bitmap row is padded to a multiple of four bytes: 41 pixels of 3 bytes make 123, hence
    // 124.
    constexpr int kWidth = 41, kHeight = 21, kRowSize = 124;
    const BITMAPINFOHEADER format{sizeof format, kWidth, kHeight, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    const BITMAPFILEHEADER header{0x4D42, 0, 0, 0, sizeof header + sizeof format};
    WriteWholeFile(BesideTestProgram("Grey.bmp"),
                   std::string(reinterpret_cast<const char*>(&header), sizeof header) +
                       std::string(reinterpret_cast<const char*>(&format), sizeof format) +
                       std::string(kRowSize * kHeight, '\x40'));
    // The number in the key has to be the class of the screen that the test runs on, or the
    // picture would not be chosen.
    const int screenClass = GetScreenClass(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    Arrange("", "BackgroundPicture" + std::to_string(screenClass) + "=Grey.bmp\r\n");
    WriteWholeFile(m_folder.Path("Pages\\First.page"),
                   "page size=200,100\n"
                   "picture Higru external\n"
                   "matrix CCoffset2 parent=$CC\n"
                   "matrix CC2 parent=CCoffset2\n"
                   "object Background picture=Higru matrix=CC2\n");
    PageRunner runner(m_folder.Path(), nullptr);
    for (int visit = 0; visit < 2; ++visit)
    {
        InitSetupContext(*runner.Open("First"));
        EXPECT_EQ(g_ProductShortName, "KWLumbra");
        // (200 - 41) / 2 is 79.5 and (100 - 21) / 2 is 39.5; both are expected rounded up.
        EXPECT_EQ(runner.BoundsOf("Background"), CRect2::At({80, 40}, {kWidth, kHeight}));
        EXPECT_EQ(runner.ColourAt({100, 50}), RGB(0x40, 0x40, 0x40));
        // The second visit must still find KWLumbra, as the command line is read on the first one
        // only. The page is opened anew, though, and has to be centred again.
        KWCommandLine().AddParameter("SetupProgram", "NotReadAgain");
    }
}

TEST(ScreenClass, NeedsBothWidthAndHeight)
{
    // Width and height both have to reach a class: 799 by 600 misses the second by one pixel, and
    // 1024 by 700 stays in it because of its height.
    for (const auto [width, height, screenClass] : {std::array{799, 600, 1},
                                                    {800, 600, 2},
                                                    {1024, 700, 2},
                                                    {1280, 1024, 5},
                                                    {1920, 1080, 5},
                                                    {3840, 2160, 8}})
        EXPECT_EQ(GetScreenClass(width, height), screenClass) << width << " by " << height;
}

} // namespace
