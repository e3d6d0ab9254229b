/*
 * Checks the folder list of the browse page on a real page and a real folder tree. A
 * DriveFolderList fills the page's labels and buttons with up to five subfolders and follows Open,
 * ScrollDown, ScrollUp and Select; the tests read the outcome from the page. Once the list is
 * destroyed, its controls have left the page and the current directory is as before. GetPathRoot
 * and NormalizeFolderCase are checked without a page.
 */
#include "setup/pages/folders/DriveFolderList.h"

#include "pageglue/PageRegistry.h"
#include "setup/pages/folders/DrvBrowsePage.h"
#include "support/PageRunner.h"
#include "support/ScratchProject.h"

#include <gmock/gmock.h>

#include <filesystem>

using testing::ElementsAre;

namespace
{

constexpr int kTextWidth = 100;
constexpr const char* kLongName = "a folder whose name is far too long for its place";

const PageClassRegistration<DrvBrowsePage> g_browsePageClass;

std::string PageFile()
{
    std::string file =
        "page class=DrvBrowsePage size=400,300\n"
        "picture white color=#FFFFFF size=400,300\n"
        "object DrivesBack z=-5 picture=white\n"
        "matrix Bediener\n"
        "text Description at=200,0\n"
        "text TFldBack at=10,10\n";
    for (const char* button : {"folderup", "folderdown", "foldback"})
        file += Formatted("button %s size=10,10 ondemand\n", button);
    // The labels run upwards: the first stands at 220, the fifth at 100.
    for (int i = 1; i <= 5; ++i)
        file += Formatted("button folder%d size=10,10 ondemand\ntext TFld%d at=10,%d\n", i, i, 250 - 30 * i);
    return file;
}

class FolderList : public testing::Test
{
protected:
    // An ondemand button is on the page only while a folder is shown for it, so the count ends at
    // the first one missing.
    std::vector<CString> Shown() const
    {
        std::vector<CString> names;
        for (int i = 1; m_runner.Find(Formatted("folder%d", i)); ++i)
            names.push_back(m_runner.TextOf(Formatted("TFld%d", i)));
        return names;
    }

    // The order of these members matters: the page comes from the runner, which reads the
    // project's files.
    const ScratchProject m_project{{"Pages\\Browse.page", PageFile()}};
    const TempFolder m_tree;
    PageRunner m_runner{m_project.Path(), GetFirstPageClass()};
    DrvBrowsePage& m_page = dynamic_cast<DrvBrowsePage&>(*m_runner.Open("Browse"));
};

TEST_F(FolderList, ScrollsAndWalksThroughTheVisibleFolders)
{
    // Six folders are to be listed, one more than fit. The file, the hidden folder and cAcHe2 are
    // left out, and MY DOCS appears as My Docs.
    for (const char* file :
         {"b\\", "A\\", "MY DOCS\\Inner\\", "d\\", "e\\", "z\\", "cAcHe2\\", ".Hidden\\", ""})
        WriteWholeFile(m_tree.Path(file) + "file", "");
    // On a file system without extended attributes, Wine takes only the dot for hidden.
    SetFileAttributesA(m_tree.Path(".Hidden"), FILE_ATTRIBUTE_HIDDEN);
    const std::filesystem::path start = std::filesystem::current_path();
    {
        DriveFolderList list(m_tree.Path(), m_page, kTextWidth);
        EXPECT_THAT(Shown(), ElementsAre("A", "b", "d", "e", "My Docs"));
        EXPECT_TRUE(m_runner.Find("folderdown") && !m_runner.Find("folderup"));

        list.ScrollDown();
        // Positions count from 0 within the folders shown, so beside z alone there is no position
        // 1 and nothing is opened.
        list.Open(1);
        EXPECT_THAT(Shown(), ElementsAre("z"));
        EXPECT_TRUE(!m_runner.Find("folderdown") && m_runner.Find("folderup"));

        list.ScrollUp();
        list.Open(4);
        EXPECT_THAT(Shown(), ElementsAre("Inner"));

        // Open returns false at the root, which ends the climb; the count only bounds it.
        for (int level = 0; level < 20 && list.Open(DriveFolderList::kParent);)
            ++level;
        EXPECT_FALSE(list.Open(DriveFolderList::kParent));
        EXPECT_EQ(m_runner.TextOf("Description"), "C:\\");
    }
    EXPECT_THAT(Shown(), testing::IsEmpty());
    EXPECT_FALSE(m_runner.Find("DrivesBack"));
    EXPECT_EQ(std::filesystem::current_path(), start);
}

TEST_F(FolderList, ShowsALongNameInFullOnlyWhileItIsHighlighted)
{
    MakeFolders(m_tree.Path(kLongName));
    DriveFolderList list(m_tree.Path(), m_page, kTextWidth);
    const CString shortened = m_runner.TextOf("TFld1");
    EXPECT_THAT(shortened.GetString(), testing::MatchesRegex("a folder.*\\.\\.\\."));
    EXPECT_LE(m_page.SearchText("TFld1")->GetLength(shortened), kTextWidth);

    // TFld1 stands at 10,220, and the box of the highlight reaches two pixels further out over the
    // white background.
    const CPoint cornerOfBox(8, 218);
    list.Select("0");
    EXPECT_EQ(m_runner.TextOf("TFld1"), kLongName);
    EXPECT_NEAR(GetRValue(m_runner.ColourAt(cornerOfBox)), 128, 2);

    list.Select("-1");
    EXPECT_EQ(m_runner.TextOf("TFld1"), shortened);
    EXPECT_EQ(m_runner.ColourAt(cornerOfBox), RGB(255, 255, 255));
}

TEST(FolderNames, HaveARootAndANormalCase)
{
    const std::pair<const char*, const char*> roots[] = {{"C:\\a\\b", "C:\\"},
                                                         {"\\\\srv/share\\a", "\\\\srv/share\\"},
                                                         {"\\\\srv\\share", "\\\\srv\\share"},
                                                         {"plain", "plain"}};
    // The root is kept from case to case, so GetPathRoot has to replace what it finds there.
    for (CString root; const auto& [path, expected] : roots)
    {
        GetPathRoot(path, root);
        EXPECT_EQ(root, expected);
    }

    const std::pair<std::string, const char*> names[] = {
        {"c:\\MY FILES\\A1BC", "C:\\My Files\\A1Bc"}, {"c:\\MY files", "C:\\MY files"}, {"c:", "c:"}};
    // Taken by value, because the name is changed in place. A digit starts a new word, so A1BC
    // becomes A1Bc; in MY files, which has small letters already, only the drive letter changes.
    for (auto [name, expected] : names)
    {
        NormalizeFolderCase(name.data());
        EXPECT_EQ(name, expected);
    }
}

} // namespace
