/*
 * Checks the uninstall list against a real file in a temporary folder: loading adds the file's
 * lines to a set, saving rewrites the file, and merging or adding appends only missing paths. The
 * last test also reaches the list through the settings file, without naming its path.
 */
#include "setup/postcopy/InstalledFilesList.h"

#include "framework/Handle.h"
#include "support/Files.h"
#include "support/ProductDescription.h"
#include "support/ScratchRegistry.h"

#include <gtest/gtest.h>

namespace
{

class UninstallList : public testing::Test
{
protected:
    TempFolder m_folder;
    const CString m_path = m_folder.Path("list");
    const InstalledFilesList m_list{m_path};
};

TEST_F(UninstallList, LoadsEitherLineBreakAndSavesInByteOrder)
{
    // Load adds to the set instead of clearing it, so this entry survives both calls and ends up
    // in the saved file.
    PathSet entries{"ä"};
    EXPECT_FALSE(m_list.Load(entries));
    EXPECT_FALSE(Exists(m_path));

    WriteWholeFile(m_path, "b\nB\r\nb\r\nlast");
    ASSERT_TRUE(m_list.Load(entries) && m_list.Save(entries));
    // The repeated b is written once, and a list rewritten over an existing one names its own file
    // too.
    EXPECT_EQ(ReadFileTree(m_folder.Path()),
              (FileTree{{"list", ("B\r\n" + m_path + "\r\nb\r\nlast\r\nä\r\n").GetString()}}));
}

TEST_F(UninstallList, AFailedSaveLeavesTheOldListWhole)
{
    WriteWholeFile(m_path, "old\r\n");
    // The handle shares reading only, so the file can be neither written nor replaced until it
    // closes.
    const UniqueHandle reader(
        CreateFileA(m_path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_FALSE(m_list.Save({"new"}));
    EXPECT_EQ(ReadFileTree(m_folder.Path()), (FileTree{{"list", "old\r\n"}}));
}

TEST_F(UninstallList, MergeAppendsOnlyWhatIsMissing)
{
    // The last line has no line break, so Merge must add one before appending, or b and a would
    // run together.
    WriteWholeFile(m_path, "z\r\nb");
    PathSet entries{"a", "b", "c"};
    ASSERT_TRUE(m_list.Merge(entries));
    EXPECT_EQ(entries, (PathSet{"a", "c"}));

    const ScratchRegistry registry;
    const ProductDescription product;
    product.RegisterIniFolder(m_folder.Path());
    WritePrivateProfileStringA("KWLumbra_#_Setup", "KWUninstall", m_path, m_folder.Path("Ambro.ini"));
    // Adding z succeeds although nothing is appended, since it is already listed.
    EXPECT_TRUE(InstalledFilesList().Add("z") && InstalledFilesList().Add("d"));
    EXPECT_EQ(ReadWholeFile(m_path), "z\r\nb\r\na\r\nc\r\nd\r\n");
}

} // namespace
