#include "setup/description/IniFolderRegistration.h"

#include "foundation/store/RegistryKeys.h"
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

// A first installation that is given up takes back the product's keys that it made for the machine
// and for the user, such as the users' counter and the user's number; what was there before stays, and
// so do the keys of other users.
TEST(IniFolder, AGivenUpInstallationTakesBackOnlyTheProductKeysThatItMade)
{
    constexpr const char* kProductKey = "Software\\Branthe\\Test Product\\1.0";
    const ScratchDescription setup;
    const CString counter = CString(kProductKey) + "\\LastUser";
    const CString number = CString(kProductKey) + "\\User";
    const CString otherUser = CString(".Default\\") + kProductKey;
    for (const bool hadKeys : {false, true})
    {
        SCOPED_TRACE(hadKeys ? "keys there before" : "no keys before");
        for (const HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER})
        {
            DeleteKeyAndAllSubkeys(root, kProductKey);
            if (hadKeys)
                SetRegistryText(root, kProductKey, "Mark", "before");
        }
        SetRegistryText(HKEY_USERS, otherUser, "Mark", "theirs");
        NoteProductKeys();
        SetRegistryText(HKEY_LOCAL_MACHINE, counter, nullptr, "0001");
        SetRegistryText(HKEY_CURRENT_USER, number, nullptr, "0001");

        AbandonIniFolder();
        EXPECT_EQ(RegistryKeyExists(HKEY_LOCAL_MACHINE, counter), hadKeys);
        EXPECT_EQ(RegistryKeyExists(HKEY_CURRENT_USER, number), hadKeys);
        EXPECT_EQ(GetRegistryText(HKEY_USERS, otherUser, "Mark"), "theirs");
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
