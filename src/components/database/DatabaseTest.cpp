#include "components/database/DatabaseTest.h"

#include "components/database/ADODatabase.h"
#include "components/database/GuardedSteps.h"
#include "components/database/TestRows.h"
#include "components/database/TestTables.h"

namespace
{

void LogProperty(long index, const CString& name, _variant_t& value)
{
    const auto toText = [&] { return VariantChangeType(&value, &value, VARIANT_NOVALUEPROP, VT_BSTR); };
    try
    {
        ThrowIfFailed(toText());
        TraceCheck("Property %d (%s) = %s", index, name, CString(value.bstrVal));
    }
    catch (...)
    {
        TraceCheck("Property %d (%s) threw an exception when printing out its value", index, name);
    }
}

void LogConnectionProperties(const ComPtr<ADO::IConnection>& connection)
{
    const GuardedSteps steps(connection, "\t");
    ComPtr<ADO::Properties> properties;
    long count = 0;
    steps.Run("ipConnection->get_Properties", "ipConnection->get_Properties(&pvProps)",
              [&] { return connection->get_Properties(properties.Put()); });
    steps.Run("props->get_Count", "pvProps->get_Count(&nCount)",
              [&] { return properties->get_Count(&count); });

    for (long i = 0; i < count; ++i)
    {
        ComPtr<ADO::Property> property;
        _bstr_t name;
        _variant_t value;
        steps.Run(Formatted("props->get_Item(%ld)", i), "pvProps->get_Item(_variant_t(i), &pvProperty)",
                  [&] { return properties->get_Item(_variant_t(i), property.Put()); });
        steps.Run("prop->get_Name", "pvProperty->get_Name(&bname)",
                  [&] { return property->get_Name(name.GetAddress()); });
        steps.Run("prop->get_Value", "pvProperty->get_Value(&vvalue)",
                  [&] { return property->get_Value(&value); });
        steps.Release(property, "prop", "pvProperty");
        LogProperty(i, ToText(name), value);
    }
    steps.Release(properties, "props", "pvProps");
}

} // namespace

bool BuildTestDatabase(const char* path)
{
    CADODatabase database(path);
    if (!database.Create() || !database.Open())
        return false;
    try
    {
        LogConnectionProperties(database.Connection());
        CreateTestTables(database);
        InsertTestRows(database);
        VerifyTestRows(database);
        return true;
    }
    catch (const StepFailed&)
    {
        return false;
    }
}
