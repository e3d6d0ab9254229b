/*
 * Checks how Settings keeps its table of data paths, from adding and finding entries to renaming,
 * activating and deleting them, and which folders it derives from a database's path. The fixture
 * has already stored "First" as entry 0, so entries that a test adds start at index 1 unless it
 * sets "Path#" to 0 first. The tests change the table through Settings, then compare its getters
 * with the keys in the global ini file and in the entry's own KWDD.ini.
 */
#include "InstalledProduct.h"

namespace
{

class Datapaths : public InstalledProduct
{
protected:
    CString Root(const char* name) const { return m_folder.Path(name) + '\\'; }
    CString Ini(const char* name) const { return Root(name) + "KWDD.ini"; }

    // Returns the index that the new entry got, or -1 when the table refuses it. With an empty db
    // the entry gets galleries\Gals.mdb, a name made from the galleries folder passed here.
    int Add(const char* name, const char* db = "") const
    {
        MakeFolders(Root(name));
        return Settings::AddDatapath(Ini(name), name, Root(name), "log", "lex", "galleries\\", "images",
                                     "cache", "web", db, "stg", "icc");
    }
};

TEST_F(Datapaths, AnAddedEntryIsFoundAndReadBack)
{
    ASSERT_EQ(Add("Second"), 1);
    EXPECT_EQ(Settings::GetDatapathIdxByPath(Ini("SECOND")), 1);
    EXPECT_EQ(Settings::GetDatapathIdxByDataroot(Root("second")), 1);
    EXPECT_EQ(Settings::GetDatapathIdxByName("Third"), -1);

    BtString v[10];
    Settings::GetDatapath(1, nullptr, v + 1, v + 2, v + 3, v + 4, v + 5, v + 6, v + 7, v + 8, v + 9);
    CString joined;
    // v[0] stays empty because the call passes nullptr for the root, so the joined text starts
    // with a blank.
    for (const BtString& value : v)
        joined += CString(value.GetString()) + ' ';
    EXPECT_EQ(joined, " log lex galleries\\ images cache web galleries\\Gals.mdb stg icc ");
    // Adding an entry does not activate it; the log folder is still that of entry 0.
    EXPECT_EQ(Settings::GetLogDir(), m_data + "Log\\");

    // Names are compared without regard to case, so "FIRST" collides with entry 0. The next line
    // has a new name and a new ini file but reuses a listed data root, which is refused as well.
    EXPECT_EQ(Add("FIRST"), -1);
    EXPECT_EQ(Settings::AddDatapath(Ini("X"), "X", Root("Second"), "", "", "", "", "", "", "", "", ""), -1);
    EXPECT_FALSE(Settings::SetDatapathName(1, "first"));
    EXPECT_TRUE(Settings::SetDatapathName(1, "Renamed"));
    ExpectStored(m_globalIni, "Datapaths", {{"Path#", "2"}, {"Path1", Ini("Second")}, {"Name1", "Renamed"}});
}

TEST_F(Datapaths, TheFirstEntryReachesTheRecordAtOnce)
{
    // A count of zero makes Add take index 0, the entry in use, so its values must show in the
    // getters without another InitTheSettings.
    Store(m_globalIni, "Datapaths", {{"Path#", "0"}});
    ASSERT_EQ(Add("New", "My.mdb"), 0);
    EXPECT_STREQ(Settings::GetDBFileName(), "My.mdb");
    EXPECT_STREQ(Settings::GetRootDir(), "web");
    EXPECT_STREQ(Settings::GetImagesDir("My.mdb"), "images");
}

TEST_F(Datapaths, TheRecordKeepsTheDatabaseThatTheIniFileHolds)
{
    for (const char* name : {"Given", "Empty"})
    {
        SCOPED_TRACE(name);
        MakeFolders(Root(name));
        Store(Ini(name), "Locations", {{"DataRoot", "X:\\Old\\"}, {"DB3", "X:\\Old\\G\\3.mdb"}});
        // Path0 already names this file while the count is zero, so the Add below takes index 0
        // again.
        Store(m_globalIni, "Datapaths", {{"Path#", "0"}, {"Path0", Ini(name)}});
        Settings::InitTheSettings();

        ASSERT_EQ(Add(name, name == CString("Given") ? "My.mdb" : ""), 0);
        const CString moved = Root(name) + "G\\3.mdb";
        EXPECT_EQ(Settings::GetDBFileName(), moved);
        Save();
        ExpectStored(Ini(name), "Locations", {{"DB3", moved}});
    }
}

TEST_F(Datapaths, AMovedDataFolderTakesItsDatabaseAlong)
{
    for (const char* name : {"A", "B", "C"})
        MakeFolders(Root(name));
    // A has a DB3 below its old root, B has just the older key DB, and C has a DB3 whose folder
    // differs from DataRoot in case.
    Store(Ini("A"), "Locations", {{"DataRoot", "X:\\Old\\"}, {"DB3", "X:\\Old\\G\\3.mdb"}});
    Store(Ini("B"), "Locations", {{"DataRoot", "X:\\Old\\"}, {"DB", "X:\\Old\\G\\2.mdb"}});
    Store(Ini("C"), "Locations", {{"DataRoot", "X:\\Old\\"}, {"DB3", "X:\\old\\3.mdb"}});
    for (const char* name : {"A", "B", "C"})
        Add(name);

    ExpectStored(Ini("A"), "Locations", {{"DB3", Root("A") + "G\\3.mdb"}, {"DB", ""}});
    ExpectStored(Ini("B"), "Locations", {{"DB3", "(none)"}, {"DB", Root("B") + "G\\2.mdb"}});
    ExpectStored(Ini("C"), "Locations", {{"DB3", "X:\\old\\3.mdb"}});
}

TEST_F(Datapaths, TheActiveIndexesFollowTheEntryThatFillsAGap)
{
    for (const char* name : {"B", "C", "D"})
        Add(name);
    // The table is now First, B, C, D. Activating entry 3 takes effect with the next
    // InitTheSettings, so the index in use is still 0 on the next line.
    Settings::SetActiveDatapath(3);
    EXPECT_EQ(Settings::GetActiveDatapath(true), 0);
    Settings::InitTheSettings();
    EXPECT_EQ(Settings::GetLogDir(), CString("log"));

    // The last entry, D, moves from index 3 into the gap at 0, and both stored active indexes go
    // from 3 to 0 with it. The order is then D, B, C.
    Settings::DeleteDatapath(0);
    EXPECT_STREQ(Settings::GetActiveDatapathPath(), Ini("D"));
    ExpectStored(
        m_globalIni, "Datapaths",
        {{"Path#", "3"}, {"Name0", "D"}, {"Path3", "(none)"}, {"ActivePath", "0"}, {"NextActivePath", "0"}});

    // Deleting the last entry leaves no gap, so nothing moves.
    Settings::DeleteDatapath(2);
    ExpectStored(m_globalIni, "Datapaths", {{"Path#", "2"}, {"Name1", "B"}, {"Name2", "(none)"}});
}

TEST_F(Datapaths, IndexesOutOfRangeOrInUseChangeNothing)
{
    Add("Second");
    // Entry 0 is in use and entry 1 is now due for the next load, so the deletions below must
    // refuse both, as well as -1 and 2, which lie just outside the table.
    Settings::SetActiveDatapath(1);
    const std::string before = ReadWholeFile(m_globalIni);

    BtString root = "unchanged";
    for (const int index : {-1, 2})
    {
        Settings::SetActiveDatapath(index);
        Settings::SetNetUser("user", index);
        Settings::GetDatapath(index, &root, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr);
    }
    for (const int index : {-1, 0, 1, 2})
        Settings::DeleteDatapath(index);
    EXPECT_FALSE(Settings::SetDatapathName(-1, "Name"));

    EXPECT_STREQ(root, "unchanged");
    EXPECT_EQ(ReadWholeFile(m_globalIni), before);
}

TEST_F(Datapaths, AnotherDatabaseHasItsOwnFolders)
{
    const BtString inUse = Settings::GetDBFileName();
    // Neither the empty cache folder nor the galleries text of 260 characters may show up in the
    // answers for the database in use.
    Settings::SetCacheDir("");
    Settings::SetGalleriesDir(CString('x', 260));
    EXPECT_EQ(Settings::GetCacheDir(inUse), m_data + "Galleries\\");
    EXPECT_EQ(Settings::GetDataRoot(inUse), m_data);

    // For another database the folders come from its path alone: the galleries folder is the
    // file's own and the data root lies one level higher. A bare file name yields an empty root.
    EXPECT_STREQ(Settings::GetGalleriesDir("E:\\Other\\My.mdb"), "E:\\Other\\");
    EXPECT_STREQ(Settings::GetDataRoot("D:\\Data\\Galleries\\Gal.mdb"), "D:\\Data\\");
    EXPECT_STREQ(Settings::GetDataRoot("Gal.mdb"), "");
}

TEST_F(Datapaths, TheTemporaryDatabaseIsTheFirstWithoutALockFile)
{
    const CString stem = m_data + "Galleries\\Filtered";
    // A lock file for number 1 makes the search go on to 2, and asking again gives the same name.
    WriteWholeFile(stem + "1.ldb", "");
    EXPECT_EQ(Settings::GetTempDataBaseName(), stem + "2.mdb");
    EXPECT_EQ(Settings::GetTempDataBaseName(), stem + "2.mdb");
    // An empty name starts the search anew. The test does not delete Filtered1.ldb itself, yet
    // number 1 is then expected.
    Settings::SetTempDataBaseName("");
    EXPECT_EQ(Settings::GetTempDataBaseName(), stem + "1.mdb");
}

} // namespace
