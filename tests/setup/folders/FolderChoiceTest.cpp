#include "setup/folders/FoldersFixture.h"
#include "setup/pages/folders/DataFolder.h"
#include "setup/pages/folders/FolderRules.h"

#include <tuple>

namespace
{

using FolderRules = FoldersFixture;
using Proposal = FoldersFixture;
using DataFolder = FoldersFixture;

CString FolderOfLength(int length)
{
    return "C:\\" + CString('x', length - 4) + '\\';
}

TEST_F(FolderRules, NameTheFirstRuleThatIsBroken)
{
    const CString good = "C:\\Good\\";
    const std::tuple<CString, CString, CString> cases[] = {
        {"C:\\a;b [1]. !\\", "C:\\a.b c\\", ""},
        {good, "\\\\server\\share\\", ""},
        {FolderOfLength(244), FolderOfLength(234), ""},
        {"D:\\On the CD\\", good, "DRV_NOFIXEDDRIVE"},
        {"\\\\server\\share\\", good, "DRV_NOFIXEDDRIVE"},
        {"S:\\Mapped\\", good, "DRV_NOFIXEDDRIVE"},
        {good, "S:\\Mapped\\", ""},
        {"..\\Relative\\", good, "DRV_NOFIXEDDRIVE"},
        {"C:\\#\\", "D:\\", "DRV_NOFIXEDDRIVE"},
        {good, "", "DRV_NOFIXEDDRIVE"},
        {FolderOfLength(245), good, "DRV_INVALIDCHARS"},
        {good, FolderOfLength(235), "DRV_INVALID_DATAPATHNAME"},
        {good, "C:\\a .b\\", "DRV_INVALID_DATAPATHNAME"},
        {good, "C:\\a. b\\", "DRV_INVALID_DATAPATHNAME"},
    };
    for (const auto& [program, data, key] : cases)
        EXPECT_EQ(CString(FindBrokenFolderRule(program, data)), key) << program << " and " << data;

    for (const char character : std::string_view("/:*?\"<>|#"))
        EXPECT_STREQ(FindBrokenFolderRule(good + character, good + character), "DRV_INVALIDCHARS");
    for (const char character : std::string_view("/:*?\"<>|#;!'`´[]"))
        EXPECT_FALSE(IsValidDataPathName(good + character)) << character;
}

TEST_F(FolderRules, DemandTheDescribedSpace)
{
    long required = 0;
    EXPECT_EQ(GetDriveFreeSpace("Q:\\", &required), 0);
    EXPECT_EQ(required, 10);

    m_setup.Set("SetupInfo", "RequiredSpace", "2000000000");
    EXPECT_STREQ(FindBrokenFolderRule("C:\\a\\", "C:\\b\\"), "DRV_INVALIDDRIVEMEM");
}

TEST(ScaleSize, KeepsAboutThreeDigits)
{
    const std::pair<double, const char*> cases[] = {
        {1023, "1023 BYTES"},           {1536, "1 KILOBYTES"},           {1048575, "1023 KILOBYTES"},
        {1048576, "1.00 MEGABYTES"},    {15728640, "15.0 MEGABYTES"},    {104857600, "100 MEGABYTES"},
        {5368709120, "5.00 GIGABYTES"}, {214748364800, "200 GIGABYTES"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(ScaleSize(bytes).number + ' ' + ScaleSize(bytes).unitKey, text);
}

TEST_F(Proposal, IsTheEditionsDefaultOnANewMachine)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"KWGallery", "Primo=Yes", "Kestwyn Netra\\"},
        {"KWLumbra", "Primo=Yes", "Kestwyn Lumbra Primo\\"},
        {"KWLumbra", "Primo=yes", "Kestwyn Lumbra Vesto\\"},
        {"KWLumbraMaxo", "a=b", "Kestwyn Lumbra Maxo\\"},
        {"Pobbleton", "a=b", "Kestwyn\\"},
    };
    for (const auto& [product, commandLine, name] : cases)
    {
        g_ProductShortName = product;
        KWCommandLine().ClearStaticCommandLine();
        KWCommandLine().UseStaticCommandLine(commandLine);
        EXPECT_THAT(ProposeFolders(), testing::FieldsAre(Path("Programs\\") + name, kDefaultData, false));
    }
    EXPECT_EQ(g_PreviousProgramPath, "");

    RegDeleteTreeA(HKEY_LOCAL_MACHINE, "Software\\Microsoft");
    EXPECT_EQ(ProposeFolders().program, "C:\\Kestwyn\\");
}

