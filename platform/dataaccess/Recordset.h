#pragma once

#include <windows.h>

namespace dataaccess
{

// ADO's Recordset: over a table (adCmdTableDirect), or read-only over a SELECT (adCmdText).
HRESULT CreateRecordset(REFIID id, void** object);

} // namespace dataaccess
