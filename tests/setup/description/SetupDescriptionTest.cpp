/*
 * Checks how a setup description becomes lists, texts, folders and names. Sections of Ambro.ini
 * are read as lists, variables in a text are replaced by folders, and the chosen folders are
 * handed on through the registry. Section names and replacements draw on globals such as
 * g_ProductShortName and g_SourceFolder, so a test sets these before it calls.
 */
#include "setup/description/SetupDescription.h"

#include "setup/description/ProductNames.h"
#include "setup/description/SetupKey.h"
#include "setup/description/SetupVariables.h"
#include "support/library/ScratchDescription.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{

constexpr const char* kProgramKey = "Software\\Branthe\\Lorvex - Setup\\1.0\\Program";

const InstallFolders kFolders{"C:\\Program\\", "D:\\Root\\", "D:\\Gal\\",   "D:\\a.mdb",    "D:\\Web\\",
                              "D:\\Lex\\",     "D:\\Log\\",  "D:\\Cache\\", "D:\\Images\\", true};

TEST(SetupDescription, ListsEndAtTheFirstGapAndBelongToOneProduct)
{
    const ScratchDescription description("KWLumbra");
    // File2 is missing, so File3=d is never reached. In the basic edition's section the empty
    // File1 ends the list just as a missing one does, which leaves only p.
    WriteWholeFile(description.Path("Ambro.ini"),
                   "[KWSetup_#_KWGallery_SetupFiles]\r\nFile0=other\r\n"
                   "[KWSetup_#_KWLumbra_SetupFiles]\r\nFile0=a\r\nFile1=b\r\nFile3=d\r\n"
                   "[KWSetup_#_KWLumbraPrimo_SetupFiles]\r\nFile0=p\r\nFile1=\r\nFile2=r\r\n");
    EXPECT_THAT(ReadSetupList(EditionSectionName("SetupFiles", false), "File"), ElementsAre("a", "b"));
    EXPECT_THAT(ReadSetupList(SetupSectionName("SetupFiles"), "File", 1), ElementsAre("b"));
    EXPECT_THAT(ReadSetupList(EditionSectionName("SetupFiles", true), "File"), ElementsAre("p"));

    // KWGallery has no basic edition, so asking for one leads to its plain section.
    g_ProductShortName = "KWGallery";
    EXPECT_THAT(ReadSetupList(EditionSectionName("SetupFiles", true), "File"), ElementsAre("other"));
}

TEST(SetupVariables, AreReplacedInOrderAndTellOfDataFolders)
{
    const ScratchDescription description;
    g_SourceFolder = "E:\\Setup\\Files\\";
    g_SetupFolder = "E:\\Setup\\";
    // The application name holds variables itself, which shows the order: %DEST% is replaced
    // before %APP% and so stays in the text, while %LANG% comes later and turns into E.
    g_AppName = "%APP% %DEST% %LANG%";
    g_ProductDisplayName = "Kestwyn Netra";
    char user[256];
    DWORD size = sizeof user;
    ASSERT_TRUE(GetUserNameA(user, &size));

    // The flag stays true until a data folder goes into the text; one is enough for false, even
    // beside %DEST%. Names count only in capitals, so %dest% is kept.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"plain %dest% 100%", "plain %dest% 100%", true},
        {"%DEST%a%COMMA%%DEST%b", "C:\\Program\\a,C:\\Program\\b", true},
        {"%DEST% %DESTGALLERIES%Backup\\", "C:\\Program\\ D:\\Gal\\Backup\\", false},
        {"%DESTDATAROOT%", "D:\\Root\\", false},
        {"%DESTDB%", "D:\\a.mdb", false},
        {"%DESTWEB%", "D:\\Web\\", false},
        {"%DESTLOG%", "D:\\Log\\", false},
        {"%DESTLEX%", "D:\\Lex\\", false},
        {"%SRC% %SRCPATH% %WORK% %PRODUCT%", "E:\\ \\ E:\\Setup\\ Kestwyn Netra", true},
        {"%USER%", user, true},
        {"%APP%", "%APP% %DEST% E", true},
    };
    for (const auto& [text, expanded, mayRollBack] : cases)
    {
        CString value = text;
        EXPECT_EQ(ExpandSetupVariables(value, kFolders), mayRollBack) << text;
        EXPECT_EQ(value, expanded);
    }
}

TEST(SetupKey, HandsTheFoldersOverUntilItIsDeleted)
{
    const ScratchRegistry registry;
    EXPECT_EQ(DeleteSetupKey(), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(ReadInstallFolders());

    WriteInstallFolders(kFolders);
    EXPECT_EQ(GetRegistryText(HKEY_LOCAL_MACHINE, kProgramKey, "DB"), "D:\\a.mdb");
    // A value of 300 characters is read as empty and does not spoil the rest of the hand-over.
    SetRegistryText(HKEY_LOCAL_MACHINE, kProgramKey, "Web", CString('w', 300));
    const InstallFolders read = ReadInstallFolders().value();
    EXPECT_EQ(read.program, kFolders.program);
    EXPECT_EQ(read.web, "");
    EXPECT_TRUE(read.isPrimo);

    SetupKey::Create(SetupKey::kContrib).SetFlag("AR", SetupKey::kChosen);
    // A neighbour below the same company key, which the deletion has to spare.
    SetRegistryText(HKEY_LOCAL_MACHINE, "Software\\Branthe\\Other", nullptr, "stays");
    EXPECT_EQ(DeleteSetupKey(), ERROR_SUCCESS);
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, "Software\\Branthe\\Lorvex - Setup"));
    EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, "Software\\Branthe\\Other"));
}

TEST(ProductNames, OnlyThePhotoEditionHasABasicFormAndUnknownNamesFallBack)
{
    // Short names are found in either case. An unknown one gives the fallback, or itself where no
    // fallback can be passed.
    EXPECT_EQ(GetEditionDisplayName("KWLumbra", true, ""), "Kestwyn Lumbra Primo");
    EXPECT_EQ(GetEditionDisplayName("kwlumbra", false, ""), "Kestwyn Lumbra Vesto");
    EXPECT_EQ(GetEditionDisplayName("KWGallery", true, ""), "Kestwyn Netra");
    EXPECT_EQ(GetEditionDisplayName("Other", true, "fallback"), "fallback");
    EXPECT_EQ(GetProductDisplayName("KWGallery"), "Kestwyn");
    EXPECT_EQ(GetProductDisplayName("Other"), "Other");
}

} // namespace