TEST_F(Proposal, IsAnInstallationFromVersion3On)
{
    InstallEarlier("2,99,0,5");
    EXPECT_THAT(ProposeFolders(), testing::FieldsAre(m_oldProgram, m_oldData, true));
    EXPECT_EQ(g_PreviousProgramPath, m_oldProgram);
    EXPECT_EQ(g_PreviousDataPath, m_oldData);

    InstallEarlier("2,50,0,0");
    EXPECT_THAT(ProposeFolders(), testing::FieldsAre(m_defaultProgram, kDefaultData, false));

    // Once the defaults were proposed, nothing is asked any more.
    InstallEarlier();
    EXPECT_THAT(ProposeFolders(), testing::FieldsAre(m_oldProgram, m_oldData, false));

    Settings::SetDataRoot(" \\");
    EXPECT_THAT(ProposeFolders(), testing::FieldsAre(m_defaultProgram, m_oldProgram, false));
}

TEST_F(Proposal, AvoidsAnotherComputersSharedData)
{
    InstallEarlier();
    const auto setRoot = [&](int index, const char* root)
    {
        const CString file = Path(Formatted("%d.ini", index));
        Store(file, "Locations", {{"DataRoot", root}});
        Store(m_oldIni, "Datapaths",
              {{"Path#", "4"}, {"NextActivePath", "2"}, {Formatted("Path%d", index), file}});
        Settings::InitTheSettings();
    };
    for (const int index : {0, 1, 2, 3})
        setRoot(index, Formatted("\\\\server\\Other\\%d\\", index));

    for (const auto& [shared, proposed] : {std::pair(2, 1), {1, 0}, {0, 3}})
    {
        setRoot(shared, Formatted("\\\\server\\KestwynD$\\%d\\", shared));
        EXPECT_EQ(ProposeFolders().data, Formatted("\\\\server\\Other\\%d\\", proposed));
    }
    setRoot(3, "\\\\server\\KestwynD$\\3\\");
    EXPECT_EQ(ProposeFolders().data, kDefaultData);
}

TEST_F(DataFolder, ANewOneGetsTheDefaultsAndAnUnusedName)
{
    InstallEarlier();
    Store(m_oldIni, "Datapaths", {{"Name0", "DataPath 1"}});
    MakeFolders(m_newData);

    const DataLocations data = RegisterDataFolder(m_newData).value();
    EXPECT_EQ(data.database, m_newData + "DataBase\\Kestwyn3.mdb");
    EXPECT_STREQ(Settings::GetDatapathName(1), "DataPath 2");
    EXPECT_EQ(Settings::GetActiveDatapath(true), 1);
    EXPECT_EQ(Settings::GetDBFileName(), data.database);
    EXPECT_EQ(Settings::GetLexDir(), m_newData + "Lex\\");
    EXPECT_EQ(Settings::GetCacheDir(data.database), m_newData + "Cache\\");
    EXPECT_STREQ(Settings::GetImagesSTGFilename(), "Img00000.stg");

    // A known one is only made active again.
    EXPECT_EQ(RegisterDataFolder(m_oldData).value().galleries, m_oldData + "Mine\\");
    EXPECT_EQ(Settings::GetActiveDatapath(true), 0);
    EXPECT_EQ(Settings::GetNumOfDatapaths(), 2);
}

TEST_F(DataFolder, AMovedOneTakesAlongWhatLayInside)
{
    InstallEarlier();
    const CString file = m_newData + "KWDD.ini";
    const CString tooLong = "E:\\Was\\" + CString('x', 240);
    Store(file, "Locations",
          {{"DataRoot", "E:\\Was\\"}, {"DB3", "E:\\Was\\a.mdb"}, {"Web", "E:\\Site\\"}, {"Log", tooLong}});
    EXPECT_FALSE(RegisterDataFolder(m_newData));
    EXPECT_EQ(Settings::GetNumOfDatapaths(), 1);

    Store(file, "Locations", {{"Log", "E:\\Was\\Logs\\"}});
    const DataLocations data = RegisterDataFolder(m_newData).value();
    EXPECT_EQ(data.database, m_newData + "a.mdb");
    EXPECT_EQ(data.log, m_newData + "Logs\\");
    EXPECT_EQ(data.web, "E:\\Site\\");
    EXPECT_EQ(Settings::GetDBFileName(), data.database);
}

TEST_F(DataFolder, AnOldOneKeepsItsDatabaseAndGetsACacheOfItsOwn)
{
    InstallEarlier();
    const CString galleries = m_newData + "Old\\";
    WriteWholeFile(galleries + "Gals.mdb", "");
    Store(m_newData + "ambro.ini", "Locations",
          {{"Galleries", galleries}, {"Cache", galleries}, {"Images", "E:\\Images\\"}});

    const DataLocations data = RegisterDataFolder(m_newData).value();
    EXPECT_EQ(data.database, galleries + "Gals.mdb");
    EXPECT_EQ(data.cache, m_newData + "Cache\\");
    EXPECT_EQ(data.images, "E:\\Images\\");
}

} // namespace
