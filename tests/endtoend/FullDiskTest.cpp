#include "SampleSetup.h"

#include "support/ScratchRegistry.h"

using testing::IsEmpty;

namespace
{

// The sandbox's small disk is mounted in a folder, so the folders page sees the room of drive C:.
class FullDisk : public SampleSetup
{
protected:
    void SetUp() override
    {
        if (!Exists("C:\\Small"))
            GTEST_SKIP() << "There is no small disk: it needs KW_SMALL_DISK and user namespaces.";
        m_program = "C:\\Small\\Kestwyn\\";
    }

    void InstallUntilTheError(const char* parameters)
    {
        ASSERT_TRUE(StartAndReachFolders(parameters));
        ASSERT_TRUE(EnterFolders());
        ASSERT_TRUE(BeginCopy());
        ASSERT_TRUE(Answer("Disk full", kFirst));
        ASSERT_TRUE(Ends());
        EXPECT_FALSE(Exists(m_program + "KWUninstall.ini"));
        // A first installation takes back what it registered, as Cancel does.
        EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kGalleryKey));
    }
};

TEST_F(FullDisk, IsReportedAndLeavesNoPartOfANewFile)
{
    ASSERT_NO_FATAL_FAILURE(InstallUntilTheError(kFromArchive));
    EXPECT_THAT(FindStrangeFiles(), IsEmpty());
}

TEST_F(FullDisk, LeavesAFileThatWasToBeReplacedAsItWas)
{
    for (const auto& [name, content] : m_files)
        WriteWholeFile(m_program + name.c_str(), "earlier");
    ASSERT_NO_FATAL_FAILURE(InstallUntilTheError(kFromPlainFolders));

    for (const auto& [name, content] : m_files)
        EXPECT_TRUE(Exists(m_program + name.c_str())) << name;
    for (const std::string& name : FindStrangeFiles())
        EXPECT_TRUE(ReadWholeFile(m_program + name.c_str()) == "earlier") << name;
}

} // namespace
