#include "components/database/KWDB.h"

namespace KWDB
{

CADODatabase* Engine::DataBase() const
{
    return m_database;
}

BtString Table::GetDatabaseName() const
{
    return m_databaseName;
}

CString Table::GetTableName() const
{
    return m_tableName;
}

const TableInfo* Table::GetTableInfo() const
{
    return m_info;
}

CADOQuery* Query::GetIP() const
{
    return m_query;
}

} // namespace KWDB
