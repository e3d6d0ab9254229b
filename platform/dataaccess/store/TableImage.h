#pragma once

#include "dataaccess/store/Table.h"

#include <string>
#include <string_view>

namespace dataaccess
{

// A table as bytes: 32-bit numbers and UTF-16 texts, each text and list behind its length.
std::string EncodeTable(const Table& table);

// Takes one table off the front of the bytes; throws an Error when they hold none.
Table DecodeTable(std::string_view& bytes);

} // namespace dataaccess
