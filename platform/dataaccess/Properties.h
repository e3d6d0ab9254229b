#pragma once

#include "dataaccess/ServerObject.h"

#include <functional>
#include <string>
#include <vector>

namespace dataaccess
{

// A provider's property of a connection or a column; one without a setter is read-only.
struct Property
{
    std::wstring name;
    std::function<Value()> get;
    std::function<void(const Value&)> set = nullptr;
};

void ReturnProperties(ADO::Properties** out, ConnectionState connection, std::vector<Property> properties);

} // namespace dataaccess
