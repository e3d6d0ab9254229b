/*
 * Follows stored values through loading and saving: defaults, ranges, fallbacks for locations, and
 * what happens when storage cannot be used. Most tests write keys to the ini files, load them with
 * InitTheSettings, call Save and compare the files with what they expect. The last two tests need
 * no installation and check the log lines of failed writes and the defaults taken from screen and
 * language.
 */
#include "settings/StoredValues.h"

#include "InstalledProduct.h"
#include "foundation/ExceptionLog.h"
#include "image/PhotoCD.h"
#include "settings/MachineDefaults.h"
#include "settings/SettingsStore.h"
#include "support/Wait.h"
#include "support/library/CapturedLog.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace
{

using StoredValues = InstalledProduct;

TEST_F(StoredValues, AnEmptyStoreLoadsAndSavesTheDefaults)
{
    ASSERT_TRUE(Settings::IsLoaded());
    EXPECT_EQ(ILKodakGetPhotoCDMaxResolution(), 6);
    EXPECT_STREQ(Settings::GetSrcPath(), "\\");
    EXPECT_EQ(Settings::GetLogLevel(), 6);
    EXPECT_EQ(Settings::GetIAZoom(), 100);
    EXPECT_EQ(LockedSettings()->IABkgroundInactive, 0xFFEBEBEB);

    Save();
    // The default depends on the width of this machine's screen, so the expected text is worked
    // out in the same way.
    const CString megapixels = Formatted("%f", DefaultProxyMegapixels(GetSystemMetrics(SM_CXSCREEN)));
    ExpectPreferences({{"ImageBankProxyMegapixels", megapixels},
                       {"ImageBankProxyQuality", "75"},
                       {"ImageBankMaxPrevTagsLightbox", "400"},
                       {"ImageBankSpacingTagsY", "30"},
                       {"StandardDesignsetID", "-1"},
                       {"WindowMaximized", "true"},
                       {"GenerateHtml3", "0"},
                       {"FontName", "Arial"},
                       {"FontSize", "10"},
                       {"NeverShowAgain74", "false"},
                       {"TextFilterDefaultValue", "\xA9 %%COPYRIGHT%%"}});
    // Not every value is written by Save: NeverShowAgain74 is there but NeverShowAgain0 is not.
    // The shortcut count belongs to the global file.
    ExpectPreferences({{"NeverShowAgain0", "(none)"},
                       {"IAZoom", "(none)"},
                       {"TextFilterDefaultReadOnly", "(none)"},
                       {"ShortCut#", "(none)"}});
    ExpectStored(m_globalIni, "Preferences",
                 {{"ShortCut#", "0"}, {"CdRecorderTest", "0"}, {"LogLevel", "(none)"}});
    ExpectStored(m_globalIni, "Locations", {{"Base", ""}, {"Src", "(none)"}});
    ExpectStored(m_dataIni, "Locations",
                 {{"DataRoot", m_data},
                  {"Cache", m_data + "Cache\\"},
                  {"ICCProfiles", m_data + "ICC\\"},
                  {"Web", m_data + "Web\\"},
                  {"DB3", m_data + "Galleries\\KestwynV3.mdb"},
                  {"ImagesSTG", "images.stg"}});
}

// Catches a row that is bound to its neighbour's field, whichever row it is.
TEST_F(StoredValues, EveryKeyHasAFieldOfItsOwn)
{
    constexpr const char* kSection = "KWLumbra_#_Preferences";
    Save();
    std::string keys(0x4000, '\0');
    // With a null key, Windows returns the names of all keys in the section, each ended by a zero,
    // with an empty name after the last. The loop below stops at that empty name.
    GetPrivateProfileStringA(kSection, nullptr, "", keys.data(), keys.size(), m_dataIni);

    // Each key gets a number of its own; a boolean gets one bit of that number in each round.
    for (int bit = 0; bit < 8; ++bit)
    {
        std::vector<std::pair<CString, CString>> changed;
        int number = 0;
        for (const char* key = keys.c_str(); *key; key += std::strlen(key) + 1)
        {
            const CString old = GetIniText(m_dataIni, kSection, key);
            const bool flag = (++number >> bit) & 1;
            const CString name = key;
            // Booleans are recognised by their saved text. The four names that follow are saved as
            // 0 or 1 and need the same treatment.
            if (old == "true" || old == "false")
                changed.emplace_back(key, flag ? "true" : "false");
            else if (name == "GenerateHtml3" || name == "FontBold" || name == "FontItalic" ||
                     name == "FontUnderline")
                changed.emplace_back(key, flag ? "1" : "0");
            else if (name.Find("Megapixels") < 0 && name != "ImageBankMaxPrevWidth")
                changed.emplace_back(key, Formatted("%d", number));
        }
        // Without this check the test would pass with nothing compared if the list of keys came
        // back empty.
        ASSERT_GT(changed.size(), 150u);
        for (const auto& [key, value] : changed)
            WritePrivateProfileStringA(kSection, key, value, m_dataIni);
        // The preview height is raised to at least the width, so the width is left out of the
        // numbering and set to 0, where it cannot alter the number given to the height.
        LoadPreferences({{"ImageBankMaxPrevWidth", "0"}});

        // The whole section is deleted, so whatever is found afterwards was written by Save from
        // the record.
        WritePrivateProfileStringA(kSection, nullptr, nullptr, m_dataIni);
        Save();
        for (const auto& [key, value] : changed)
            ASSERT_EQ(GetIniText(m_dataIni, kSection, key), value) << key.GetString();
    }
}

TEST_F(StoredValues, ValuesAreBroughtIntoRange)
{
    // Some values are limited, some replaced and some depend on another. Quality 150 becomes 100,
    // but font size 289 falls back to 10 instead of the limit 288. A height of 300 rises to the
    // width of 500. FontBold 256 counts as on although its low byte is 0, and character set -1
    // becomes 255. "FALSE" in capitals is not recognised, so the value is true. The tooltip text
    // is cut from 34 to 31 characters.
    const struct
    {
        const char* key;
        const char* stored;
        const char* saved;
    } cases[] = {
        {"ImageJPEGQuality", "150", "100"},
        {"TextJPEGQuality", "-5", "0"},
        {"RecentItems", "150", "100"},
        {"MaxFolderSizeOnInsert", "400", "400"},
        {"MaxFolderSizeOnInsertHWM", "315", "400"},
        {"ImageBankMaxPrevWidth", "500", "500"},
        {"ImageBankMaxPrevHeight", "300", "500"},
        {"ImageBankProxyMegapixels", "0.05", "0.100000"},
        {"GenerateHtml3", "7", "1"},
        {"FontBold", "256", "1"},
        {"FontCharSet", "-1", "255"},
        {"FontSize", "289", "10"},
        {"CaseSensitive", "FALSE", "true"},
        {"BorderScreenSize", "wide", "780"},
        {"IBTooltipVar", "1234567890123456789012345678901234", "1234567890123456789012345678901"},
    };
    // All keys are stored before the one load, because some of them limit each other.
    for (const auto& each : cases)
        Store(m_dataIni, "Preferences", {{each.key, each.stored}});
    Store(m_globalIni, "Preferences", {{"ShortCut#", "25"}});
    // Colours are read as hexadecimal without a prefix: 80c0 gives 0x80C0, and zz leaves the
    // default.
    LoadPreferences({{"IABkgroundInactive", "zz"}, {"IABkgroundActive", "80c0"}});

    EXPECT_EQ(LockedSettings()->ShortCutCount, 20);
    EXPECT_EQ(LockedSettings()->IABkgroundInactive, 0xFFEBEBEB);
    EXPECT_EQ(LockedSettings()->IABkgroundActive, 0x80C0u);
    Save();
    for (const auto& each : cases)
        ExpectPreferences({{each.key, each.saved}});
}

TEST_F(StoredValues, LocationsHaveTheirFallbacks)
{
    Store(m_dataIni, "Locations",
          {{"Cache", "D:\\Vimre\\Cache\\"},
           {"DB", "E:\\Old.mdb"},
           {"Web", "E:\\Web\\"},
           {"ImagesSTG", "Img00007.stg"}});
    Settings::InitTheSettings();
    EXPECT_STREQ(Settings::GetDBFileName(), "E:\\Old.mdb");
    // The stored cache folder is not used; the one below the data folder takes its place. Saving
    // still leaves the stored key as it was, even after the empty folder set below.
    EXPECT_EQ(Settings::GetCacheDir("E:\\Old.mdb"), m_data + "Cache\\");
    EXPECT_STREQ(Settings::GetRootDir(), "E:\\Web\\");
    // The page folder has no key of its own here and follows Web, and setting it changes Web in
    // turn.
    EXPECT_STREQ(Settings::GetHtmlDir(), "E:\\Web\\");

    Settings::SetCacheDir("");
    Settings::SetHtmlDir("F:\\Html\\");
    // Counts the number in the file name up by one and keeps its zeros: Img00007.stg becomes
    // Img00008.stg.
    Settings::NextImagesSTGFilename();
    Save();
    ExpectStored(m_dataIni, "Locations",
                 {{"Cache", "D:\\Vimre\\Cache\\"},
                  {"DB3", "E:\\Old.mdb"},
                  {"Web", "F:\\Html\\"},
                  {"ImagesSTG", "Img00008.stg"}});

    // The null value removes Path0, so the load finds no data path and the record gets the
    // fallback name and an empty log folder.
    Store(m_globalIni, "Datapaths", {{"Path0", nullptr}});
    Settings::InitTheSettings();
    EXPECT_EQ(LockedSettings()->Datapath.Get(), "KWGallery");
    EXPECT_STREQ(Settings::GetLogDir(), "");
}

TEST_F(StoredValues, AFailedImportNotedAfterTheLoadOutlivesTheSave)
{
    // The key is written after the load, so the record knows nothing of it, and Save must not
    // overwrite it with what the record holds.
    Store(m_globalIni, "Setup", {{"ImportFailed", "ID"}});
    Save();
    ExpectStored(m_globalIni, "Setup", {{"ImportFailed", "ID"}});
}

TEST_F(StoredValues, UnusableStorageOnlyResetsTheCounter)
{
    Settings::SetFTPMaxErr(9);
    Settings::StartImgArchiveCounter(5, 3);
    // This key makes the load give up. The archive counter is dropped while other values, such as
    // the 9 set above, stay in the record.
    Store(m_globalIni, "Setup", {{"Setup", "1"}});
    Settings::InitTheSettings();
    EXPECT_FALSE(Settings::IsLoaded());
    EXPECT_FALSE(Settings::GetImgArchiveCounter(nullptr, nullptr));

    // The registered folder now has no Ambro.ini in it, which is the second way for the load to
    // fail.
    m_product.RegisterIniFolder(m_data);
    Settings::InitTheSettings();
    EXPECT_FALSE(Settings::IsLoaded());
    EXPECT_EQ(Settings::GetFTPMaxErr(), 9);
}

TEST_F(StoredValues, AReloadThatFaultsSaysSoWithTheLockReleased)
{
    // Protection applies to the whole memory page around this field, so the load faults when it
    // writes there.
    void* const field = &LockedSettings()->ActivePath;
    DWORD protection = 0;
    ASSERT_TRUE(VirtualProtect(field, 1, PAGE_READONLY, &protection));
    // The reload shows a message box and waits for it, so it needs a thread of its own while this
    // one looks for the window.
    const std::jthread reloader(
        []
        {
            InstallSETranslator(0);
            Settings::InitTheSettings();
        });

    HWND box = nullptr;
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(box = FindWindowA("#32770", "SettingsTests")); }));
    // The page must be writable again before the fixture's destructor copies the old record back.
    VirtualProtect(field, 1, protection, &protection);
    EXPECT_TRUE(FindWindowExA(box, nullptr, "Static",
                              "error during initialisation of settings module 2\nPlease contact Branthe"));
    // The box is still open at this point, so the call would never return if it had to wait for a
    // lock that the reloading thread kept.
    EXPECT_FALSE(Settings::IsLoaded());
    // Closes the box; otherwise the destructor of the jthread would wait for the thread without
    // end.
    PostMessageA(box, WM_COMMAND, IDOK, 0);
}

