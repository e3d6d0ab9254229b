/*
 * Checks how folder paths are made and recorded, how the recorded folders are removed again, and
 * which access rights a new folder gets. The list of created folders links the first two: making a
 * path appends what is new, and removal takes out what it could delete.
 */
#include "setup/copy/FolderPath.h"

#include "foundation/AccessRights.h"
#include "support/Files.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

TEST(FolderPath, RecordsNewFoldersInOrderAndRemovesTheEmptyOnes)
{
    const TempFolder folder;
    PathList created;
    EXPECT_EQ(MakeDirPath(folder.Path("A\\B\\C\\"), &created), 0);
    // The path exists by now, which counts as success and adds nothing to the list.
    EXPECT_EQ(MakeDirPath(folder.Path("A\\B"), &created), 0);
    EXPECT_THAT(created, ElementsAre(BtString(folder.Path("A")), BtString(folder.Path("A\\B")),
                                     BtString(folder.Path("A\\B\\C"))));

    // Keeps A from being empty. C and B are removed, deepest first, while A stays on disk and in
    // the list.
    WriteWholeFile(folder.Path("A\\own.txt"), "the user's");
    RemoveCreatedFolders(created);
    EXPECT_FALSE(Exists(folder.Path("A\\B")));
    EXPECT_THAT(created, ElementsAre(BtString(folder.Path("A"))));
}

TEST(FolderPath, FailsWithoutMakingAnythingElsewhere)
{
    const TempFolder folder;
    WriteWholeFile(folder.Path("file"), "");
    PathList created;
    // Two of the paths begin with a folder that could be made, new, before an invalid or overlong
    // name. It must not be recorded when the rest fails.
    for (const CString& path :
         {CString(), CString("Q:\\Product"), CString("\\\\nohost\\share\\Product\\"), folder.Path("new\\a:b"),
          folder.Path("file"), folder.Path("file\\sub"), folder.Path("new\\") + CString('x', MAX_PATH)})
        EXPECT_NE(MakeDirPath(path, &created), 0) << path.GetString();
    EXPECT_THAT(created, IsEmpty());
    // Would exist if the network path had been taken for a folder on the drive.
    EXPECT_FALSE(Exists("C:\\nohost"));
}

TEST(FolderPath, ANewFolderIsTheAdministratorsUnlessProgramFilesHandsThatDown)
{
    struct Case
    {
        const char* parent;
        FolderRights rights;
        const char* programFiles;
        const char* expected;
    };
    // A null result means that the parent's rights are inherited. That needs a parent really below
    // Program Files: a mere common beginning, a way out through .. or an unknown Program Files
    // folder does not count.
    for (const auto& [parent, rights, programFiles, expected] : std::initializer_list<Case>{
             {"C:\\Program Files\\", FolderRights::kProgram, "C:\\Program Files", nullptr},
             {"c:\\program files\\Kestwyn\\", FolderRights::kProgram, "C:\\Program Files\\", nullptr},
             {"C:\\", FolderRights::kProgram, "C:\\Program Files", rights::kProgramFolder},
             {"C:\\Program Files Old\\", FolderRights::kProgram, "C:\\Program Files", rights::kProgramFolder},
             {"C:\\Program Files\\..\\", FolderRights::kProgram, "C:\\Program Files", rights::kProgramFolder},
             {"C:\\Program Files\\", FolderRights::kProgram, "", rights::kProgramFolder},
             {"C:\\Program Files\\", FolderRights::kShared, "C:\\Program Files", rights::kSharedFolder},
             {"C:\\Menu\\", FolderRights::kInherited, "C:\\Program Files", nullptr},
         })
    {
        EXPECT_EQ(ChooseNewFolderRights(parent, rights, programFiles), expected) << parent;
    }
}

} // namespace
