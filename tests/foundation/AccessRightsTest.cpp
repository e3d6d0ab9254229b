#include "foundation/AccessRights.h"

#include "support/AccessCheck.h"
#include "support/Files.h"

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

TEST(AccessRights, CountsAsTheAdministratorsOnlyWhatNoOtherMayChange)
{
    struct Case
    {
        const char* descriptor;
        DWORD rights;
        bool letsOthers;
    };
    const std::string program = std::string(rights::kAdministratorsOwner) + rights::kProgramFolder;
    const std::string settings = std::string(rights::kAdministratorsOwner) + rights::kSharedFile;
    const std::string data = std::string(rights::kAdministratorsOwner) + rights::kSharedFolder;
    const Case cases[] = {
        {program.c_str(), rights::kChange, false},
        {program.c_str(), rights::kTakeAway, false},
        {settings.c_str(), rights::kChange, true},    // users write its bytes
        {settings.c_str(), rights::kTakeAway, false}, // but may not rename it
        {data.c_str(), rights::kTakeAway, true},
        {"O:BAD:(A;;0x1200a9;;;WD)(A;;FA;;;SY)", rights::kChange, false},
        {"O:BAD:(A;;GA;;;AU)", rights::kChange, true}, // generic rights count as what they map to
        {"O:BAD:(A;;GW;;;BU)", rights::kChange, true},
        {"O:BAD:(A;;0x40;;;BU)", rights::kTakeAway, true}, // the children may be renamed away
        {"O:BAD:(A;;SD;;;BU)", rights::kTakeAway, true},
        {"O:BAD:(A;;WD;;;BU)", rights::kTakeAway, true},                 // may give itself the rest
        {"O:S-1-5-21-1-2-3-1001D:P(A;;FA;;;BA)", rights::kChange, true}, // its owner may change its list
        {"D:P(A;;FA;;;BA)", rights::kChange, true},                      // no owner that can be told
        {"O:BA", rights::kChange, true}, // no list lets everyone do everything
        // A drive's root: users make folders in it, and what they make is theirs, not what is there.
        {"O:SYD:(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;;0x4;;;AU)(A;OICIIO;SDGXGWGR;;;AU)(A;OICI;0x1200a9;;;BU)",
         rights::kTakeAway, false},
        {"O:SYD:(A;;0x4;;;AU)", rights::kChange, true},
        {"O:BAD:(D;;FA;;;BU)(A;;FA;;;BU)", rights::kChange, true}, // a denial is not counted on
    };
    for (const Case& test : cases)
    {
        const LocalPtr<void> descriptor = MakeSecurityDescriptor(test.descriptor);
        ASSERT_TRUE(descriptor) << test.descriptor;
        EXPECT_EQ(LetsOthers(descriptor.Get(), test.rights), test.letsOthers) << test.descriptor;
    }
}

TEST(AccessRights, AFolderIsTheAdministratorsWhenItsOwnAndThoseAboveItAre)
{
    // Under Wine everything reads back as this user's, which counts as an administrator's.
    const TempFolder folder;
    MakeFolders(folder.Path("Program\\"));
    WriteWholeFile(folder.Path("Program\\KW.exe"), "program");
    EXPECT_TRUE(IsAdministratorsAlone(folder.Path("Program\\")));
    EXPECT_TRUE(IsAdministratorsAlone(folder.Path("Program\\KW.exe")));
    EXPECT_FALSE(IsAdministratorsAlone(folder.Path("Program\\Missing.exe"))) << "Its rights cannot be read.";
}

} // namespace
