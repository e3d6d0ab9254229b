#pragma once

#include "components/database/GuardedSteps.h"

#include <initializer_list>

// Guarded steps that several parts of the database test have in common.

bool IsTextType(ADOX::DataTypeEnum type);

// As the log spells it, such as "ADOX::adInteger".
const char* GetTypeName(ADOX::DataTypeEnum type);

ComPtr<ADOX::ITable> GetTable(const GuardedSteps& steps, ADOX::Tables& tables, const char* name);

struct IndexColumn
{
    const char* name;
    ADOX::DataTypeEnum type;
    long size;
};

inline constexpr long kNameLength = 255;
inline constexpr IndexColumn kNameIndexColumn{"Name", ADOX::adVarChar, kNameLength};

// Adds an index that allows duplicates.
void AddIndex(const GuardedSteps& steps, ADOX::ITable& table, const char* name,
              std::initializer_list<IndexColumn> columns);

ComPtr<ADO::IRecordset> CreateRecordset(const GuardedSteps& steps);

// A recordset that will open a table in the order of an index.
ComPtr<ADO::IRecordset> CreateIndexedRecordset(const GuardedSteps& steps, const char* index);

// Opens with a keyset cursor and optimistic locking. The call text shows the source as sourceInCall.
void OpenRecordset(const GuardedSteps& steps, const char* label, ADO::IRecordset& recordset,
                   ADO::IConnection* connection, const char* source, const char* sourceInCall,
                   ADO::CommandTypeEnum kind);

bool IsAtEnd(const GuardedSteps& steps, ADO::IRecordset& recordset, const char* flagInCall = "vbEOF");

void UpdateRow(const GuardedSteps& steps, const char* label, ADO::IRecordset& recordset);
