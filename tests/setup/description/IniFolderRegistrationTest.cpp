#include "setup/description/IniFolderRegistration.h"

#include "setup/description/SetupContext.h"
#include "setup/pages/folders/FolderProposal.h"
#include "support/ScratchRegistry.h"
#include "support/library/ScratchDescription.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

constexpr const char* kIniFolderKey = "Software\\Branthe\\Test Product\\1.0\\IniFilePath";

CString RegisteredFolder()
{
    return GetRegistryText(HKEY_LOCAL_MACHINE, kIniFolderKey, nullptr);
}

// A first installation that is taken back forgets its folder, unless another program has registered
// one since: then that program's stays.
TEST(IniFolder, AFirstInstallationTakesBackOnlyItsOwnRegistration)
{
    const ScratchDescription setup;
    const CString mine = setup.Path("Mine\\");
    const CString theirs = setup.Path("Theirs\\");
    const struct
    {
        const char* way;
        std::function<void()> takeBack;
    } kWays[] = {
        {"withdrawn", [] { WithdrawIniFolder(); }},
        {"abandoned", [] { AbandonIniFolder(); }},
    };
    for (const auto& [way, takeBack] : kWays)
    {
        for (const bool registeredSince : {false, true})
        {
            SCOPED_TRACE(testing::Message() << way << (registeredSince ? ", registered since" : ""));
            static_cast<void>(g_ProductStore.RemoveIniFilePath()); // There may be none to remove.
            ASSERT_TRUE(RegisterIniFolder(mine));
            ASSERT_EQ(RegisteredFolder(), mine);
            if (registeredSince)
                SetRegistryText(HKEY_LOCAL_MACHINE, kIniFolderKey, nullptr, theirs);

            takeBack();
            EXPECT_EQ(RegisteredFolder(), registeredSince ? theirs : "");
        }
    }
}

// A registration of the last setup in the same process is not this one's to take back, and this one
// may propose an earlier installation's folders again.
TEST(IniFolder, AResetForgetsTheLastSetupsRegistration)
{
    const ScratchDescription setup;
    const CString last = setup.Path("Last\\");
    ASSERT_TRUE(RegisterIniFolder(last));
    g_MayAskPreviousFolders = false;

    ResetSetupContext();
    EXPECT_TRUE(g_MayAskPreviousFolders);
    g_ProductStore.Init("Branthe", "Test Product", "1.0", "KWGallery", nullptr);
    AbandonIniFolder();
    WithdrawIniFolder();
    EXPECT_EQ(RegisteredFolder(), last);
}

} // namespace
