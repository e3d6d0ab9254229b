/*
 * Exercises a store that keeps settings in an INI file and its own bookkeeping in the registry.
 * The fixture registers a temporary folder for the INI file and binds the store by reading a
 * description file. The tests then write through the store and look at the file or the keys
 * directly, or do the reverse. Settings per user go to the same file, under a number drawn from a
 * counter below the machine's key. The later tests cover access rights, links among keys, lists
 * and the deletion of whole trees.
 */
#include "foundation/store/KWRegistry.h"

#include "foundation/store/KWRegistryMFC.h"
#include "framework/ScopeGuard.h"
#include "support/AccessCheck.h"
#include "support/Files.h"
#include "support/ProductDescription.h"
#include "support/ScratchRegistry.h"

#include <gmock/gmock.h>

#include <aclapi.h>
#include <sddl.h>

#include <string>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace
{

const HKEY kMachine = HKEY_LOCAL_MACHINE;

class Store : public testing::Test
{
protected:
    // The folder has to be registered before anything is stored, or the INI file would be looked
    // for beside the program. Each test thus starts with a bound store and no INI file.
    Store()
    {
        m_product.RegisterIniFolder(m_folder.Path());
        EXPECT_EQ(m_store.ReadInfFile("KWGallery", nullptr), 0);
    }

    static CString Key(const char* subkey) { return CString(ProductDescription::kRegistryKey) + subkey; }
    // A section's name in the file is the prefix, "_#_" and the section given by the caller. This
    // reads section S under the default prefix, and gives "(none)" for an absent key.
    CString Stored(const char* key) const { return GetIniText(m_ini, "KWLumbra_#_S", key); }

    // Stands first, so that it is in place before the other members touch the registry and goes
    // only after them.
    const ScratchRegistry m_registry;
    const ProductDescription m_product;
    const TempFolder m_folder;
    const CString m_ini = m_folder.Path("Ambro.ini");
    KWRegistry m_store;
    BtString m_text;
};

TEST_F(Store, TheSecondArgumentChoosesPrefixOrFile)
{
    const CString own = m_folder.Path("KWDD.ini");
    // All three write the same section and key. A plain word as the second argument replaces the
    // prefix, while a path names another file and keeps the default prefix.
    EXPECT_EQ(m_store.WriteIniString("S", "K", "plain"), 0);
    EXPECT_EQ(KWRegistry("KWGallery", "Other").WriteIniString("S", "K", "prefixed"), 0);
    EXPECT_EQ(KWRegistry("KWGallery", own).WriteIniString("S", "K", "own"), 0);

    EXPECT_EQ(Stored("K"), "plain");
    EXPECT_EQ(GetIniText(m_ini, "Other_#_S", "K"), "prefixed");
    EXPECT_EQ(GetIniText(own, "KWLumbra_#_S", "K"), "own");
}

TEST_F(Store, WithoutARegisteredFolderTheFileStandsBesideTheProgram)
{
    const CString beside = BesideTestProgram("Ambro.ini");
    // This file lies outside the temporary folder, so nothing else would take it away.
    const ScopeGuard remove([&] { DeleteFileA(beside); });
    int registered = 0;
    m_store.HasIniFilePath(&registered);
    EXPECT_EQ(registered, 1);

    // No folder is registered under these names, so the store falls back to the program's folder.
    // "Id" becomes the prefix of the sections.
    ASSERT_EQ(m_store.Init("Branthe", "Other", "", "Id", nullptr), 0);
    m_store.HasIniFilePath(&registered);
    EXPECT_EQ(registered, 0);
    EXPECT_EQ(m_store.SetLong("S", "K", 4), 0);
    EXPECT_EQ(GetIniText(beside, "Id_#_S", "K"), "4");
}

TEST_F(Store, NamesItsFileAndFolderWhereTheyFit)
{
    char buffer[MAX_PATH];
    // The length and one more for the terminator just fit. One less is refused with -9 further
    // down.
    ASSERT_EQ(m_store.GetIniFilePath(buffer, m_ini.GetLength() + 1), 0);
    EXPECT_EQ(m_ini, buffer);
    ASSERT_EQ(m_store.GetIniFolder(buffer, sizeof buffer), 0);
    EXPECT_EQ(m_folder.Path(""), buffer);

    EXPECT_EQ(m_store.GetIniFilePath(buffer, m_ini.GetLength()), -9);
    EXPECT_EQ(KWRegistry().GetIniFolder(&m_text), -10);
}

TEST_F(Store, FindsTheDescriptionInTheCurrentFolderToo)
{
    // With the description moved away from the program, reading fails until the current folder is
    // the one that holds it.
    ASSERT_TRUE(MoveFileA(BesideTestProgram("Vimre.inf"), m_folder.Path("Vimre.inf")));
    EXPECT_EQ(KWRegistry().ReadInfFile("KWGallery", nullptr), -8);

    SetCurrentDirectoryA(m_folder.Path());
    EXPECT_EQ(KWRegistry().ReadInfFile("KWGallery", nullptr), 0);
    // The temporary folder can't be removed while it is the current one.
    SetCurrentDirectoryA(BesideTestProgram(""));
}

TEST_F(Store, SettingTheIniFolderMovesTheStoreUnlessItHasItsOwnFile)
{
    const TempFolder moved;
    // Given its own file, this store keeps writing there, although the call to move it also
    // returns 0.
    KWRegistry own("KWGallery", m_ini);
    ASSERT_EQ(m_store.SetIniFilePath(moved.Path()), 0);
    ASSERT_EQ(own.SetIniFilePath(moved.Path()), 0);
    EXPECT_EQ(m_store.SetLong("S", "K", 1), 0);
    EXPECT_EQ(own.SetLong("S", "K", 2), 0);

    EXPECT_EQ(GetIniText(moved.Path("Ambro.ini"), "KWLumbra_#_S", "K"), "1");
    EXPECT_EQ(Stored("K"), "2");
}

TEST_F(Store, ReportsMisuseByItsCodes)
{
    // Reading this description leaves the store unbound, so each call that needs a file or a key
    // answers -10.
    KWRegistry unbound("NoShortId", nullptr);
    EXPECT_EQ(unbound.ReadIniString("S", "K", &m_text), -10);
    EXPECT_EQ(unbound.SetUserLong("S", "K", 1), -10);
    EXPECT_EQ(unbound.SetIniFilePath("C:\\"), -10);
    EXPECT_EQ(unbound.ListAddString(kMachine, "Plugins", "Path", "x"), -10);
    EXPECT_EQ(unbound.Init(nullptr, nullptr, nullptr, "Id", nullptr), -6);

    // An empty name, a null buffer and an empty text for a user's setting all count as bad
    // arguments, -6.
    EXPECT_EQ(m_store.WriteIniString("", "K", "x"), -6);
    EXPECT_EQ(m_store.ReadIniStringBuf("S", "K", nullptr, 5), -6);
    EXPECT_EQ(m_store.SetUserString("S", "K", ""), -6);
    EXPECT_EQ(m_store.SetIniFilePath(""), -6);
    EXPECT_EQ(m_store.SetDouble("S", "K", 1e12), -11);
    EXPECT_EQ(KWRegistry("KWGallery", m_folder.Path("missing\\a.ini")).SetLong("S", "K", 1), -7);

    // The folder's 253 characters are accepted. Only with a backslash and the file's name do they
    // make 263, more than MAX_PATH, so it is the later write that fails.
    EXPECT_EQ(m_store.SetIniFilePath("C:\\" + CString('x', 250)), 0);
    EXPECT_EQ(m_store.SetLong("S", "K", 1), -9);
}

TEST_F(Store, HasATextForEachCode)
{
    m_store.GetErrorText(-13, &m_text);
    EXPECT_STREQ(m_text,
                 "KWRegistry - Warnung: Existierender Registry-Key wurde nicht \xFC"
                 "berschrieben");
    // Codes without a text of their own share a general one. INT_MIN has no positive counterpart
    // in an int, so it can't simply be negated to make an index.
    for (const int code : {0, -14, INT_MIN})
    {
        m_store.GetErrorText(code, &m_text);
        EXPECT_THAT(m_text.GetString(), testing::EndsWith("Fehlercode"));
    }
    char cut[6];
    // Six bytes hold five characters and the terminator, so the text is cut to fit.
    m_store.GetErrorTextBuf(-1, cut, sizeof cut);
    EXPECT_STREQ(cut, "KWReg");
}

TEST_F(Store, WritesAndParsesTheTypedForms)
{
    EXPECT_EQ(m_store.SetBool("S", "Bool", true), 0);
    EXPECT_EQ(m_store.SetDouble("S", "Double", 0.5), 0);
    EXPECT_EQ(m_store.SetLong("S", "Long", -12), 0);
    EXPECT_EQ(Stored("Bool") + Stored("Double") + Stored("Long"), "true0.500000-12");

    // A bool is matched by its beginning and by case: "falsehood" reads as false, "TRUE" is
    // refused. A number is read as far as it goes, so "12abc" gives 12 and "-0.5" gives 0 as a
    // long. 4294967295 wraps to -1 in 32 bits. Where no number starts, the default of 7 comes
    // back.
    const struct
    {
        const char* stored;
        int boolResult;
        long asLong;
        double asDouble;
    } cases[] = {{"TRUE", -11, 7, 7},
                 {"falsehood", 0, 7, 7},
                 {"12abc", -11, 12, 12},
                 {"-0.5", -11, 0, -0.5},
                 {"4294967295", -11, -1, 4294967295.0},
                 {"", -8, 7, 7}};
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.stored);
        EXPECT_EQ(m_store.WriteIniString("S", "K", each.stored), 0);
        bool flag = true;
        long number = 0;
        double fraction = 0;
        EXPECT_EQ(m_store.GetBool("S", "K", &flag), each.boolResult);
        // The flag starts as true and the only good case here is false, so it must be unchanged
        // wherever the call fails.
        EXPECT_EQ(flag, each.boolResult != 0);
        EXPECT_EQ(m_store.GetLongDef("S", "K", 7, &number), 0);
        EXPECT_EQ(number, each.asLong);
        m_store.GetDoubleDef("S", "K", 7, &fraction);
        EXPECT_EQ(fraction, each.asDouble);
    }
}

