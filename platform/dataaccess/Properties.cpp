/*
 * Presents a list of Property records as an ADO Properties collection. ReturnProperties wraps the
 * list, get_Item makes a new object around a copy of one record, and that object calls the
 * record's getter or setter when its value is read or written. Values are thus fetched anew at
 * each read and are not kept here.
 */
#include "dataaccess/Properties.h"

#include "dataaccess/Conversions.h"
#include "dataaccess/Unimplemented.h"

namespace dataaccess
{
namespace
{

class PropertyObject final : public ServerObject<PropertyBase>
{
public:
    PropertyObject(ConnectionState connection, Property property)
        : ServerObject(std::move(connection)), m_property(std::move(property))
    {
    }

    STDMETHODIMP get_Name(BSTR* name) override
    {
        return Call("Property::get_Name", [&] { *name = ToBstr(m_property.name); });
    }

    STDMETHODIMP get_Value(VARIANT* value) override
    {
        return Call("Property::get_Value", [&] { *value = ToVariant(m_property.get()); });
    }

    STDMETHODIMP put_Value(VARIANT value) override
    {
        // Conversion precedes the check in Set, so an unconvertible value reports the conversion
        // error even for a read-only property.
        return Call("Property::put_Value", [&] { Set(FromVariant(value)); });
    }

private:
    void Set(const Value& value)
    {
        // An empty std::function tests as false; calling it would throw std::bad_function_call
        // instead of an Error.
        if (!m_property.set)
            throw AdoError(ADO::adErrIllegalOperation, L"The property is read-only.");
        m_property.set(value);
    }

    Property m_property;
};

class PropertiesObject final : public ServerObject<PropertiesBase>
{
public:
    PropertiesObject(ConnectionState connection, std::vector<Property> properties)
        : ServerObject(std::move(connection)), m_properties(std::move(properties))
    {
    }

    STDMETHODIMP get_Count(long* count) override
    {
        return Call("Properties::get_Count", [&] { *count = m_properties.size(); });
    }

    STDMETHODIMP get_Item(VARIANT key, ADO::Property** item) override
    {
        // The key is a name or a position from 0. With two properties, 0 and 1 are valid, and -1
        // becomes a huge unsigned position that FindItem refuses like 2.
        return Call(
            "Properties::get_Item", [&]
            { ReturnObject<PropertyObject>(item, m_connection, m_properties[FindItem(m_properties, key)]); });
    }

private:
    std::vector<Property> m_properties;
};

} // namespace

void ReturnProperties(ADO::Properties** out, ConnectionState connection, std::vector<Property> properties)
{
    ReturnObject<PropertiesObject>(out, std::move(connection), std::move(properties));
}

} // namespace dataaccess
