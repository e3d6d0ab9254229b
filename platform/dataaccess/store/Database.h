#pragma once

#include "dataaccess/store/Table.h"
#include "framework/Handle.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dataaccess
{

// A database file, held exclusively while the object lives. Every change appends a new image of the
// changed table, and the last image of a table counts; compaction leaves the others behind.
// Failures are thrown as an Error.
class Database
{
public:
    enum class Mode
    {
        Create,
        Open,
    };

    Database(const std::wstring& path, Mode mode);

    const std::vector<Table>& GetTables() const { return m_tables; }
    const Table& GetTable(std::wstring_view name) const;

    void AddTable(const Table& table);

    // Makes a change in memory and in the file, or in neither.
    void ChangeTable(std::wstring_view name, const std::function<void(Table&)>& change);

    // Writes the present state to a file that does not exist yet.
    void CompactTo(const std::wstring& path) const;

private:
    void Load();
    void Append(std::string_view bytes);
    void Keep(Table table);

    UniqueHandle m_file;
    std::vector<Table> m_tables;
};

} // namespace dataaccess