TEST(StoredEntry, AWriteThatFailsLeavesALineAndOneThatSucceedsNone)
{
    CapturedLog log;
    TempFolder folder;
    KWRegistry written;
    ASSERT_EQ(written.Init("Branthe", "P", "1", "Id", folder.Path("Own.ini")), KWRegistry::kOk);
    KWRegistry refused;
    // Init succeeds although the folder does not exist; the failure comes with the first write.
    ASSERT_EQ(refused.Init("Branthe", "P", "1", "Id", folder.Path("missing\\Own.ini")), KWRegistry::kOk);

    StoredEntry(written, "S", "K").WriteLong(1);
    StoredEntry(refused, "S", "K").WriteLong(2);
    StoredEntry(refused, "S", "T").Remove();

    const std::string lines = log.Take();
    EXPECT_EQ(GetIniText(folder.Path("Own.ini"), "Id_#_S", "K"), "1");
    EXPECT_TRUE(
        HoldsInOrder(lines, {"IGNORED: SetLong S,K failed with -7 (src/settings/SettingsStore.cpp, line ",
                             "IGNORED: WriteIniString S,T failed with -7 "}));
    // Two lines for three operations show that the successful write logged nothing.
    EXPECT_EQ(std::ranges::count(lines, '\n'), 2);
}

TEST(MachineDefaults, FollowScreenAndLanguage)
{
    // Each width up to a step gets the pixels of that screen size: 800 gives 800 x 600 = 0.48
    // million, 801 already gives 1024 x 768, and 1281 gives 1600 x 1200 = 1.92 million.
    for (const auto& [width, megapixels] :
         {std::pair(800, 0.48), {801, 0.786432}, {1024, 0.786432}, {1280, 1.2288}, {1281, 1.92}})
        EXPECT_DOUBLE_EQ(DefaultProxyMegapixels(width), megapixels);
    // The first language decides, and the second is asked when the first is 0. Swiss German gives
    // G, and Dutch in second place gives D. Japanese gives a blank, without a look at the English
    // that follows.
    EXPECT_EQ(DefaultLanguageLetter(0x0807, 0x0409), 'G');
    EXPECT_EQ(DefaultLanguageLetter(0, 0x0413), 'D');
    EXPECT_EQ(DefaultLanguageLetter(0x0411, 0x0409), ' ');
}

} // namespace
