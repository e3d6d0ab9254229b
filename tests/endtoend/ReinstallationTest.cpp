// The setup on a computer that has the product already.

#include "SampleSetup.h"

#include "framework/Handle.h"
#include "support/AccessCheck.h"

#include <aclapi.h>

#include <functional>
#include <utility>
#include <vector>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace
{

// The root of the walk below; its LastUser subkey is the one key where users keep a right.
constexpr const char* kProductKey = "Software\\Branthe\\Kestwyn Gallery\\3.0";

// The product's key and every key below it.
std::vector<CString> ListProductKeys()
{
    std::vector<CString> keys;
    // The lambda calls itself, so it needs a named std::function that it can capture by reference.
    const std::function<void(const CString&)> add = [&](const CString& path)
    {
        // Listed before it is opened, so a parent precedes its subkeys and the root is in the
        // result even when it does not exist.
        keys.push_back(path);
        UniqueKey key;
        RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_ENUMERATE_SUB_KEYS, key.Put());
        char name[MAX_PATH];
        // RegEnumKeyExA replaces size with the length of the name it found, so size is set back
        // for every index; otherwise a longer name after a short one would not fit and would end
        // the loop.
        for (DWORD index = 0, size = sizeof name;
             key && RegEnumKeyExA(key.Get(), index, name, &size, nullptr, nullptr, nullptr, nullptr) ==
                        ERROR_SUCCESS;
             ++index, size = sizeof name)
            add(path + '\\' + name);
    };
    add(kProductKey);
    return keys;
}

// The setup's log, as it is appended to the product's logs.
std::string ReadSetupLog(const CString& logFolder)
{
    WIN32_FIND_DATAA found;
    // The folder must end with a backslash, since the pattern is simply appended. The first match
    // is read, and no match gives an empty text.
    const UniqueFind search(FindFirstFileA(logFolder + "KWSE*.log", &found));
    return search ? ReadWholeFile(logFolder + found.cFileName) : "";
}

class Reinstallation : public SampleSetup
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so each test can rely on a
        // complete first installation.
        ASSERT_TRUE(InstallWithDefaults(kFromArchive));
        WriteWholeFile(m_data + "Galleries\\Starter\\Mine.jpg", "the user's picture");
        // ExpectInstalled compares the folder with exactly this set, so the picture has to survive
        // whatever the test does.
        m_pictures.insert("Mine.jpg");
    }

    // Stops on the contents page, where the new folder is confirmed but nothing has been told to
    // copy yet. Its assertions leave only this method, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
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
    // The changed text also goes into m_files, so ExpectInstalled fails if the setup puts its own
    // captions back. The damaged program is not entered there and must be repaired.
    WriteWholeFile(m_program + "Captions.ini", m_files["Captions.ini"] = "the user's captions");
    WritePrivateProfileStringA("KWGallery_#_Viewer", "Owner", "Someone else", m_program + "Ambro.ini");
    // Sharing only reading means that the setup can neither write nor delete the program until the
    // handle is closed.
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
    // The missing library shows that the setup has not gone on to it past the locked file.
    EXPECT_FALSE(Exists(m_program + "KWImage.dll"));
    lock.Reset();
    ASSERT_TRUE(Answer(inUse, kFirst));
    ASSERT_TRUE(Finish());

    ExpectInstalled();
    EXPECT_EQ(ReadSetting("Viewer", "Owner"), "Someone else");
    // Installing again into the same data folder leaves this value at 1.
    EXPECT_EQ(ReadSetting("Datapaths", "Path#"), "1");
}

// Wine keeps what a program sets of the rights of keys, not of files.
TEST_F(Reinstallation, AnInstallationOfTheOldRightsIsGivenToTheAdministratorsBeforeItIsRead)
{
    // What earlier versions made: keys without an access list, which every user may change.
    for (const CString& path : ListProductKeys())
    {
        UniqueKey key;
        // WRITE_DAC is all the access that replacing the list needs.
        ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, WRITE_DAC, key.Put()), ERROR_SUCCESS);
        // A null list with DACL_SECURITY_INFORMATION removes the protection altogether: everyone
        // gets full access, unlike with an empty list, which grants nothing.
        ASSERT_EQ(SetSecurityInfo(key.Get(), SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                  nullptr, nullptr),
                  ERROR_SUCCESS);
    }
    // Without this key the setup has to make it anew, so the check below covers the rights it
    // gives on creation.
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, CString(kProductKey) + "\\LastUser");

    ASSERT_TRUE(StartAndReachFolders(kFromArchive));
    ASSERT_TRUE(Leave("Drives"));
    ASSERT_TRUE(Answer(kSameVersionQuestion, kSecond));
    ASSERT_TRUE(Leave("Selector2Page"));
    ASSERT_TRUE(Finish());

    ExpectInstalled();
    // Listed again, because the setup may have added keys since the first walk.
    const std::vector<CString> keys = ListProductKeys();
    // The root is listed in any case, so only a second key proves that the walk found something to
    // check.
    EXPECT_GT(keys.size(), 1u);
    for (const CString& path : keys)
    {
        // The backslash and the 8 letters of the name make 9 characters, so a key that merely ends
        // in LastUser does not match.
        if (path.Right(9) == "\\LastUser")
            EXPECT_THAT(FindOthersRightsOfKey(HKEY_LOCAL_MACHINE, path),
                        ElementsAre(Pair("BU", KEY_SET_VALUE)));
        else
            EXPECT_THAT(FindOthersRightsOfKey(HKEY_LOCAL_MACHINE, path), IsEmpty()) << path.View();
    }
    // Before the folders page goes on, so before the version is read and asked about.
    const std::string log = ReadSetupLog(m_data + "Log\\");
    const std::size_t given =
        log.find((m_program + " and all in it are given to the administrators").GetString());
    ASSERT_NE(given, std::string::npos);
    // The search starts at the earlier message, so finding the second one proves their order.
    EXPECT_NE(log.find("--> Program Path", given), std::string::npos);
}

// Goes through the change of folder twice. The new folder is registered as soon as the contents
// page shows, so Cancel has to put the earlier one back, which ExpectInstalled checks through the
// unchanged m_program.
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
    // From here on the expectations and the clean-up in the destructor look at the new folder; the
    // earlier one is kept just to show that it is gone.
    const CString earlier = std::exchange(m_program, other);
    ExpectInstalled();
    EXPECT_FALSE(Exists(earlier)) << testing::PrintToString(ReadFileTree(earlier));
}

} // namespace
