#include "SampleSetup.h"

namespace
{

using Installation = SampleSetup;

TEST_F(Installation, FromTheArchiveWithEveryDefault)
{
    ASSERT_TRUE(InstallWithDefaults(kFromArchive));

    ExpectInstalled();
    EXPECT_THAT(ReadUninstallList(), testing::Contains(m_program.GetString()));
    EXPECT_FALSE(Exists(m_program + "Imports"));
    EXPECT_EQ(ReadSetting("Viewer", "Title"), "Kestwyn Netra");
    EXPECT_THAT(ReadFileTree(m_data + "Log\\"),
                testing::Contains(testing::Pair(testing::_, testing::HasSubstr("CopyFiles FinishOK"))));
}

} // namespace
