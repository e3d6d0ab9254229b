#pragma once

#include "dataaccess/store/Database.h"

#include <string_view>

// The two statements that the store understands. A name may stand in square brackets; a value is
// an integer, a text in single quotes or NULL. Failures are thrown as an Error.
namespace dataaccess
{

// INSERT INTO table (column, ...) VALUES (value, ...)
void ExecuteInsert(Database& database, std::wstring_view sql);

// SELECT * FROM table [WHERE column = value], and in place of the star COUNT(*) AS name or
// MAX(column) AS name.
Table ExecuteSelect(const Database& database, std::wstring_view sql);

} // namespace dataaccess
