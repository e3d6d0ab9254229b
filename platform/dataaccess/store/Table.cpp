#include "dataaccess/store/Table.h"

#include "dataaccess/Error.h"

#include <oledberr.h>

#include <algorithm>
#include <numeric>

namespace dataaccess
{
namespace
{

constexpr std::int32_t kLongestText = 255;

std::weak_ordering CompareTexts(std::wstring_view a, std::wstring_view b)
{
    if (a.empty() || b.empty())
        return a.size() <=> b.size();
    return CompareStringOrdinal(a.data(), a.size(), b.data(), b.size(), TRUE) <=> CSTR_EQUAL;
}

template <class Items>
auto FindByName(const Items& items, std::wstring_view name)
{
    return std::ranges::find_if(items, [&](const auto& item) { return SameName(item.name, name); });
}

void CheckValue(const Column& column, const Value& value)
{
    const auto reject = [&](HRESULT result, const wchar_t* reason) {
        throw Error{result, L"The column '" + column.name + L"' " + reason};
    };

    if (std::holds_alternative<Null>(value))
    {
        if (!column.nullable)
            reject(DB_E_INTEGRITYVIOLATION, L"needs a value.");
        return;
    }
    const auto* text = std::get_if<std::wstring>(&value);
    if ((column.type == ColumnType::Integer) != (text == nullptr))
        reject(DB_E_CANTCONVERTVALUE, L"is of another type.");
    if (text && text->empty() && !column.allowZeroLength)
        reject(DB_E_INTEGRITYVIOLATION, L"takes no empty text.");
    if (column.type == ColumnType::Text && std::ssize(*text) > (column.size ? column.size : kLongestText))
        reject(DB_E_DATAOVERFLOW, L"is too small for the text.");
}

// Checks the key that a row would have as the table's row of that number.
void CheckKey(const Table& table, const Index& index, std::size_t number, const Row& row)
{
    if (!index.primary && !index.unique)
        return;
    const Row key = table.KeyOf(row, index);
    if (std::ranges::count(key, Value()) > 0)
    {
        if (index.primary)
            throw Error{DB_E_INTEGRITYVIOLATION, L"A primary key cannot hold null."};
        return;
    }
    for (std::size_t other = 0; other < table.rows.size(); ++other)
    {
        if (other != number && CompareKeys(key, table.KeyOf(table.rows[other], index)) == 0)
            throw Error{DB_E_INTEGRITYVIOLATION, L"The index '" + index.name + L"' allows no duplicates."};
    }
}

} // namespace

bool SameName(std::wstring_view a, std::wstring_view b)
{
    return CompareTexts(a, b) == 0;
}

std::weak_ordering CompareValues(const Value& a, const Value& b)
{
    const auto* textA = std::get_if<std::wstring>(&a);
    const auto* textB = std::get_if<std::wstring>(&b);
    return textA && textB ? CompareTexts(*textA, *textB) : a <=> b;
}

std::weak_ordering CompareKeys(const Row& a, const Row& b)
{
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(), CompareValues);
}

std::size_t Table::FindColumn(std::wstring_view columnName) const
{
    const auto found = FindByName(columns, columnName);
    if (found == columns.end())
        throw Error{DB_E_NOCOLUMN, L"There is no column '" + std::wstring(columnName) + L"'."};
    return found - columns.begin();
}

const Index& Table::FindIndex(std::wstring_view indexName) const
{
    const auto found = FindByName(indexes, indexName);
    if (found == indexes.end())
        throw Error{DB_E_NOINDEX, L"There is no index '" + std::wstring(indexName) + L"'."};
    return *found;
}

Row Table::KeyOf(const Row& row, const Index& index) const
{
    Row key;
    for (const std::wstring& column : index.columns)
        key.push_back(row[FindColumn(column)]);
    return key;
}

std::vector<std::size_t> Table::RowOrder(std::wstring_view indexName) const
{
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    if (!indexName.empty())
    {
        const Index& index = FindIndex(indexName);
        std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b)
                                 { return CompareKeys(KeyOf(rows[a], index), KeyOf(rows[b], index)) < 0; });
    }
    return order;
}

void Table::AddColumn(const Column& column)
{
    if (column.name.empty() || FindByName(columns, column.name) != columns.end())
        throw Error{DB_E_DUPLICATECOLUMNID, L"The column name '" + column.name + L"' is not free."};
    if (column.type != ColumnType::Integer && column.type != ColumnType::Text &&
        column.type != ColumnType::LongText)
        throw Error{DB_E_BADTYPE, L"A column holds integers or Unicode texts."};
    if (column.type == ColumnType::Text && (column.size < 0 || column.size > kLongestText))
        throw Error{DB_E_BADPRECISION, L"A text column has at most 255 characters."};

    columns.push_back(column);
    for (Row& row : rows)
        row.emplace_back();
}

void Table::AddIndex(const Index& index)
{
    if (index.name.empty() || FindByName(indexes, index.name) != indexes.end())
        throw Error{DB_E_DUPLICATEINDEXID, L"The index name '" + index.name + L"' is not free."};
    if (index.primary && std::ranges::any_of(indexes, &Index::primary))
        throw Error{DB_E_DUPLICATEINDEXID, L"The table has a primary key already."};
    if (index.columns.empty())
        throw Error{E_INVALIDARG, L"An index needs a column."};
    for (const std::wstring& column : index.columns)
        FindColumn(column);
    for (std::size_t number = 0; number < rows.size(); ++number)
        CheckKey(*this, index, number, rows[number]);

    indexes.push_back(index);
}

void Table::PutRow(std::size_t number, const Row& row)
{
    for (std::size_t column = 0; column < columns.size(); ++column)
        CheckValue(columns[column], row[column]);
    for (const Index& index : indexes)
        CheckKey(*this, index, number, row);

    if (number == rows.size())
        rows.push_back(row);
    else
        rows[number] = row;
}

} // namespace dataaccess
