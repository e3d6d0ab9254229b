#pragma once

#include "dataaccess/store/Database.h"

#include <optional>
#include <string>
#include <vector>

namespace dataaccess
{

// A position among rows, and the changes to the current row that are not stored yet. It sees the
// rows that were there when it was opened and those that it added. Failures are thrown as an Error.
class Cursor
{
public:
    // Over a table of the database, in the order of an index if one is named.
    Cursor(Database& database, const std::wstring& table, const std::wstring& index);

    // Over the result of a query, which cannot be changed.
    explicit Cursor(Table result);

    const Table& GetTable() const;

    bool IsEmpty() const { return m_order.empty() && !m_pending; }
    bool AtEnd() const { return m_position >= m_order.size() && !m_pending; }

    // Leaving a row stores its changes.
    void MoveFirst();
    void MoveNext();

    // Goes to the first row whose key in the index begins with these values, or to the end.
    void Seek(const Row& key);

    const Value& Get(std::size_t column) const;
    void Set(std::size_t column, const Value& value);

    // Begins a row of nulls.
    void AddNew();
    void Update();

private:
    const Row& CurrentRow() const;
    void RequireTable() const;

    Database* m_database = nullptr;
    Table m_result; // For a table of the database only the name is used.
    std::wstring m_index;
    std::vector<std::size_t> m_order;
    std::size_t m_position = 0;
    std::optional<Row> m_pending; // A new row while the position is at the end.
};

} // namespace dataaccess
