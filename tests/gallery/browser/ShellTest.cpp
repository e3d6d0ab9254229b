// The browser in the shell's namespace, for a plain list, an explorer and a tree.

#include "RecordingOwner.h"
#include "foundation/Paths.h"
#include "gallery/JpegCache.h"
#include "gallery/browser/ShellIcon.h"
#include "resources/MessageBoxIds.h"
#include "support/DialogOperator.h"
#include "support/PageRunner.h"
#include "support/ScratchProject.h"

#include <set>

using testing::EndsWith;

namespace
{

// Both colours must equal those of the pictures in the project text below, #FF0000 and #0000FF.
constexpr COLORREF kPlusColour = RGB(255, 0, 0);
constexpr COLORREF kCameraColour = RGB(0, 0, 255);

Pixel PixelAt(const Picture& picture, int x, int y)
{
    // The pixels lie row by row, so (24, 4) in a picture 29 wide is value 4 * 29 + 24 = 140. A
    // position past the last pixel throws.
    return picture.GetPixels().values.at(y * picture.GetXSize() + x);
}

// Stands before the browser, so that the page outlives that.
class WithPage
{
protected:
    // The tests rely on these sizes and texts: the plus is 5 pixels wide, the root is called Top,
    // and each %s receives the path or name in question.
    ScratchProject m_files{{"Project.kinora", R"(picture icon_plus color=#FF0000 size=5,5
                                                picture cameraicon color=#0000FF size=16,16
                                                picture cameraiconlarge color=#0000FF size=10,10)"},
                           {"Strings\\English.strings", R"(EXPL_HEAD_EXPLORER_ROOT = Top
                                                          EXPL_CANNOT_ACCESS_PATH = Cannot read %s
                                                          EXPL_RENAME_FOLDER_NOT_VALID = Bad name %s
                                                          GS_FOLDEREXISTS = Exists)"},
                           {"Pages\\Main.page", "page"}};
    PageRunner m_runner{m_files.Path(), nullptr};
};

class WithShell : protected WithPage, public BrowserTest
{
protected:
    WithShell() { owner.page = m_runner.Open("Main"); }

    Picture* PictureNamed(const char* name) { return owner.page->GetProject()->Pic(name); }

    // Yields the folder in which a new one would be made. It stays empty where the browser names
    // none, as for the computer.
    CString CreatableFolder()
    {
        CString folder;
        browser.CanCreateFolder(&folder);
        return folder;
    }

    // Expands a tree from its top along the rows that hold these pieces, and yields the last node.
    TreeNode* Expand(std::initializer_list<const char*> pieces)
    {
        owner.tree = true;
        browser.GoToDesktopRoot();
        TreeNode* node = owner.AddNode(nullptr, "Top");
        for (const char* piece : pieces)
        {
            // Drops the rows of the level above, so that Folder() can only find children of this
            // node.
            owner.folders.clear();
            browser.ScanDir(true, false, node);
            EXPECT_EQ(owner.Folder(piece).parent, node);
            // The node takes the row's whole text, since a piece such as "C:" may be just a part
            // of it.
            node = owner.AddNode(node, owner.Folder(piece).text);
        }
        owner.TakeDiary();
        return node;
    }

