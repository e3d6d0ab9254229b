/*
 * Converts between automation's strings and VARIANTs and the store's values, which are null, a
 * text or a 32-bit integer; strings that it allocates pass to the caller.
 */
#include "dataaccess/Conversions.h"

#include <new>

namespace dataaccess
{

// Null counts as an empty text, and taking the length from the BSTR keeps embedded null
// characters.
std::wstring FromBstr(BSTR text)
{
    return text ? std::wstring(text, SysStringLen(text)) : std::wstring();
}

BSTR ToBstr(const std::wstring& text)
{
    const BSTR copy = SysAllocStringLen(text.data(), text.size());
    if (!copy)
        throw std::bad_alloc();
    return copy;
}

Value FromVariant(const VARIANT& variant)
{
    if (variant.vt == VT_EMPTY || variant.vt == VT_NULL)
        return Null();
    if (variant.vt == VT_BSTR)
        return FromBstr(variant.bstrVal);

    // Other types are coerced: VARIANT_TRUE becomes -1, and a number beyond 32 bits fails.
    // VARIANT_NOVALUEPROP keeps an object's default property from being read.
    VARIANT number{};
    if (FAILED(VariantChangeType(&number, const_cast<VARIANT*>(&variant), VARIANT_NOVALUEPROP, VT_I4)))
        throw Error{DB_E_CANTCONVERTVALUE, L"The value is neither a text nor a 32-bit integer."};
    return static_cast<std::int32_t>(number.lVal);
}

VARIANT ToVariant(const Value& value)
{
    VARIANT variant{};
    variant.vt = VT_NULL;
    if (const auto* number = std::get_if<std::int32_t>(&value))
    {
        variant.vt = VT_I4;
        variant.lVal = *number;
    }
    else if (const auto* text = std::get_if<std::wstring>(&value))
    {
        variant.vt = VT_BSTR;
        variant.bstrVal = ToBstr(*text);
    }
    return variant;
}

void RequireOmitted(const VARIANT& argument)
{
    // Automation marks an omitted argument with VT_ERROR.
    if (argument.vt != VT_ERROR)
        throw Error{E_NOTIMPL, L"The optional argument is not supported."};
}

} // namespace dataaccess
