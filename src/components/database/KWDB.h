#pragma once

#include "engine/BtString.h"
#include "foundation/Export.h"
#include "framework/String.h"

#include <utility>

class CADODatabase;
class CADOQuery;

// The handles by which the family's programs refer to a database, a table and a query. The programs
// link to their accessors here. A handle owns nothing that it points to.
namespace KWDB
{

struct TableInfo;

class Engine
{
public:
    explicit Engine(CADODatabase* database) : m_database(database) {}

    KW_API CADODatabase* DataBase() const;

private:
    CADODatabase* m_database;
};

class Table
{
public:
    Table(BtString databaseName, CString tableName, const TableInfo* info)
        : m_databaseName(std::move(databaseName)), m_tableName(std::move(tableName)), m_info(info)
    {
    }

    KW_API BtString GetDatabaseName() const;
    KW_API CString GetTableName() const;
    KW_API const TableInfo* GetTableInfo() const;

private:
    BtString m_databaseName;
    CString m_tableName;
    const TableInfo* m_info;
};

class Query
{
public:
    explicit Query(CADOQuery* query) : m_query(query) {}

    KW_API CADOQuery* GetIP() const;

private:
    CADOQuery* m_query;
};

} // namespace KWDB
