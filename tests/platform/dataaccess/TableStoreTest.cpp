#include "dataaccess/Error.h"
#include "dataaccess/store/Cursor.h"
#include "dataaccess/store/Sql.h"
#include "support/Files.h"

#include <oledberr.h>

#include <gmock/gmock.h>

namespace
{

using namespace dataaccess;
using testing::ElementsAre;

HRESULT ResultOf(const std::function<void()>& action)
{
    try
    {
        action();
        return S_OK;
    }
    catch (const Error& error)
    {
        return error.result;
    }
}

class TableStoreTest : public testing::Test
{
protected:
    TableStoreTest()
    {
        Table table{L"My Photos"};
        table.AddColumn({L"Id", ColumnType::Integer});
        table.AddColumn({L"Name", ColumnType::Text, 5, /*nullable=*/true});
        table.AddIndex({.name = L"Key", .columns = {L"Id"}, .primary = true});
        table.AddIndex({.name = L"ByName", .columns = {L"Name"}, .unique = true});
        m_database->AddTable(table);
        for (const wchar_t* values : {L"(7, 'it''s')", L"(-2, 'Zoo')", L"(3, NULL)"})
            Insert(values);
    }

    void Insert(const std::wstring& values)
    {
        ExecuteInsert(*m_database, L"insert into [my photos] (ID, [Name]) values " + values);
    }
    std::vector<Row> Select(const std::wstring& rest)
    {
        return ExecuteSelect(*m_database, L"SELECT " + rest).rows;
    }
    void Reopen(const CString& path) { m_database.emplace(path.ToWide(), Database::Mode::Open); }

    TempFolder m_folder;
    const CString m_path = m_folder.Path("a.mdb");
    std::optional<Database> m_database{std::in_place, m_path.ToWide(), Database::Mode::Create};
};

TEST_F(TableStoreTest, AnswersQueriesAfterItWasClosed)
{
    Reopen(m_path);
    EXPECT_THAT(Select(L"* FROM [My Photos] WHERE name = 'IT''S'"), ElementsAre(Row{7, L"it's"}));
    EXPECT_THAT(Select(L"* FROM [My Photos] WHERE Name = NULL"), ElementsAre());
    EXPECT_THAT(Select(L"Count(*) AS n FROM [My Photos] WHERE Id=-2"), ElementsAre(Row{1}));
    EXPECT_THAT(Select(L"max(Name) AS m FROM [My Photos]"), ElementsAre(Row{L"Zoo"}));
    EXPECT_THAT(Select(L"max(Id) AS m FROM [My Photos] WHERE Id = 0"), ElementsAre(Row{Null()}));
    EXPECT_EQ(ResultOf([&] { Select(L"* FROM Photos"); }), DB_E_NOTABLE);
    EXPECT_EQ(ResultOf([&] { Select(L"* FROM [My Photos] WHERE Size = 1"); }), DB_E_NOCOLUMN);
}

TEST_F(TableStoreTest, RefusesARowThatBreaksARule)
{
    Reopen(m_path);
    const std::pair<const wchar_t*, HRESULT> cases[] = {
        {L"(7, 'new')", DB_E_INTEGRITYVIOLATION},
        {L"(8, 'zoo')", DB_E_INTEGRITYVIOLATION},
        {L"(NULL, 'new')", DB_E_INTEGRITYVIOLATION},
        {L"(8, '')", DB_E_INTEGRITYVIOLATION},
        {L"(8, 'longer')", DB_E_DATAOVERFLOW},
        {L"('8', 'new')", DB_E_CANTCONVERTVALUE},
        {L"(8)", DB_E_ERRORSINCOMMAND},
        {L"(8, 'open)", DB_E_ERRORSINCOMMAND},
        {L"(4294967296, 'new')", DB_E_ERRORSINCOMMAND},
        {L"(8, 'new') more", DB_E_ERRORSINCOMMAND},
        {L"(8, NULL)", S_OK},
    };
    for (const auto& [values, result] : cases)
        EXPECT_EQ(ResultOf([&] { Insert(values); }), result) << CString(values).GetString();
    EXPECT_THAT(Select(L"Count(*) AS n FROM [My Photos]"), ElementsAre(Row{4}));
}

TEST_F(TableStoreTest, ACursorFollowsItsIndexAndStoresARowWhenItLeavesIt)
{
    Cursor cursor(*m_database, L"My Photos", L"Key");
    EXPECT_EQ(cursor.Get(0), Value(-2));
    cursor.Seek({3});
    cursor.Set(1, L"Sea");
    cursor.MoveNext();
    EXPECT_EQ(cursor.Get(0), Value(7));
    EXPECT_THAT(Select(L"* FROM [My Photos] WHERE Id = 3"), ElementsAre(Row{3, L"Sea"}));

    cursor.Seek({4});
    EXPECT_TRUE(cursor.AtEnd());
    cursor.AddNew();
    cursor.Set(0, 3);
    EXPECT_EQ(ResultOf([&] { cursor.Update(); }), DB_E_INTEGRITYVIOLATION);
}

TEST_F(TableStoreTest, CompactionWritesASmallerFileWithTheSameRows)
{
    const std::vector<Row> rows = Select(L"* FROM [My Photos]");
    const CString compacted = m_folder.Path("b.mdb");
    m_database->CompactTo(compacted.ToWide());
    EXPECT_EQ(ResultOf([&] { m_database->CompactTo(compacted.ToWide()); }), DB_E_DUPLICATEDATASOURCE);

    Reopen(compacted);
    EXPECT_EQ(Select(L"* FROM [My Photos]"), rows);
    m_database.reset();
    EXPECT_LT(ReadWholeFile(compacted).size() * 2, ReadWholeFile(m_path).size());
}

TEST_F(TableStoreTest, RefusesADamagedFile)
{
    m_database.reset();
    const std::string whole = ReadWholeFile(m_path);
    for (const std::string& damaged :
         {std::string(), whole.substr(1), whole.substr(0, whole.size() - 1), whole + "\xFF\xFF\xFF\x7F"})
    {
        WriteWholeFile(m_path, damaged);
        EXPECT_EQ(ResultOf([&] { Reopen(m_path); }), E_FAIL);
    }
}

} // namespace
