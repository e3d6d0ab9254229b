/*
 * Checks with fixed examples how shell paths are taken apart and when a path means a given drive.
 */
#include "gallery/browser/PathForms.h"

#include "RecordingOwner.h"

namespace
{

TEST(PathForms, TakesShellPathsApart)
{
    // A server's own two backslashes follow the separator, so Net and \\SRV join with three; a
    // fourth changes nothing. A bare \\SRV is its own parent, and a drive's component gains a
    // backslash that the path lacks.
    const struct
    {
        const char* path;
        const char* fileSystemPart;
        const char* parent;
        Texts components;
    } cases[] = {
        {R"(PC\C:\DATA)", R"(C:\DATA)", R"(PC\C:)", {"PC", R"(C:\)", "DATA"}},
        {R"(PC\C:)", "", "PC", {"PC", R"(C:\)"}},
        {R"(PC\Data (D:)\x)", "", R"(PC\Data (D:))", {"PC", "Data (D:)", "x"}},
        {R"(Net\\\SRV\PICS)", R"(\\SRV\PICS)", R"(Net\\\SRV)", {"Net", R"(\\SRV)", "PICS"}},
        {R"(Net\\\SRV)", R"(\\SRV)", "Net", {"Net", R"(\\SRV)"}},
        {R"(Net\\\\SRV)", R"(\\SRV)", "Net", {"Net", R"(\\SRV)"}},
        {R"(\\SRV)", "", R"(\\SRV)", {R"(\\SRV)"}},
    };
    for (const auto& each : cases)
    {
        EXPECT_EQ(GetFileSystemPart(each.path), each.fileSystemPart) << each.path;
        EXPECT_EQ(SplitOffLastName(each.path, true).parent, each.parent) << each.path;
        EXPECT_EQ(SplitShellPath(each.path), each.components) << each.path;
    }
}

TEST(PathForms, KnowsARemovableDriveUnderTheNameOfAnotherMedium)
{
    // Case and the kind of slash do not matter. With the last argument true, another label will do
    // as long as the drive letter agrees, so Old (E:) passes and Old (F:) does not.
    EXPECT_TRUE(MeansDrive("e:\\", "E:\\", "Card (E:)", false));
    EXPECT_TRUE(MeansDrive("a/b (e:)", "E:\\", "A\\B (E:)", false));
    EXPECT_TRUE(MeansDrive("Old (E:)", "E:\\", "Card (E:)", true));
    EXPECT_FALSE(MeansDrive("Old (E:)", "E:\\", "Card (E:)", false));
    EXPECT_FALSE(MeansDrive("Old (F:)", "E:\\", "Card (E:)", true));
}

} // namespace
