// The browser without the shell.

#include "RecordingOwner.h"
#include "foundation/TraceLog.h"
#include "gallery/JpegCache.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace
{

using WithoutShell = BrowserTest;

TEST_F(WithoutShell, ListsFoldersAndThenFilesSortedAndTyped)
{
    for (const char* name : {"c.mpeg", ".kwi", "x.KWI", "_song.mp3"})
        WriteWholeFile(CString("C:\\Album\\") + name, "");
    ASSERT_TRUE(browser.GoToFileSystemPath("C:\\Album\\gone\\"));

    EXPECT_EQ(Shown(), "c:\\album");
    EXPECT_EQ(owner.TakeDiary(), (Texts{"clear all", "changed all"}));
    EXPECT_EQ(owner.Folder("Spring").icon, "icon_folderplus");
    EXPECT_EQ(owner.Folder("Winter").icon, "icon_folder");
    Texts files;
    for (const auto& row : owner.files)
        files.push_back(
            Formatted("%s %s %ld %lld", row.text.GetString(), row.icon.GetString(), row.key, row.size));
    EXPECT_EQ(files,
              (Texts{".kwi icon_file 0 0", "A.kwg icon_galleries -6 5", "b.JPG icon_file 0 5",
                     "c.mpeg icon_file -15 0", "x.KWI icon_imagebase -7 0", "_song.mp3 icon_file -16 0"}));

    for (const char* path : {"C", "Album", "Q:\\nowhere"})
        EXPECT_FALSE(browser.GoToFileSystemPath(path)) << path;
    EXPECT_EQ(Shown(), "c:\\album");
}

TEST_F(WithoutShell, FiltersByExtensionAndByContent)
{
    WriteWholeFile("C:\\Album\\photo.dat", "\xFF\xD8\xFF\xE0 and the rest of a picture");
    WriteWholeFile("C:\\Album\\z.Wav", "");
    Start("c:\\album", false);
    const auto listed = [&]
    {
        browser.ChDir(".");
        return owner.FileTexts();
    };

    browser.AcceptImageFiles(true);
    EXPECT_EQ(listed().size(), 4u);
    browser.AddProductExtensions(false);
    EXPECT_EQ(listed(), (Texts{"A.kwg", "photo.dat"}));
    browser.AddMediaExtensions(true);
    EXPECT_EQ(listed(), Texts{"z.Wav"});
    browser.AddExtensionsFromString("kwg.tif..jpg");
    EXPECT_EQ(listed(), (Texts{"b.JPG", "z.Wav"}));
}

TEST_F(WithoutShell, WalksUpToTheDrivesAndIntoOne)
{
    owner.driveLabel = "DISK";
    Start("c:\\album\\Spring", false);
    browser.ChDir("..");
    EXPECT_EQ(owner.TakeDiary(), (Texts{"clear all", "changed all", "select Spring"}));
    browser.ChDir("..");
    EXPECT_EQ(Shown(), "c:");
    browser.ChDir("..");
    EXPECT_EQ(owner.TakeDiary().back(), "select C:\\ (DISK)");
    EXPECT_EQ(owner.Folder("C:\\ (DISK)").icon, "icon_harddisk");
    EXPECT_EQ(owner.Folder("D:").icon, "icon_cd");
    EXPECT_EQ(owner.folders.back().key, kNetworkRootKey);
    EXPECT_FALSE(browser.CanCreateFolder());
    EXPECT_EQ(browser.FormatDriveName("A:\\"), "A:\\");

    browser.ChDir("D:\\ (DISK)");
    EXPECT_EQ(Shown(), "D:");
    EXPECT_THAT(owner.TakeDiary(), Contains("new medium"));
    browser.ChDir(".");
    EXPECT_THAT(owner.TakeDiary(), Not(Contains("new medium")));
}

TEST_F(WithoutShell, DropsThePreviewsOfChangedFiles)
{
    JpegCache cache;
    owner.cache = &cache;
    BYTE byte = 0;
    const auto stamp = static_cast<DWORD>(GetModificationTime("C:\\Album\\A.kwg"));
    cache.Add("c:\\album\\A.kwg", &byte, 1, nullptr, 0, stamp, 0, true);
    cache.Add("c:\\album\\b.JPG", &byte, 1, nullptr, 0, stamp - 1000, 0, true);

    Start("c:\\album", false);
    EXPECT_NE(cache.GetBuffer1("c:\\album\\A.kwg"), nullptr);
    EXPECT_EQ(cache.GetBuffer1("c:\\album\\b.JPG"), nullptr);
}

TEST_F(WithoutShell, ListsANewFolderAndTakesAVanishedOneForEmpty)
{
    Start("c:\\album\\winter", false);
    BtString message;
    ASSERT_TRUE(browser.CreateNewFolder("Ice", &message));
    EXPECT_EQ(owner.FolderTexts(), Texts{"Ice"});

    std::filesystem::remove_all("C:\\Album\\Winter");
    owner.TakeDiary();
    EXPECT_TRUE(browser.ScanDir(true, false));
    EXPECT_EQ(owner.TakeDiary(), (Texts{"clear folders", "changed all"}));
}

TEST_F(WithoutShell, LeavesUnreadableFoldersForTheNearestReadableOne)
{
    const UniqueHandle blocked[] = {Block("C:\\Album\\Spring\\May"), Block("C:\\Album\\Spring")};
    browser.SetPath("c:\\album\\Spring\\May", false);
    EXPECT_FALSE(browser.ScanDir(true, true));
    EXPECT_EQ(Shown(), "c:\\album");
    EXPECT_EQ(owner.TakeDiary(), (Texts{"clear all", "changed all", "select Spring"}));
}

TEST_F(BrowserTest, TracesOnlyWhenItWasMadeWithThreeKeysHeld)
{
    constexpr BYTE kDown = 0x80;
    BYTE keys[256] = {};
    keys[VK_SHIFT] = keys[VK_MENU] = kDown;
    SetKeyboardState(keys);
    FileBrowse quiet(&owner);
    keys[VK_CONTROL] = kDown;
    SetKeyboardState(keys);
    FileBrowse tracing(&owner);
    std::ranges::fill(keys, 0);
    SetKeyboardState(keys);

    const TempFolder logs;
    TraceLog::StartLogging(nullptr, false, false, logs.Path());
    quiet.GoToFileSystemPath("c:\\album\\winter");
    tracing.GoToFileSystemPath("c:\\album\\spring");
    TraceLog::StopLogging(false);
    const std::string log = ReadWholeFile(TraceLog::GetLogFilePath());
    EXPECT_THAT(log, HasSubstr("ScanDir m_szPath c:\\album\\spring, bWithDirList=1, bWithPreview=1"));
    EXPECT_THAT(log, Not(HasSubstr("winter")));
}

TEST_F(BrowserTest, RefusesAPathThatIsTooLong)
{
    // Cut at the limit, this would name C:\Album\Spring.
    const CString tooLong = "C:\\Album\\Spring" + CString('\\', FileBrowse::kMaxPathLength) + "May";
    for (const bool useShell : {false, true})
    {
        Start("C:\\Album", useShell);
        const CString before = browser.GetPath();
        EXPECT_FALSE(browser.SetPath(tooLong, useShell));
        EXPECT_FALSE(browser.GoToShellPath(tooLong, true));
        EXPECT_FALSE(browser.GoToFileSystemPath(tooLong));
        EXPECT_FALSE(browser.ChDir(CString('x', FileBrowse::kMaxPathLength - before.GetLength())));
        EXPECT_EQ(browser.GetPath(), before);
        EXPECT_EQ(Shown(), "C:\\Album");
        EXPECT_EQ(owner.TakeDiary(), Texts{});
    }
}

} // namespace
