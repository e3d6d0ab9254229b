#include "components/database/AddField.h"

#include "components/InstallationStatus.h"
#include "components/database/CommonSteps.h"

namespace
{

void AllowEmptyText(const GuardedSteps& steps, ADOX::Columns& columns, const char* field)
{
    ComPtr<ADOX::IColumn> column;
    ComPtr<ADO::Properties> properties;
    ComPtr<ADO::Property> property;
    steps.Run("cols->get_Item", "cols->get_Item(_variant_t(szField), &col)",
              [&] { return columns.get_Item(ToVariant(field), column.Put()); });
    steps.Run("cols->get_Properties", "col->get_Properties(&pvProps)",
              [&] { return column->get_Properties(properties.Put()); });
    steps.Run("props->get_Item(Jet OLEDB:Allow Zero Length)",
              "pvProps->get_Item(_variant_t(\"Jet OLEDB:Allow Zero Length\"), &pvProperty)",
              [&] { return properties->get_Item(ToVariant("Jet OLEDB:Allow Zero Length"), property.Put()); });
    steps.Run("prop->put_Value(true)", "pvProperty->put_Value(_variant_t(true))",
              [&] { return property->put_Value(_variant_t(true)); });
    steps.Release(property, "prop", "pvProperty");
    steps.Release(properties, "props", "pvProps");
    steps.Release(column, "col");
}

void AppendColumn(const GuardedSteps& steps, ADOX::ITable& table, const char* field, ADOX::DataTypeEnum type,
                  long size)
{
    ComPtr<ADOX::Columns> columns;
    ComPtr<ADOX::IColumn> column;
    steps.Run("get_Columns", "tab->get_Columns(&cols)", [&] { return table.get_Columns(columns.Put()); });
    steps.Run("CreateInstance(Column)", "pColumn.CreateInstance(__uuidof(ADOX::Column))",
              [&] { return CreateAdoxObject(column); });

    ThrowIfFailed(column->put_Name(ToBstr(field)));
    ThrowIfFailed(column->put_Type(type));
    ThrowIfFailed(column->put_DefinedSize(size));
    if (IsTextType(type))
        ThrowIfFailed(column->put_Attributes(ADOX::adColNullable));

    steps.Run("cols->raw_Append(Column)", "cols->raw_Append(_variant_t((IDispatch *)pColumn), adt, nSize)",
              [&] { return columns->Append(_variant_t(column.Get()), type, size); });
    if (IsTextType(type))
        AllowEmptyText(steps, *columns.Get(), field);
    steps.Release(columns, "cols");
}

void FillRows(const GuardedSteps& steps, ADO::IRecordset& rows, const char* field, bool isText)
{
    VARIANT_BOOL isEmpty = VARIANT_TRUE;
    steps.Run("get_BOF", "ipRecordset->get_BOF(&vbBOFEOF)", [&] { return rows.get_BOF(&isEmpty); });
    if (isEmpty)
        return;

    const _variant_t blank = isText ? ToVariant("") : _variant_t(0L);
    const CString putText =
        Formatted("ipRecordset->put_Collect(_variant_t(szField), _variant_t(%s))", isText ? "\"\"" : "0L");
    steps.Run("MoveFirst", "ipRecordset->MoveFirst()", [&] { return rows.MoveFirst(); });
    while (!IsAtEnd(steps, rows, "vbBOFEOF"))
    {
        steps.Run("put_Collect", putText, [&] { return rows.put_Collect(ToVariant(field), blank); });
        UpdateRow(steps, "Update", rows);
        steps.Run("MoveNext", "ipRecordset->MoveNext()", [&] { return rows.MoveNext(); });
    }
}

} // namespace

int KWDB_Engine_AddField(ComPtr<ADO::IConnection>& connection, ComPtr<ADOX::Tables>& tables,
                         const char* table, const char* field, ADOX::DataTypeEnum type, long size,
                         bool indexed)
{
    TraceCheck("\nAdd field %s to table %s", field, table);
    const GuardedSteps steps(connection, "\t");
    try
    {
        ComPtr<ADOX::ITable> definition;
        steps.Run("ADOX::Tables::get_Item", "ipTables->get_Item(_variant_t(szTable), &tab)",
                  [&] { return tables->get_Item(ToVariant(table), definition.Put()); });
        AppendColumn(steps, *definition.Get(), field, type, size);

        ComPtr<ADO::IRecordset> rows = CreateIndexedRecordset(steps, "PrimaryKey");
        OpenRecordset(steps, "Open", *rows.Get(), connection.Get(), table, "szTable", ADO::adCmdTableDirect);
        FillRows(steps, *rows.Get(), field, IsTextType(type));
        steps.Release(rows, "ipRecordset");

        if (indexed)
            AddIndex(steps, *definition.Get(), "Name", {kNameIndexColumn});
        steps.Release(definition, "tab");
        return 0;
    }
    catch (const StepFailed&)
    {
        tables.Reset();
        connection.Reset();
        return KWDB::DBTestFailed;
    }
}
