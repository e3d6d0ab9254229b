#pragma once

#include "framework/DatabaseInterfaces.h"
#include "framework/Handle.h"

// Appends a column to a table that has an index "PrimaryKey", and gives it an empty text or 0 in
// every row. A text column takes null and the empty text. The index that may be asked for is always
// "Name" on the column "Name".
//
// Returns 0, or KWDB::DBTestFailed after it has released the caller's connection and tables. A
// column object that rejects its name, type, size or attributes throws a _com_error.
int KWDB_Engine_AddField(ComPtr<ADO::IConnection>& connection, ComPtr<ADOX::Tables>& tables,
                         const char* table, const char* field, ADOX::DataTypeEnum type, long size,
                         bool indexed);
