#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dataaccess
{

using Null = std::monostate;
using Value = std::variant<Null, std::int32_t, std::wstring>;
using Row = std::vector<Value>;

// Names and texts compare without regard to case; null sorts first.
bool SameName(std::wstring_view a, std::wstring_view b);
std::weak_ordering CompareValues(const Value& a, const Value& b);
std::weak_ordering CompareKeys(const Row& a, const Row& b);

// The numbers are ADO's.
enum class ColumnType : std::int32_t
{
    Integer = 3,
    Text = 202,
    LongText = 203,
};

struct Column
{
    std::wstring name;
    ColumnType type = ColumnType::Text;
    std::int32_t size = 0; // The most characters of a Text column; 0 for as many as it can have.
    bool nullable = false;
    bool allowZeroLength = false;
};

struct Index
{
    std::wstring name;
    std::vector<std::wstring> columns = {};
    bool primary = false;
    bool unique = false;
};

// A table in memory. Rows are never removed, so a row's number lasts. An operation that would break
// a rule of a column or an index throws an Error and changes nothing.
struct Table
{
    std::wstring name;
    std::vector<Column> columns = {};
    std::vector<Index> indexes = {};
    std::vector<Row> rows = {};

    // These throw when there is none of that name.
    std::size_t FindColumn(std::wstring_view columnName) const;
    const Index& FindIndex(std::wstring_view indexName) const;

    Row KeyOf(const Row& row, const Index& index) const;

    // The numbers of all rows, in the order of an index or, with an empty name, as they were added.
    std::vector<std::size_t> RowOrder(std::wstring_view indexName) const;

    // The existing rows hold null in a new column.
    void AddColumn(const Column& column);
    void AddIndex(const Index& index);

    // Replaces a row; the number after the last adds one.
    void PutRow(std::size_t number, const Row& row);
};

} // namespace dataaccess
