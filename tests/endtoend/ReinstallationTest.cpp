// The setup on a computer that has the product already.

#include "SampleSetup.h"

#include <utility>

namespace
{

class Reinstallation : public SampleSetup
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(InstallWithDefaults(kFromArchive));
        WriteWholeFile(m_data + "Galleries\\Starter\\Mine.jpg", "the user's picture");
        m_pictures.insert("Mine.jpg");
    }

    void ReachContentsWithProgramFolder(const CString& folder)
    {
        ASSERT_TRUE(StartAndReachFolders(kFromArchive));
        ASSERT_TRUE(m_wizard->SetEdit("ed_programpath", folder));
        m_wizard->Press(VK_RETURN);
        ASSERT_TRUE(Answer(kOtherFolderQuestion, kFirst));
        ASSERT_TRUE(Reach("Selector2Page"));
    }
};

TEST_F(Reinstallation, TheSameVersionWaitsForALockedFileRepairsAndKeepsWhatIsTheUsers)
{
    const CString damaged = m_program + "KW.exe";
    WriteWholeFile(damaged, "damaged");
    DeleteFileA(m_program + "KWImage.dll");
    WriteWholeFile(m_program + "Captions.ini", m_files["Captions.ini"] = "the user's captions");
    WritePrivateProfileStringA("KWGallery_#_Viewer", "Owner", "Someone else", m_program + "Ambro.ini");
    UniqueHandle lock(
        CreateFileA(damaged, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));

    ASSERT_TRUE(StartAndReachFolders(kFromArchive));
    ASSERT_TRUE(Leave("Drives"));
    ASSERT_TRUE(Answer(kSameVersionQuestion, kSecond));
    ASSERT_TRUE(Leave("Selector2Page"));

    // Trying again too early brings the question back.
    const CString inUse = "The file " + damaged + " is in use.";
    ASSERT_TRUE(Answer(inUse, kFirst));
    ASSERT_TRUE(m_wizard->WaitForDialog());
    EXPECT_FALSE(Exists(m_program + "KWImage.dll"));
    lock.Reset();
    ASSERT_TRUE(Answer(inUse, kFirst));
    ASSERT_TRUE(Finish());

    ExpectInstalled();
    EXPECT_EQ(ReadSetting("Viewer", "Owner"), "Someone else");
    EXPECT_EQ(ReadSetting("Datapaths", "Path#"), "1");
}

TEST_F(Reinstallation, AnotherFolderTakesTheEarlierOnesPlaceUnlessTheUserCancels)
{
    const CString other = "C:\\New Home\\";
    ASSERT_NO_FATAL_FAILURE(ReachContentsWithProgramFolder(other));
    EXPECT_EQ(RegisteredFolder(), other);
    ASSERT_TRUE(Leave("Selector2Page", "Cancel"));
    ASSERT_TRUE(Ends());
    ExpectInstalled();

    ASSERT_NO_FATAL_FAILURE(ReachContentsWithProgramFolder(other));
    ASSERT_TRUE(Leave("Selector2Page"));
    ASSERT_TRUE(Finish());
    const CString earlier = std::exchange(m_program, other);
    ExpectInstalled();
    EXPECT_FALSE(Exists(earlier)) << testing::PrintToString(ReadFileTree(earlier));
}

} // namespace