    // Asked of the system, because the name differs with its language.
    const CString computer = GetSpecialFolderName(CSIDL_DRIVES);
    const CString desktop = GetDesktopPath();
};

TEST_F(WithShell, TurnsStartPathsIntoShellPaths)
{
    // A start path is followed as far as it exists: "gone" is missing, so the first case ends at
    // Spring. If not even the drive exists, as with Q:, the browser falls back to the desktop. The
    // display path shows the case used on disk, whatever case the start path had.
    const struct
    {
        CString start;
        CString path;
        CString shown;
    } cases[] = {
        {"c:\\album\\spring\\gone", computer + "\\C:\\ALBUM\\SPRING", "C:\\Album\\Spring"},
        {"C:\\", computer + "\\C:", "C:"},
        {"?", computer, computer},
        {desktop, "Top", desktop},
        {"Q:\\nowhere", "Top", desktop},
    };
    for (const auto& each : cases)
    {
        Start(each.start, true);
        EXPECT_EQ(browser.GetPath(), each.path);
        EXPECT_EQ(Shown(), each.shown);
        EXPECT_EQ(CreatableFolder(), each.start == "?" ? CString() : each.shown);
    }
    // The browser still stands where the last case left it, on the desktop, whose short form is
    // the root's name.
    EXPECT_STREQ(browser.GetDisplayPath(false), "Top");
}

TEST_F(WithShell, WalksFromTheDesktopIntoADriveAndBack)
{
    Start(desktop, true);
    const auto computerRow = owner.Folder(computer);
    EXPECT_EQ(computerRow.key, kVirtualFolderKey);
    // Not sorted by text, so the computer keeps the place it was given among the desktop's
    // folders. The same goes for drives below.
    EXPECT_FALSE(computerRow.sortByText || computerRow.isFileSystem);

    browser.ChDir(computer, computerRow.key);
    const auto drive = owner.Folder("C:");
    EXPECT_FALSE(drive.sortByText || drive.hasSubfolders);
    browser.ChDir(drive.text);
    owner.TakeDiary();
    browser.ChDir("Album");
    EXPECT_EQ(owner.TakeDiary(), (Texts{"clear all", "changed all"}));
    EXPECT_EQ(browser.GetPath(), computer + '\\' + drive.text + "\\Album");
    EXPECT_EQ(Shown(), "C:\\Album");
    EXPECT_EQ(owner.FolderTexts(), (Texts{"Spring", "Winter"}));
    EXPECT_EQ(owner.FileTexts(), (Texts{"A.kwg", "b.JPG"}));
    EXPECT_EQ(browser.MakeChildPath("Winter"), "C:\\Album\\Winter");

    // Each step up must select the row just left, first Album and then the drive.
    for (const CString& left : {CString("Album"), drive.text})
    {
        browser.ChDir("..");
        EXPECT_EQ(owner.TakeDiary().back(), "select " + left);
    }
    browser.ChDir("..");
    EXPECT_EQ(browser.GetPath(), "Top");
    // Above the desktop there is nothing, so one more step up leads to the computer.
    browser.ChDir("..");
    EXPECT_EQ(browser.GetPath(), computer);

    browser.SetPath("C:\\", true);
    // A drive's root already ends in a backslash, and the child path must not get a second one.
    EXPECT_EQ(browser.MakeChildPath("DATA"), "C:\\DATA");
}

TEST_F(WithShell, FindsTheSameSubfoldersAmongManyFiles)
{
    // A hidden folder and an archive are the doubtful cases. Whether they are listed as folders
    // must not depend on how many files lie beside them.
    MakeFolders("C:\\Album\\Hidden");
    SetFileAttributesA("C:\\Album\\Hidden", FILE_ATTRIBUTE_HIDDEN);
    WriteWholeFile("C:\\Album\\old.zip", "");
    Start("C:\\Album", true);
    const Texts folders = owner.FolderTexts();
    const CString icon = owner.Folder("Spring").icon;

    for (int i = 0; i < 300; ++i)
        WriteWholeFile(Formatted("C:\\Album\\%d.jpg", i), "");
    browser.ChDir(".");
    EXPECT_EQ(owner.FolderTexts(), folders);
    EXPECT_EQ(owner.Folder("Spring").icon, icon);
    // The 300 new files join A.kwg, b.JPG and old.zip. That makes 303 only if the archive counts
    // as a file.
    EXPECT_EQ(owner.files.size(), 303u);
}

TEST_F(WithShell, DrawsOnePictureForEachDistinctIcon)
{
    Start("?", true);
    const CString drive = owner.Folder("C:").icon;
    // In a folder's picture this spot belongs to the plus; a drive's picture must leave it
    // transparent.
    EXPECT_EQ(PixelAt(*PictureNamed(drive), 24, 4).alpha, 0);

    // Spring already holds May. With January, Winter has a subfolder as well, so both rows need
    // the same icon with a plus and must share one picture.
    MakeFolders("C:\\Album\\Winter\\January");
    Start("C:\\Album", true);
    // A new listing discards the pictures of the old one.
    EXPECT_EQ(PictureNamed(drive), nullptr);
    const CString withPlus = owner.Folder("Spring").icon;
    EXPECT_EQ(owner.Folder("Winter").icon, withPlus);
    EXPECT_THAT(withPlus.GetString(), EndsWith("_plus_1"));

    const Picture& picture = *PictureNamed(withPlus);
    // The plus fills the last 5 columns, 24 to 28, which gives the width of 29.
    EXPECT_EQ(picture.GetSize(), CSize(29, 19));
    EXPECT_EQ(PixelAt(picture, 2, 9).alpha, 0);
    EXPECT_EQ(PixelAt(picture, 14, 9).alpha, Pixel::kOpaque);
    EXPECT_EQ(PixelAt(picture, 24, 4), Pixel::From(kPlusColour));

    RecordingOwner neighbour;
    FileBrowse second(&neighbour);
    second.GoToShellPath("C:\\Album", true);
    // An owner without a page has no project to hold drawn pictures, so the row names a ready-made
    // icon.
    EXPECT_EQ(neighbour.Folder("Spring").icon, "icon_folder");
    neighbour.page = owner.page;
    second.ChDir(".");
    // Both browsers now draw into the same project. The second gets its own number, so that
    // neither replaces or deletes the other's picture.
    EXPECT_THAT(neighbour.Folder("Spring").icon.GetString(), EndsWith("_plus_2"));

    // Clearing the folder rows also deletes this browser's pictures, while the neighbour's must
    // remain.
    browser.SetPath("?", false);
    EXPECT_EQ(owner.TakeDiary(), Texts{"clear folders"});
    EXPECT_EQ(PictureNamed(withPlus), nullptr);
    EXPECT_NE(PictureNamed(neighbour.Folder("Spring").icon), nullptr);
}

TEST_F(WithShell, ShowsACameraWithTheProjectsPictures)
{
    JpegCache cache;
    owner.cache = &cache;
    const ShellFolder root = GetDesktopFolder();
    // The item is really the computer; only MarkAsCamera makes it count as a camera.
    const IdList item = GetSpecialFolderIdList(CSIDL_DRIVES);
    ShellIcon icon(root.Get(), item.Get());
    icon.MarkAsCamera();

    IconPictures pictures(owner);
    EXPECT_EQ(pictures.MakeFolderIcon(icon, true), "cameraicon");
    ASSERT_EQ(pictures.MakePreviewPicture(icon), "cameraicon");
    const JpegCache::Bytes bitmap = cache.CopyBuffer1("cameraicon");
    const PDibPicture large(24, reinterpret_cast<BITMAPINFOHEADER*>(bitmap.get()), nullptr);
    // The large camera is 10 pixels wide and starts at column 23, which centres it in a width of
    // 56: (56 - 10) / 2 = 23. Column 22 still shows the background.
    EXPECT_EQ(PixelAt(large, 23, 32).Colour(), kCameraColour);
    EXPECT_EQ(PixelAt(large, 22, 32).Colour(), RGB(241, 241, 241));
}

TEST_F(WithShell, MakesAFolderOrSaysWhyNot)
{
    Start("C:\\Album", true);
    BtString message;
    // A name that would lead out of the current folder is refused before anything is made on disk.
    EXPECT_FALSE(browser.CreateNewFolder("..\\Out", &message));
    EXPECT_EQ(message, "Bad name ..\\Out");
    EXPECT_FALSE(browser.CreateNewFolder("Winter", &message));
    EXPECT_EQ(message, "Exists");

    EXPECT_TRUE(browser.CreateNewFolder("Autumn", &message));
    EXPECT_TRUE(FolderExists("C:\\Album\\Autumn"));
    EXPECT_EQ(owner.Folder("Autumn").icon, owner.Folder("Winter").icon);
    // The new folder's row is added to the list as it stands, without clearing it or announcing a
    // change of path.
    EXPECT_EQ(owner.TakeDiary(), Texts{});
}

TEST_F(WithShell, AsksAboutAnUnreadableFolderOnceForEachTry)
{
    Start("C:\\Album\\Spring\\May", true);
    UniqueHandle blocked = Block("C:\\Album\\Spring\\May");
    {
        const WhenDialogOpens retry(
            [&](DialogOperator& user)
            {
                EXPECT_EQ(user.Text(IDC_MESSAGE_TEXT), "Cannot read C:\\Album\\Spring\\May");
                // Frees the folder before the button is clicked, so that the repeated attempt can
                // read it.
                blocked.Reset();
                user.Click(IDC_MESSAGE_BUTTON1);
            });
        EXPECT_TRUE(browser.ScanDir(true, true));
        EXPECT_EQ(owner.FileTexts(), Texts{"rain.jpg"});
    }

    blocked = Block("C:\\Album\\Spring\\May");
    // Here the folder stays blocked, and its parent is blocked too while the dialog is open. The
    // browser must therefore climb past Spring to Album. The shared pointer lets the lambda assign
    // the handle although it is not mutable, and keeps it open until the lambda is gone.
    const WhenDialogOpens cancel(
        [&, parent = std::make_shared<UniqueHandle>()](DialogOperator& user)
        {
            *parent = Block("C:\\Album\\Spring");
            user.Click(IDC_MESSAGE_BUTTON2);
        });
    EXPECT_FALSE(browser.ScanDir(true, true));
    EXPECT_EQ(Shown(), "C:\\Album");
    EXPECT_EQ(owner.FolderTexts(), (Texts{"Spring", "Winter"}));
}

TEST_F(WithShell, AnExplorerPeeksIntoAFolderBeforeItOpensIt)
{
    JpegCache cache;
    owner.cache = &cache;
    owner.explorer = true;
    Start("C:\\Album", true);

    browser.ChDir("Winter");
    EXPECT_EQ(owner.FileTexts(), Texts{"snow.jpg"});
    browser.ChDir("Spring");
    // Two peeks in a row touch the file rows only, so the folder rows still show Album's children.
    EXPECT_EQ(owner.TakeDiary(), (Texts{"clear files", "changed files", "clear files", "changed files"}));
    EXPECT_EQ(owner.FolderTexts(), (Texts{"Spring", "Winter"}));
    // A peek lists the subfolder May among the files, as a row with a preview picture.
    ASSERT_EQ(owner.FileTexts(), (Texts{"May", "tulip.jpg"}));
    // During a peek the two questions differ: a new folder would still go into Album, but child
    // paths already start from the folder peeked into.
    EXPECT_EQ(CreatableFolder(), "C:\\Album");
    EXPECT_EQ(browser.MakeChildPath("Winter"), "C:\\ALBUM\\Spring\\Winter");

    const auto preview = owner.files.front();
    EXPECT_EQ(preview.key, kShellItemKey);
    EXPECT_EQ(PictureNamed(preview.icon)->GetSize(), CSize(16, 16));
    // The cache holds two bitmaps under the icon's name, and the second has 8 bits per pixel.
    EXPECT_EQ(reinterpret_cast<const BITMAPINFOHEADER*>(cache.GetBuffer1(preview.icon))->biWidth, 56);
    EXPECT_EQ(reinterpret_cast<const BITMAPINFOHEADER*>(cache.GetBuffer2(preview.icon))->biBitCount, 8);

    // The second call for the same folder opens it. Its files are listed already, so only the
    // folder rows change.
    browser.ChDir("Spring");
    EXPECT_EQ(owner.TakeDiary(), (Texts{"clear folders", "changed folders"}));
    EXPECT_EQ(owner.FolderTexts(), Texts{"May"});
    EXPECT_EQ(CreatableFolder(), "C:\\Album\\Spring");
    browser.ChDir("..");
    EXPECT_EQ(owner.TakeDiary().back(), "select path Spring");

    Start(desktop, true);
    browser.ChDir(computer, kVirtualFolderKey);
    // The computer is only peeked into, so new folders still belong on the desktop.
    EXPECT_EQ(CreatableFolder(), desktop);
    EXPECT_FALSE(owner.files.at(0).isFileSystem);
}

TEST_F(WithShell, ATreeListsUnderNodesAndLosesThoseThatAreGone)
{
    owner.explorer = true;
    TreeNode* const may = Expand({computer, "C:", "Album", "Spring", "May"});
    EXPECT_STREQ(browser.GetDisplayPath(true, may), "C:\\Album\\Spring\\May");

    browser.ChDir("May", kPlainKey, may);
    EXPECT_EQ(owner.TakeDiary(), (Texts{"clear files", "changed files", "select node May"}));
    browser.ChDir("May", kPlainKey, may);
    // The node is already shown, so its file rows stay and nothing is cleared.
    EXPECT_EQ(owner.TakeDiary().front(), "clear nothing");
    EXPECT_EQ(owner.FileTexts(), Texts{"rain.jpg"});

    std::filesystem::remove_all("C:\\Album\\Spring");
    browser.ChDir("May", kPlainKey, may);
    // Both May and Spring are gone. Only the topmost lost node, Spring, is removed, and the
    // browser goes on from Album, the nearest one left.
    EXPECT_EQ(owner.TakeDiary(), (Texts{"remove Spring", "changed folders", "select node Album",
                                        "clear files", "changed files", "select node Album"}));
    EXPECT_EQ(CreatableFolder(), "C:\\Album");

    TreeNode* const computerNode = Expand({computer});
    // No listing offers this drive, so its node is added by hand. Its parent, the computer, is
    // selected instead.
    browser.ChDir("Card (Q:)", kPlainKey, owner.AddNode(computerNode, "Card (Q:)"));
    EXPECT_EQ(owner.TakeDiary().front(), "select node " + computer);
}

TEST_F(WithShell, ATreeWhoseTopIsUnreadableEndsAtTheDrives)
{
    owner.page = nullptr;
    // With no pieces to follow, this yields just the top node.
    TreeNode* const top = Expand({});
    const UniqueHandle blocked = Block(desktop);
    EXPECT_FALSE(browser.ScanDir(false, true, top));
    // There is no folder above the top to fall back to, so the scan fails and the browser moves to
    // the computer.
    EXPECT_EQ(browser.GetPath(), computer);
    EXPECT_EQ(owner.TakeDiary().back(), "changed files");
}

// Wine keeps no counts, so every value that a handle could have is tried. An icon shows as its bitmaps.
std::pair<int, int> CountKernelAndGdiHandles()
{
    // Kernel handles are multiples of 4, so values 1 to 4095 probe handles 4 to 16380. GDI handles
    // are probed with the plain values.
    constexpr std::uintptr_t kKernelHandleStep = 4;
    constexpr std::uintptr_t kProbes = 4096;
    std::pair<int, int> counts;
    for (std::uintptr_t value = 1; value < kProbes; ++value)
    {
        DWORD flags = 0;
        counts.first +=
            GetHandleInformation(reinterpret_cast<HANDLE>(value * kKernelHandleStep), &flags) != 0;
        counts.second += GetObjectType(reinterpret_cast<HGDIOBJ>(value)) != 0;
    }
    return counts;
}

TEST_F(WithShell, HandlesAndPicturesStayLevelOver500ChangesOfFolder)
{
    std::set<CString> pictures;
    const auto change = [&](int times)
    {
        for (int i = 0; i < times; ++i)
        {
            // Even steps go into Spring and odd ones back, so an even number of times ends in
            // Album again.
            browser.ChDir(i % 2 ? ".." : "Spring");
            for (const auto& row : owner.folders)
                pictures.insert(row.icon);
        }
    };
    Start("C:\\Album", true);
    // One round trip first, so that whatever is loaded once and kept is already in the first
    // count.
    change(2);
    const auto before = CountKernelAndGdiHandles();
    const std::set<CString> picturesBefore = pictures;
    change(500);
    EXPECT_EQ(CountKernelAndGdiHandles(), before);
    // Picture names must come round again. If each visit used new numbers, the set would grow.
    EXPECT_EQ(pictures, picturesBefore);

    // One more event and one more icon must raise both counts. Otherwise the equal counts above
    // would prove nothing.
    const UniqueHandle event(CreateEventA(nullptr, FALSE, FALSE, nullptr));
    const UniqueIcon icon(CopyIcon(LoadIconA(nullptr, IDI_QUESTION)));
    const auto withMore = CountKernelAndGdiHandles();
    EXPECT_TRUE(withMore.first > before.first && withMore.second > before.second) << "The probe is blind.";
}

} // namespace
