#include "foundation/AccessRights.h"

#include "support/AccessCheck.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace
{

constexpr DWORD kReadAndRun = FILE_GENERIC_READ | FILE_GENERIC_EXECUTE;

// What the setup asks for; the system below Wine keeps none of it for files, so it is read as asked.
std::map<std::string, DWORD> OthersRights(const char* text, bool isKey = false)
{
    const LocalPtr<void> descriptor = MakeSecurityDescriptor(text);
    EXPECT_TRUE(descriptor) << text;
    return descriptor ? FindOthersRights(descriptor.Get(), isKey ? KEY_READ : kReadAndRun,
                                         isKey ? kKeyRights : kFileRights)
                      : std::map<std::string, DWORD>{};
}

TEST(AccessRights, OnlyAdministratorsChangeWhatTheyRun)
{
    for (const char* text : {rights::kProgramFolder, rights::kProgramFile})
    {
        EXPECT_THAT(OthersRights(text), IsEmpty()) << text;
        EXPECT_TRUE(IsProtected(MakeSecurityDescriptor(text).Get())) << text;
        EXPECT_THAT(DescribeSecurityDescriptor(MakeSecurityDescriptor(text).Get()).GetString(),
                    testing::HasSubstr("(A;" + std::string(text == rights::kProgramFolder ? "OICI" : "") +
                                       ";0x1200a9;;;BU)"))
            << "Users read and run it.";
    }
    EXPECT_THAT(OthersRights(rights::kProductKey, true), IsEmpty());
}

TEST(AccessRights, GrantsAreTheNarrowestThatKeepTheProgramsWorking)
{
    // Users write the settings' bytes, but may neither delete them nor change who may.
    EXPECT_THAT(
        OthersRights(rights::kSharedFile),
        ElementsAre(Pair("BU", FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_WRITE_EA | FILE_WRITE_ATTRIBUTES)));
    EXPECT_THAT(OthersRights(rights::kUserCounterKey, true), ElementsAre(Pair("BU", KEY_SET_VALUE)));
    EXPECT_THAT(OthersRights(rights::kSharedFolder),
                ElementsAre(Pair("WD", (STANDARD_RIGHTS_ALL | SPECIFIC_RIGHTS_ALL) & ~kReadAndRun)));
}

TEST(AccessRights, AKeyKeepsWhatItIsGiven)
{
    constexpr const char* kKey = "Software\\Kestwyn Test Rights";
    UniqueKey key;
    ASSERT_EQ(
        RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.Put(), nullptr),
        ERROR_SUCCESS);
    EXPECT_EQ(GiveKeyRights(HKEY_CURRENT_USER, kKey, rights::kUserCounterKey, true), ERROR_SUCCESS);
    EXPECT_THAT(FindOthersRightsOfKey(HKEY_CURRENT_USER, kKey), ElementsAre(Pair("BU", KEY_SET_VALUE)));
    EXPECT_EQ(GiveKeyRights(HKEY_CURRENT_USER, "Software\\Kestwyn Test Missing", rights::kProductKey, true),
              static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    RegDeleteKeyA(HKEY_CURRENT_USER, kKey);
}

} // namespace
