#pragma once

#include "dataaccess/ServerObject.h"

#include <algorithm>
#include <string>

// Between the store's values and those of automation. Failures are thrown as an Error.
namespace dataaccess
{

inline constexpr wchar_t kErrorSource[] = L"Kestwyn Table Store";

std::wstring FromBstr(BSTR text);
BSTR ToBstr(const std::wstring& text);

Value FromVariant(const VARIANT& variant);
VARIANT ToVariant(const Value& value);

inline VARIANT_BOOL ToVariantBool(bool value)
{
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

// For optional arguments that the server has no use for.
void RequireOmitted(const VARIANT& argument);

// The position of the item that a collection's key stands for: the key is a position or a name.
template <class Items>
std::size_t FindItem(const Items& items, const VARIANT& key)
{
    const Value value = FromVariant(key);
    std::size_t position = items.size();
    if (const auto* number = std::get_if<std::int32_t>(&value))
        position = *number;
    else if constexpr (requires { items.front().name; })
    {
        const auto named = [&](const auto& item) { return CompareValues(item.name, value) == 0; };
        position = std::ranges::find_if(items, named) - items.begin();
    }
    if (position >= items.size())
        throw AdoError(ADO::adErrItemNotFound, L"The collection has no such item.");
    return position;
}

} // namespace dataaccess
