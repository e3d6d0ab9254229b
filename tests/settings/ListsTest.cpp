/*
 * Covers the settings that hold several values: recent paths, shortcuts and most recent ids, along
 * with the net login and the compaction thresholds. Paths and ids are checked in the data path's
 * ini file and shortcuts in the global one, mostly right after the call that changes them. Where a
 * value has to pass through the record, the test calls Save first. The two aliases name the same
 * fixture and merely group the tests.
 */
#include "InstalledProduct.h"

#include <gmock/gmock.h>

#include <cstring>
#include <vector>

namespace
{

using testing::ElementsAre;
using Lists = InstalledProduct;
using DatapathValues = InstalledProduct;

TEST_F(Lists, RecentPathsAreStoredWithoutGapsOrDuplicates)
{
    // Key 1 repeats key 0 in another case and key 2 is missing. The getter drops the duplicate but
    // returns the missing one as an empty string, and it clears what the vector held before.
    LoadPreferences({{"RecentItems", "4"},
                     {"RecentMCPath0", "C:\\A"},
                     {"RecentMCPath1", "c:\\a"},
                     {"RecentMCPath3", "C:\\B"}});
    std::vector<CString> paths = {"stale"};
    Settings::GetRecentMCPaths(paths);
    EXPECT_THAT(paths, ElementsAre("C:\\A", "", "C:\\B"));

    // This path is already at the front, so nothing is written and the duplicate in key 1 stays.
    Settings::AddRecentMCPath("C:\\A");
    ExpectPreferences({{"RecentMCPath1", "c:\\a"}});
    // The argument comes from the list itself and moves to the front. This time the list is
    // rewritten as B, A, without the duplicate and the gap.
    Settings::AddRecentMCPath(Settings::GetRecentMCPath(3));
    ExpectPreferences({{"RecentMCPath0", "C:\\B"}, {"RecentMCPath1", "C:\\A"}, {"RecentMCPath2", "(none)"}});

    // One fewer than RecentItems is written, and the keys behind them stay.
    Settings::AddRecentMCPath("C:\\C");
    Settings::AddRecentMCPath("C:\\D");
    Settings::AddRecentExportPath("C:\\E");
    // Keys 0 to 2 now hold D, C and B; the C:\B in key 3 is still the one stored at the start.
    ExpectPreferences({{"RecentMCPath0", "C:\\D"}, {"RecentMCPath2", "C:\\B"}, {"RecentMCPath3", "C:\\B"}});

    Settings::ClearRecentMCPaths();
    EXPECT_STREQ(Settings::GetRecentMCPath(0), "");
    // An index below zero gives the first entry. Clearing the one list leaves the export paths
    // alone.
    EXPECT_STREQ(Settings::GetRecentExportPath(-1), "C:\\E");
    ExpectPreferences({{"RecentMCPath3", ""}, {"RecentMCPath4", "(none)"}, {"RecentExportPath0", "C:\\E"}});
}

TEST_F(Lists, ShortCutsGrowShrinkAndCompact)
{
    Settings::SetShortCut(0, "A", "a");
    Settings::SetShortCut(2, "C", "c");
    // The count is the highest index set plus one, so index 5 makes it 6 with blanks at 1, 3 and
    // 4.
    Settings::SetShortCut(5, "F", "f");
    EXPECT_EQ(Settings::GetShortCutCount(), 6);
    // An empty name at index 4 loses F behind it as well, so compaction is left with A and C, and
    // C moves from index 2 to 1.
    Settings::SetShortCut(4, "", "e");
    EXPECT_EQ(Settings::CompactShortCuts(), 2);

    Save();
    ExpectStored(m_globalIni, "Preferences",
                 {{"ShortCut#", "2"}, {"ShortCutName1", "C"}, {"ShortCutApp2", "(none)"}});
    *LockedSettings() = m_pristine;
    // The record was just reset, so what is read below can come from the ini file alone.
    Settings::InitTheSettings();
    BtString name, app;
    EXPECT_FALSE(Settings::GetShortCut(2, &name, &app));
    EXPECT_TRUE(Settings::GetShortCut(1, &name, &app));
    EXPECT_STREQ(app, "c");
}

TEST_F(Lists, CountsAndTextsThatAnotherProcessDamagedStayInBounds)
{
    // These writes go past the setters, straight into the record. Filling the texts with 'x'
    // removes their terminating zeros, so a reader has to stop at the end of the field: 259
    // characters for a text and 20 shortcuts.
    LockedSettings()->ShortCutCount = INT_MAX;
    LockedSettings()->RecentItems = INT_MIN;
    std::memset(&LockedSettings()->ShortCutName, 'x', sizeof(SettingsData::ShortCutList));
    std::memset(&LockedSettings()->Log, 'x', sizeof(SharedPath));

    Save();
    ExpectStored(m_globalIni, "Preferences",
                 {{"ShortCutName0", CString('x', 259)}, {"ShortCutName20", "(none)"}});
    EXPECT_EQ(Settings::GetLogDir(), CString('x', 259));
    EXPECT_EQ(Settings::CompactShortCuts(), 20);
}

TEST_F(DatapathValues, MostRecentIdsAreEditedInPlace)
{
    // Adding moves an id to the front, drops negative ones and cuts the list to the limit; a limit
    // of 0 leaves it as it was. Replacing 4 by 6 works in place when 4 comes first, whereas 8 in
    // second place stays and 6 goes in front. Removing takes out every 4, keeps -1 and turns "x"
    // into 0. A missing key is not created.
    const struct
    {
        const char* before;
        const char* limit;
        void (*edit)();
        const char* after;
    } cases[] = {
        {"5,9,-2", nullptr, [] { Settings::AddMostRecent("MostRecentIBDirs", 9); }, "9,5"},
        {"9,5", "2", [] { Settings::AddMostRecent("MostRecentIBDirs", 7); }, "7,9"},
        {"9,5", "0", [] { Settings::AddMostRecent("MostRecentIBDirs", 7); }, "9,5"},
        {"4,8", nullptr, [] { Settings::ReplaceMostRecentIBDir(6, 4); }, "6,8"},
        {"4,8", nullptr, [] { Settings::ReplaceMostRecentIBDir(6, 8); }, "6,4,8"},
        {"4,-1,x,4", nullptr, [] { Settings::RemoveMostRecentIBDir(4); }, "-1,0"},
        {"4", nullptr, [] { Settings::RemoveMostRecentIBDir(4); }, ""},
        {nullptr, nullptr, [] { Settings::RemoveMostRecentIBDir(4); }, "(none)"},
    };
    for (const auto& each : cases)
    {
        // The null limits remove MostRecentCount, so the limit of one case does not reach the
        // next.
        Store(m_dataIni, "Preferences", {{"MostRecentIBDirs", each.before}, {"MostRecentCount", each.limit}});
        each.edit();
        ExpectPreferences({{"MostRecentIBDirs", each.after}});
    }
}

TEST_F(DatapathValues, AClearedListIsEmpty)
{
    std::vector<int> ids;
    Settings::AddMostRecentPage(1);
    Settings::AddMostRecentPage(2);
    Settings::GetMostRecentPages(ids);
    EXPECT_THAT(ids, ElementsAre(2, 1));
    Settings::ClearMostRecentPages();
    Settings::GetMostRecentPages(ids);
    EXPECT_THAT(ids, ElementsAre());

    // The quotes keep the blank, which Windows would otherwise strip.
    Store(m_dataIni, "Preferences", {{"MostRecentPages", "\" \""}});
    // A list of one blank counts as empty; otherwise a 0 would follow the 3.
    Settings::AddMostRecentPage(3);
    ExpectPreferences({{"MostRecentPages", "3"}});
}

TEST_F(DatapathValues, ThePasswordIsProtectedAndReadWhole)
{
    // The text has a leading blank, a byte beyond ASCII and more than 200 characters. The literal
    // is split after \xE4 because the c of "cret" would be read as another hexadecimal digit.
    const CString password =
        " s\xE4"
        "cret" +
        CString('x', 200);
    CString read;
    Settings::SetNetCode(password, 0);
    const CString stored = Stored(m_dataIni, "Preferences", "NetCode");
    // 63726574 is "cret" in hexadecimal, so the file may hold the password neither as text nor as
    // plain hexadecimal.
    EXPECT_THAT(ReadWholeFile(m_dataIni),
                Not(testing::AnyOf(testing::HasSubstr("cret"), testing::HasSubstr("63726574"))));
    EXPECT_TRUE(Settings::GetNetCode(&read));
    EXPECT_EQ(read, password);

    // One value is cut short and the other has an end that is not hexadecimal. Both must fail and
    // also empty the text that the earlier read left behind.
    for (const CString& damaged : {stored.Left(stored.GetLength() - 40), stored.Left(30) + "zz"})
    {
        Store(m_dataIni, "Preferences", {{"NetCode", damaged}});
        EXPECT_FALSE(Settings::GetNetCode(&read));
        EXPECT_EQ(read, "");
    }

    // A stored value that is not in the protected form is returned as it stands.
    Store(m_dataIni, "Preferences", {{"NetCode", "plain"}});
    EXPECT_TRUE(Settings::GetNetCode(&read));
    EXPECT_EQ(read, "plain");

    // An empty password removes the key, while a domain of 300 characters is cut to 259.
    Settings::SetNetCode("", 0);
    Settings::SetNetDomain(CString('d', 300), 0);
    ExpectPreferences({{"NetCode", "(none)"}});
    EXPECT_FALSE(Settings::GetNetUser(&read));
    EXPECT_TRUE(Settings::GetNetDomain(&read));
    EXPECT_EQ(read.GetLength(), 259);
}

TEST_F(DatapathValues, ACompactionThresholdOnlyRisesAndOutlivesTheSave)
{
    Settings::RaiseCompactDBIfExeedMB(0, 80);
    // 60 is below the 80 already set and is ignored, and 40 for index 2 writes no key. The -1 for
    // index 3 is stored as it is, and Save leaves these keys alone.
    Settings::RaiseCompactDBIfExeedMB(0, 60);
    Settings::RaiseCompactDBIfExeedMB(2, 40);
    Settings::RaiseCompactDBIfExeedMB(3, -1);
    Save();
    ExpectPreferences(
        {{"CompactDBIfExeedMB", "80"}, {"CompactDBIfExeedMB2", "(none)"}, {"CompactDBIfExeedMB3", "-1"}});

    int megabytes = 0, percent = 0;
    EXPECT_EQ(Settings::GetCompactDB(3, &megabytes, &percent), -1);
    EXPECT_EQ(percent, 25);
}

} // namespace