TEST_F(Store, EachReadTreatsItsDefaultInItsOwnWay)
{
    EXPECT_EQ(m_store.WriteIniString("S", "Path", "C:\\Data"), 0);
    char buffer[8];

    // The default is delivered, yet the result still says with -8 that nothing was stored.
    EXPECT_EQ(m_store.GetStringBufDef("S", "K", "1234567", buffer, sizeof buffer), -8);
    EXPECT_STREQ(buffer, "1234567");
    // The default needs 9 bytes with its terminator. It is cut to 7 characters, which -12 reports.
    EXPECT_EQ(m_store.GetUserStringBufDef("S", "K", "87654321", buffer, sizeof buffer), -12);
    EXPECT_STREQ(buffer, "8765432");
    // This form hands out the default as it is and returns -8. The forms below add the closing
    // backslash and return 0.
    EXPECT_EQ(m_store.GetPathBufDef("S", "K", "C:", buffer, sizeof buffer), -8);
    EXPECT_STREQ(buffer, "C:");
    EXPECT_EQ(m_store.GetUserPathBufDef("S", "K", "D:", buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "D:\\");
    EXPECT_EQ(m_store.GetPathDef("S", "K", "E:", &m_text), 0);
    EXPECT_STREQ(m_text, "E:\\");
    EXPECT_EQ(m_store.GetPath("S", "Path", &m_text), 0);
    EXPECT_STREQ(m_text, "C:\\Data\\");
    // With the added backslash the path has 8 characters and needs 9 bytes, one more than there
    // are.
    EXPECT_EQ(m_store.GetPathBuf("S", "Path", buffer, sizeof buffer), -9);
}

TEST_F(Store, TheBackupIsMadeOnceAndRestoresAMissingFile)
{
    long value = 0;
    // Reading from a store that has no file yet gives -14 and does not create one.
    EXPECT_EQ(m_store.GetLong("S", "K", &value), -14);
    EXPECT_FALSE(Exists(m_ini));

    EXPECT_EQ(m_store.SetLong("S", "K", 1), 0);
    // The first read that finds the file makes the backup, while the value is 1. The later read
    // leaves that backup as it is.
    m_store.GetLong("S", "K", &value);
    EXPECT_EQ(m_store.SetLong("S", "K", 2), 0);
    m_store.GetLong("S", "K", &value);
    EXPECT_EQ(value, 2);

    EXPECT_EQ(m_store.FlushIni(), 0);
    ASSERT_TRUE(DeleteFileA(m_ini));
    EXPECT_EQ(m_store.GetLong("S", "K", &value), 0);
    // The old 1 and not the 2 that was written last: the restored file is as old as its backup.
    EXPECT_EQ(value, 1);

    EXPECT_EQ(m_store.SetLong("S", "K", 3), 0);
    EXPECT_EQ(m_store.RefreshBackup(), 0);
    EXPECT_EQ(GetIniText(m_ini + ".bak", "KWLumbra_#_S", "K"), "3");

    // A folder under the file's name can't be read as a file, which gives -15.
    MakeFolders(m_folder.Path("folder.ini"));
    EXPECT_EQ(KWRegistry("KWGallery", m_folder.Path("folder.ini")).GetLong("S", "K", &value), -15);
}

TEST_F(Store, EachWindowsUserDrawsANumberOnFirstUse)
{
    EXPECT_EQ(m_store.SetUserDouble("S", "K", 0.5), 0);
    double value = 0;
    EXPECT_EQ(m_store.GetUserDouble("S", "K", &value), 0);
    EXPECT_EQ(value, 0.5);

    // With the number below the user's own key gone, the same user counts as a new one. The
    // counter below the machine's key remains, so the next number is 0002 and the first setting is
    // no longer found.
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software");
    EXPECT_EQ(m_store.ReadUserString("S", "K", &m_text), -8);
    EXPECT_EQ(m_store.SetUserBool("S", "K", false), 0);

    EXPECT_EQ(Stored("User0001_#_K"), "0.500000");
    EXPECT_EQ(Stored("User0002_#_K"), "false");
    EXPECT_EQ(GetRegistryText(kMachine, Key("\\LastUser"), nullptr), "0002");
}

TEST_F(Store, APerUserCallThatIsRefusedDrawsNoNumber)
{
    // Drawing a number leaves two traces, the machine's counter and the user's own key, and either
    // one counts.
    const auto drawn = [&]
    {
        return RegistryKeyExists(kMachine, Key("\\LastUser")) ||
               RegistryKeyExists(HKEY_CURRENT_USER, Key("\\User"));
    };
    char buffer[8];
    // Each of these calls has one bad argument. The check has to come before the number is drawn,
    // or a refused call would use one up.
    EXPECT_EQ(m_store.SetUserString("S", "K", nullptr), -6);
    EXPECT_EQ(m_store.SetUserLong("", "K", 1), -6);
    EXPECT_EQ(m_store.ReadUserString("S", "K", nullptr), -6);
    EXPECT_EQ(m_store.ReadUserStringBuf("S", "K", buffer, 0), -6);
    EXPECT_EQ(m_store.GetUserPathBuf("S", "K", nullptr, sizeof buffer), -6);
    EXPECT_FALSE(drawn());

    EXPECT_EQ(m_store.SetUserString("S", "K", "x"), 0);
    EXPECT_TRUE(drawn());
}

TEST_F(Store, UsersSetTheCounterOfUsersAndNothingElseBelowTheMachinesKey)
{
    // These three calls create the keys that are examined below: the folder's path, a list entry
    // and the counter.
    EXPECT_EQ(m_store.SetIniFilePath(m_folder.Path()), 0);
    EXPECT_EQ(m_store.ListAddString(kMachine, "Lists", "Entry", "x"), 0);
    EXPECT_EQ(m_store.SetUserLong("S", "K", 1), 0);
    EXPECT_THAT(FindOthersRightsOfKey(kMachine, Key("\\IniFilePath")), IsEmpty());
    EXPECT_THAT(FindOthersRightsOfKey(kMachine, Key("\\Lists\\Entry_0000")), IsEmpty());
    // BU is the short name for the built-in Users group. It may set values in the counter's key,
    // which drawing a number needs, but gets no right to create subkeys there.
    EXPECT_THAT(FindOthersRightsOfKey(kMachine, Key("\\LastUser")), ElementsAre(Pair("BU", KEY_SET_VALUE)));
}

TEST_F(Store, TakesBackTheKeysThatAnEarlierVersionOpenedToEveryone)
{
    // What earlier versions made: keys without an access list.
    for (const char* subkey : {"", "\\IniFilePath", "\\Lists", "\\Lists\\Entry_0000"})
    {
        UniqueKey key;
        ASSERT_EQ(
            RegCreateKeyExA(kMachine, Key(subkey), 0, nullptr, 0, WRITE_DAC, nullptr, key.Put(), nullptr),
            ERROR_SUCCESS);
        // A null access list grants everything to everyone, which the check below sees as WD with
        // GENERIC_ALL. An empty list would do the opposite and grant nothing.
        ASSERT_EQ(SetSecurityInfo(key.Get(), SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                  nullptr, nullptr),
                  ERROR_SUCCESS);
        ASSERT_THAT(FindOthersRightsOfKey(kMachine, Key(subkey)), ElementsAre(Pair("WD", GENERIC_ALL)));
    }

    EXPECT_EQ(m_store.ProtectProductKeys(), 0);
    for (const char* subkey : {"", "\\IniFilePath", "\\Lists", "\\Lists\\Entry_0000"})
        EXPECT_THAT(FindOthersRightsOfKey(kMachine, Key(subkey)), IsEmpty()) << subkey;
    // The counter's key is made here, before any user has drawn a number, and gets its narrow
    // right at once.
    EXPECT_THAT(FindOthersRightsOfKey(kMachine, Key("\\LastUser")), ElementsAre(Pair("BU", KEY_SET_VALUE)));
    // No one has been counted: the first user is still number 1, and a counter that is there stays.
    EXPECT_EQ(m_store.SetUserLong("S", "K", 1), 0);
    EXPECT_EQ(GetRegistryText(kMachine, Key("\\LastUser"), nullptr), "0001");
    EXPECT_EQ(m_store.ProtectProductKeys(), 0);
    EXPECT_EQ(GetRegistryText(kMachine, Key("\\LastUser"), nullptr), "0001");
}

// A key that every user could write may hold a registry link: to a key elsewhere, or back up the tree.
// Its target is no key of the product's, and a walk that followed it could go on for ever.
TEST_F(Store, LeavesALinkAmongItsKeysAndTheKeyItLeadsTo)
{
    // Creates the key if need be and gives it a null access list, so that a later change of its
    // rights shows.
    const auto openToEveryone = [](const CString& path)
    {
        UniqueKey key;
        ASSERT_EQ(RegCreateKeyExA(kMachine, path, 0, nullptr, 0, WRITE_DAC, nullptr, key.Put(), nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(SetSecurityInfo(key.Get(), SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                  nullptr, nullptr),
                  ERROR_SUCCESS);
    };
    // The stand-in for the machine's keys, as the system names it.
    const auto systemName = [](const CString& path)
    {
        UniqueHandle token;
        EXPECT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put()));
        // The SID is stored in the same buffer behind the structure that points to it, so the
        // buffer is larger than TOKEN_USER and aligned for it.
        alignas(TOKEN_USER) BYTE user[256];
        DWORD size = 0;
        EXPECT_TRUE(GetTokenInformation(token.Get(), TokenUser, user, sizeof user, &size));
        char* sid = nullptr;
        EXPECT_TRUE(ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(user)->User.Sid, &sid));
        const CString name = Formatted("\\Registry\\User\\%s\\Software\\KestwynTests\\%lu\\Machine\\%s", sid,
                                       GetCurrentProcessId(), path.GetString());
        LocalFree(sid);
        return name;
    };
    const auto makeLink = [&](const CString& link, const CString& target)
    {
        UniqueKey key;
        ASSERT_EQ(RegCreateKeyExA(kMachine, link, 0, nullptr, REG_OPTION_CREATE_LINK, KEY_ALL_ACCESS, nullptr,
                                  key.Put(), nullptr),
                  ERROR_SUCCESS);
        const CString name = systemName(target);
        std::wstring wide(name.GetLength(), L'\0');
        MultiByteToWideChar(CP_ACP, 0, name, name.GetLength(), wide.data(), static_cast<int>(wide.size()));
        // The target is stored without a terminator, and its size is given in bytes.
        ASSERT_EQ(RegSetValueExW(key.Get(), L"SymbolicLinkValue", 0, REG_LINK,
                                 reinterpret_cast<const BYTE*>(wide.data()),
                                 static_cast<DWORD>(wide.size() * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    };
    // A walk through the scratch keys that followed the loop would never end: the links go first.
    const ScopeGuard removeLinks(
        [&]
        {
            using DeleteKeyFunction = LONG(WINAPI*)(HANDLE);
            const auto deleteKey = reinterpret_cast<DeleteKeyFunction>(
                reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtDeleteKey")));
            for (const char* link : {"\\Out", "\\Loop", "\\LastUser"})
            {
                UniqueKey key;
                // REG_OPTION_OPEN_LINK opens the link itself. Without it the handle would be that
                // of the target, and the target would be deleted.
                ASSERT_EQ(RegOpenKeyExA(kMachine, Key(link), REG_OPTION_OPEN_LINK, DELETE, key.Put()),
                          ERROR_SUCCESS);
                EXPECT_EQ(deleteKey(key.Get()), 0) << link;
            }
        });
    const CString elsewhere = "Software\\Elsewhere";
    // Done before the links exist, so that the product's key and the target both start open to
    // everyone.
    openToEveryone(Key(""));
    openToEveryone(elsewhere);
    makeLink(Key("\\Out"), elsewhere);
    makeLink(Key("\\Loop"), Key(""));
    // Nor does the counter of users, whose key users may set, lead anywhere.
    makeLink(Key("\\LastUser"), elsewhere);
    // The link leads there.
    SetRegistryText(kMachine, elsewhere, "Mark", "x");
    // Proves that the link works. Otherwise the checks below could pass with nothing to follow.
    ASSERT_EQ(GetRegistryText(kMachine, Key("\\Out"), "Mark"), "x");

    // The counter's place is taken by a link, so the call reports failure. It still closes the
    // product's own key, and the target keeps its rights.
    EXPECT_NE(m_store.ProtectProductKeys(), 0);
    EXPECT_THAT(FindOthersRightsOfKey(kMachine, Key("")), IsEmpty());
    EXPECT_THAT(FindOthersRightsOfKey(kMachine, elsewhere), ElementsAre(Pair("WD", GENERIC_ALL)));
    // The target's default value is still empty, so no counter was written through the link.
    EXPECT_EQ(GetRegistryText(kMachine, elsewhere, nullptr), "");
}

TEST_F(Store, RegistryTextsAreKeptOnRequestAndNeverOverrunABuffer)
{
    char buffer[] = "#####";
    EXPECT_EQ(m_store.RegGetStringBuf(kMachine, "A", buffer, 4), -3);
    EXPECT_EQ(m_store.RegSetString(kMachine, "A", "four", true), 0);
    // The last argument asks to keep an existing text, which -13 reports.
    EXPECT_EQ(m_store.RegSetString(kMachine, "A", "other", true), -13);
    // "four" needs 5 bytes. With 4 the call fails and leaves the buffer untouched.
    EXPECT_EQ(m_store.RegGetStringBuf(kMachine, "A", buffer, 4), -1);
    EXPECT_STREQ(buffer, "#####");

    // With a character behind it, the system does not add the missing terminator.
    UniqueKey key;
    RegOpenKeyA(kMachine, Key("\\A"), key.Put());
    // Eight bytes are the four letters of "bare" without a terminator, so the reader has to add
    // one itself. The result then just fits the 5 bytes given to it.
    RegSetValueExW(key.Get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(L"bareX"), 8);
    EXPECT_EQ(m_store.RegGetStringBuf(kMachine, "A", buffer, 5), 0);
    EXPECT_STREQ(buffer, "bare");
}

TEST_F(Store, AListHasNoDuplicatesOrGapsAndLeavesNothingBehind)
{
    const CString longEntry('x', 600);
    // The second "a" is already there, so it adds nothing but still returns 0. "A" is an entry of
    // its own, because case counts.
    for (const char* entry : {"a", longEntry.GetString(), "A", "a"})
        EXPECT_EQ(m_store.ListAddString(kMachine, "Plugins", "Path", entry), 0);
    EXPECT_EQ(m_store.ListRemoveString(kMachine, "Plugins", "Path", "absent"), 0);
    EXPECT_EQ(m_store.ListRemoveString(kMachine, "Plugins", "Path", "a"), 0);

    // With "a" gone from place 0 the others move down, so index 2 is now past the end and gives
    // -3.
    EXPECT_EQ(GetRegistryText(kMachine, Key("\\Plugins\\Path_0000"), nullptr), longEntry);
    EXPECT_EQ(GetRegistryText(kMachine, Key("\\Plugins\\Path_0001"), nullptr), "A");
    EXPECT_EQ(m_store.ListGetString(kMachine, "Plugins", "Path", 2, &m_text), -3);

    EXPECT_EQ(m_store.ListRemoveString(kMachine, "Plugins", "Path", "A"), 0);
    EXPECT_EQ(m_store.ListRemoveString(kMachine, "Plugins", "Path", longEntry), 0);
    // Removing the last entry removes the list's key too, but nothing beside it.
    EXPECT_FALSE(RegistryKeyExists(kMachine, Key("\\Plugins")));
    EXPECT_TRUE(RegistryKeyExists(kMachine, Key("\\IniFilePath")));
}

TEST_F(Store, DeletesTheProductsKeysOfMachineAndUsersAndTheEmptiedParents)
{
    const CString ofDefaultUser = ".Default\\" + Key("");
    SetRegistryText(HKEY_USERS, ofDefaultUser + "\\User", nullptr, "0001");
    // A value of its own keeps this parent from being deleted, while the emptied key between it
    // and the product's goes.
    SetRegistryText(kMachine, "Software\\Branthe", "Licence", "kept");

    EXPECT_EQ(m_store.DeleteProductKeys(), 0);
    EXPECT_FALSE(RegistryKeyExists(HKEY_USERS, ofDefaultUser));
    EXPECT_FALSE(RegistryKeyExists(kMachine, "Software\\Branthe\\Kestwyn Gallery"));
    EXPECT_EQ(GetRegistryText(kMachine, "Software\\Branthe", "Licence"), "kept");
}

TEST_F(Store, AnEmptyNameDeletesNothing)
{
    // With empty names no product key can be told apart from its surroundings, so deleting has to
    // do nothing and still return 0.
    ASSERT_EQ(m_store.Init("", "", "", "Id", nullptr), 0);
    EXPECT_EQ(m_store.DeleteProductKeys(), 0);
    // Neither an empty name, a lone backslash nor null may be taken for the root, whose whole tree
    // would go.
    for (const char* name : {"", "\\", static_cast<const char*>(nullptr)})
        DeleteKeyAndAllSubkeys(kMachine, name);
    EXPECT_TRUE(RegistryKeyExists(kMachine, Key("\\IniFilePath")));
}

TEST_F(Store, DeletingATreeSparesTheWayToAKeyNamedDd)
{
    for (const char* key : {"A\\B\\dd", "A\\B\\C", "A\\Z\\DD", "X\\Y\\Z"})
        SetRegistryText(kMachine, key, "Name", "value");
    // Keeps A\B\dd and so also A and A\B, but removes A\B\C beside it. The name is compared by
    // case: A\Z\DD goes, and Z with it.
    DeleteKeyAndAllSubkeys(kMachine, "A");
    DeleteKeyAndAllSubkeys(kMachine, "X");

    EXPECT_TRUE(RegistryKeyExists(kMachine, "A\\B\\dd"));
    for (const char* key : {"A\\B\\C", "A\\Z", "X"})
        EXPECT_FALSE(RegistryKeyExists(kMachine, key)) << key;
}

TEST_F(Store, TheCStringTableCutsTextsAndLeavesItsOutputOnFailure)
{
    KWRegistryMFC store("KWGallery");
    CString text;
    EXPECT_EQ(store.WriteIniString("S", "K", CString('x', 600)), 0);
    store.ReadIniString("S", "K", &text);
    // The overload for BtString returns all 600 characters, while the one for CString stops at
    // 511.
    store.ReadIniString("S", "K", &m_text);
    EXPECT_EQ(text.GetLength(), 511);
    EXPECT_EQ(m_text.GetLength(), 600);

    EXPECT_EQ(store.DeleteIniKey("S", "K"), 0);
    EXPECT_EQ(Stored("K"), "(none)");
    text = "preset";
    // Unlike the base class, these two leave the output alone when nothing is stored, although a
    // default is given. The per-user form below does use the default, adds a backslash and returns
    // 0.
    EXPECT_EQ(store.GetStringDef("S", "K", "default", &text), -8);
    EXPECT_EQ(store.GetPathDef("S", "K", "default", &text), -8);
    EXPECT_EQ(text, "preset");
    EXPECT_EQ(store.GetUserPathDef("S", "K", "default", &text), 0);
    EXPECT_EQ(text, "default\\");
}

} // namespace
