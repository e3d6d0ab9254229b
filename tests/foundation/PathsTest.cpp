#include "foundation/Paths.h"

#include "framework/Handle.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

TEST(Paths, SplitsAPath)
{
    const CString longName('n', 400);
    const struct
    {
        CString path, folder, title, extension;
    } cases[] = {
        {"C:\\a.b\\c.d.txt", "C:\\a.b\\", "c.d", ".txt"},
        {"C:\\a.b\\README", "C:\\a.b\\", "README", ""},
        {"C:x.y", "C:", "x", ".y"},
        {"\\\\server\\share/", "\\\\server\\share/", "", ""},
        {longName + ".jpg", "", longName, ".jpg"},
        {"", "", "", ""},
    };
    for (const auto& [path, folder, title, extension] : cases)
    {
        EXPECT_EQ(PathInfo(path).GetFolder(), folder);
        EXPECT_EQ(PathInfo(path).GetTitle(), title);
        EXPECT_EQ(GetPathExtension(path), extension);
    }
}

TEST(Paths, AddsAndRemovesOneBackslashAndLeavesAnEmptyPathAlone)
{
    char path[16] = "C:\\Temp";
    AppendBackslash(path);
    AppendBackslash(path);
    EXPECT_STREQ(path, "C:\\Temp\\");
    RemoveBackslash(path);
    RemoveBackslash(path);
    EXPECT_STREQ(path, "C:\\Temp");

    char beforeEmpty[3] = "\\";
    RemoveBackslash(beforeEmpty + 1);
    AppendBackslash(beforeEmpty + 1);
    EXPECT_STREQ(beforeEmpty, "\\");
}

TEST(Paths, KnowsWhatExists)
{
    EXPECT_TRUE(PathInfo("C:\\Windows\\").Exists());
    EXPECT_TRUE(PathInfo("C:\\").Exists());
    EXPECT_FALSE(PathInfo("C:\\Nowhere").Exists());
    EXPECT_FALSE(PathInfo("").Exists());
}

TEST(Paths, APathIsInAFolderOnlyByItsResolvedSpelling)
{
    const struct
    {
        const char* path;
        bool isIn;
    } cases[] = {
        {"C:\\Old\\a.txt", true},
        {"c:\\old\\Sub\\", true},
        {"C:\\Old", true},
        {"C:\\Old\\.\\a.txt", true},
        {"C:\\Old\\..\\Windows\\a.txt", false},
        {"C:\\Old\\Sub\\..\\..\\a.txt", false},
        {"C:\\Older\\a.txt", false},
        {"C:\\Old a.txt", false},
        {"D:\\Old\\a.txt", false},
        {"", false},
    };
    for (const auto& [path, isIn] : cases)
        EXPECT_EQ(IsPathInFolder(path, "C:\\Old\\"), isIn) << path;
    EXPECT_FALSE(IsPathInFolder("C:\\Old\\a.txt", ""));
}

TEST(Paths, CreatesFoldersWithoutChangingTheCurrentOne)
{
    const TempFolder temp;
    const std::filesystem::path current = std::filesystem::current_path();

    EXPECT_EQ(CreateFoldersAlongPath(temp.Path("a/b\\last")), 0);
    EXPECT_TRUE(FolderExists(temp.Path("a\\b")));
    EXPECT_EQ(CreateFolderPath(temp.Path("c\\d\\last")), 0);
    EXPECT_TRUE(FolderExists(temp.Path("c\\d\\last")));
    EXPECT_EQ(std::filesystem::current_path(), current);

    WriteWholeFile(temp.Path("file"), "");
    for (const CString& path : {temp.Path("file"), temp.Path("e\\f:g"), CString("X:\\log"), CString()})
        EXPECT_NE(CreateFolderPath(path), 0) << path.View();
    EXPECT_FALSE(Exists(temp.Path("e")));
}

TEST(Paths, MakesNoFolderOfTheFirstTwoCharacters)
{
    const TempFolder temp;
    const CurrentFolderScope inTemp(temp.Path());
    for (const char* path : {"a\\", "b/"})
    {
        EXPECT_EQ(CreateFoldersAlongPath(path), 0) << path;
        EXPECT_FALSE(Exists(temp.Path(CString(path, 1)))) << path;
    }
}

TEST(Paths, CreatesFoldersOnANetworkShare)
{
    // Wine has no network; it looks for shares in a folder beside drive C:.
    const auto unixNameOf =
        GetFunction<char*(const wchar_t*)>(GetModuleHandleA("kernel32"), "wine_get_unix_file_name");
    if (!unixNameOf)
        GTEST_SKIP() << "There is no share to write to.";
    CString share = "\\\\?\\unix" + CString(unixNameOf(L"C:\\"));
    share = share.Left(share.Find("/dosdevices/")) + "/dosdevices/unc/server/share";
    share.Replace('/', '\\');
    CreateFoldersAlongPath(share + '\\');

    EXPECT_EQ(CreateFolderPath("\\\\server\\share\\logs\\today"), 0);
    EXPECT_TRUE(FolderExists(share + "\\logs\\today"));
}

} // namespace
