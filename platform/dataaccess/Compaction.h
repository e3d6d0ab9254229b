#pragma once

#include <windows.h>

// The two ways to a compaction: the OLE DB data source, and the export ConfigDSN, through which the
// ODBC installer hands a COMPACT_DB request to a driver.
namespace dataaccess
{

HRESULT CreateDataSource(REFIID id, void** object);

} // namespace dataaccess
