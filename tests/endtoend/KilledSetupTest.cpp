/*
 * Breaks off two installations at a chosen file and then expects a third run to complete the
 * product. The source is created before the setup starts and outlives the wizard's reset.
 */
#include "EndlessSource.h"
#include "SampleSetup.h"

namespace
{

class KilledSetup : public SampleSetup
{
protected:
    void KillInTheMiddleOf(const char* file, const CString& destinationFolder)
    {
        const EndlessSource source(file);
        ASSERT_TRUE(StartAndReachFolders(kFromPlainFolders));
        ASSERT_TRUE(BeginCopy());
        const bool isCopying = source.WaitUntilItIsCopiedTo(destinationFolder);
        // Reset before the result is asserted, so the setup does not run on when the copy was
        // never seen.
        m_wizard.reset();
        ASSERT_TRUE(isCopying);
    }
};

// The captions come first and are never overwritten; the help comes after all programs.
TEST_F(KilledSetup, StartedAgainItCompletesTheInstallation)
{
    ASSERT_NO_FATAL_FAILURE(KillInTheMiddleOf("D:\\Product\\Common\\Captions.ini", m_program));
    ASSERT_NO_FATAL_FAILURE(KillInTheMiddleOf("D:\\Docs\\Eng\\KWPEE.chm", m_program + "Docs\\Eng"));

    ASSERT_TRUE(StartAndReachFolders(kFromPlainFolders));
    ASSERT_TRUE(Leave("Drives"));
    // The second run met no such question, or BeginCopy would have failed; this one does.
    ASSERT_TRUE(Answer(kSameVersionQuestion, kSecond));
    ASSERT_TRUE(Leave("Selector2Page"));
    ASSERT_TRUE(Finish());
    ExpectInstalled();
}

} // namespace
