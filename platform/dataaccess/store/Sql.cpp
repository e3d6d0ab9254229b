#include "dataaccess/store/Sql.h"

#include "dataaccess/Error.h"
#include "dataaccess/store/Scanner.h"

#include <oledberr.h>

#include <charconv>

namespace dataaccess
{
namespace
{

class Parser : public Scanner
{
public:
    using Scanner::Scanner;

    [[noreturn]] static void Missing(std::wstring_view what)
    {
        throw Error{DB_E_ERRORSINCOMMAND, L"Syntax error: " + std::wstring(what) + L" is expected."};
    }

    void Expect(std::wstring_view token)
    {
        if (!Take(token))
            Missing(token);
    }

    void ExpectEnd()
    {
        if (!AtEnd())
            Missing(L"the end");
    }

    std::wstring Name()
    {
        const std::optional bracketed = TakeQuoted(L'[', L']');
        const std::wstring name = bracketed ? *bracketed : TakeWord();
        if (name.empty())
            Missing(L"a name");
        return name;
    }

    Value Literal()
    {
        if (const std::optional text = TakeQuoted(L'\'', L'\''))
            return *text;
        if (Take(L"NULL"))
            return Null();

        std::string digits = Take(L"-") ? "-" : "";
        for (const wchar_t character : TakeWord())
            digits += character >= L'0' && character <= L'9' ? static_cast<char>(character) : '?';
        std::int32_t number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error != std::errc() || *end != '\0')
            Missing(L"a value");
        return number;
    }

    // Items in parentheses, with commas between them.
    template <class Item>
    std::vector<Item> List(Item (Parser::*item)())
    {
        std::vector<Item> items;
        Expect(L"(");
        do
            items.push_back((this->*item)());
        while (Take(L","));
        Expect(L")");
        return items;
    }
};

// What stands between SELECT and FROM.
struct Projection
{
    enum class Kind
    {
        All,
        Count,
        Maximum,
    };

    Kind kind = Kind::All;
    std::wstring column;
    std::wstring alias;
};

Projection ParseProjection(Parser& parser)
{
    Projection projection;
    if (parser.Take(L"*"))
        return projection;

    if (parser.Take(L"COUNT"))
    {
        projection.kind = Projection::Kind::Count;
        parser.Expect(L"(");
        parser.Expect(L"*");
    }
    else
    {
        projection.kind = Projection::Kind::Maximum;
        parser.Expect(L"MAX");
        parser.Expect(L"(");
        projection.column = parser.Name();
    }
    parser.Expect(L")");
    parser.Expect(L"AS");
    projection.alias = parser.Name();
    return projection;
}

void ApplyCondition(Parser& parser, Table& table)
{
    const std::size_t column = table.FindColumn(parser.Name());
    parser.Expect(L"=");
    const Value wanted = parser.Literal();

    // Null equals nothing, not even null.
    std::erase_if(table.rows, [&](const Row& row)
                  { return wanted == Value() || CompareValues(row[column], wanted) != 0; });
}

Table Project(const Table& table, const Projection& projection)
{
    if (projection.kind == Projection::Kind::All)
        return table;

    Column result{projection.alias, ColumnType::Integer};
    Value value;
    if (projection.kind == Projection::Kind::Count)
        value = static_cast<std::int32_t>(table.rows.size());
    else
    {
        const std::size_t column = table.FindColumn(projection.column);
        result.type = table.columns[column].type;
        for (const Row& row : table.rows)
        {
            if (CompareValues(row[column], value) > 0)
                value = row[column];
        }
    }
    return {.name = table.name, .columns = {result}, .rows = {Row{value}}};
}

} // namespace

void ExecuteInsert(Database& database, std::wstring_view sql)
{
    Parser parser(sql);
    parser.Expect(L"INSERT");
    parser.Expect(L"INTO");
    const std::wstring tableName = parser.Name();
    const std::vector columns = parser.List(&Parser::Name);
    parser.Expect(L"VALUES");
    const std::vector values = parser.List(&Parser::Literal);
    parser.ExpectEnd();
    if (columns.size() != values.size())
        Parser::Missing(L"one value for each column");

    database.ChangeTable(tableName,
                         [&](Table& table)
                         {
                             Row row(table.columns.size());
                             for (std::size_t i = 0; i < columns.size(); ++i)
                                 row[table.FindColumn(columns[i])] = values[i];
                             table.PutRow(table.rows.size(), row);
                         });
}

Table ExecuteSelect(const Database& database, std::wstring_view sql)
{
    Parser parser(sql);
    parser.Expect(L"SELECT");
    const Projection projection = ParseProjection(parser);
    parser.Expect(L"FROM");
    Table table = database.GetTable(parser.Name());
    if (parser.Take(L"WHERE"))
        ApplyCondition(parser, table);
    parser.ExpectEnd();
    return Project(table, projection);
}

} // namespace dataaccess
