#include "components/database/CommonSteps.h"

bool IsTextType(ADOX::DataTypeEnum type)
{
    return type == ADOX::adVarWChar || type == ADOX::adLongVarWChar;
}

const char* GetTypeName(ADOX::DataTypeEnum type)
{
    switch (type)
    {
    case ADOX::adInteger:
        return "ADOX::adInteger";
    case ADOX::adVarChar:
        return "ADOX::adVarChar";
    case ADOX::adVarWChar:
        return "ADOX::adVarWChar";
    default:
        return "adt";
    }
}

ComPtr<ADOX::ITable> GetTable(const GuardedSteps& steps, ADOX::Tables& tables, const char* name)
{
    ComPtr<ADOX::ITable> table;
    steps.Run(Formatted("ADOX::Tables::get_Item(%s)", name),
              Formatted("ipTables->get_Item(_variant_t(\"%s\"), &tab)", name),
              [&] { return tables.get_Item(ToVariant(name), table.Put()); });
    return table;
}

void AddIndex(const GuardedSteps& steps, ADOX::ITable& table, const char* name,
              std::initializer_list<IndexColumn> columns)
{
    ComPtr<ADOX::Indexes> indexes;
    ComPtr<ADOX::IIndex> index;
    ComPtr<ADOX::Columns> indexColumns;
    steps.Run("tab->get_Indexes", "tab->get_Indexes(&idxs)",
              [&] { return table.get_Indexes(indexes.Put()); });
    steps.Run("MyIdx.CreateInstance(Index)", "MyIdx.CreateInstance(__uuidof(ADOX::Index))",
              [&] { return CreateAdoxObject(index); });
    steps.Run(Formatted("MyIdx->put_Name(%s)", name), Formatted("MyIdx->put_Name(_bstr_t(\"%s\"))", name),
              [&] { return index->put_Name(ToBstr(name)); });
    steps.Run("MyIdx->get_Columns", "MyIdx->get_Columns(&cols)",
              [&] { return index->get_Columns(indexColumns.Put()); });
    for (const IndexColumn& column : columns)
    {
        steps.Run(Formatted("idx-cols->raw_Append(%s)", column.name),
                  Formatted("cols->raw_Append(_variant_t(\"%s\"), %s, %ld)", column.name,
                            GetTypeName(column.type), column.size),
                  [&] { return indexColumns->Append(ToVariant(column.name), column.type, column.size); });
    }
    steps.Run("MyIdx->put_Unique(false)", "MyIdx->put_Unique(_variant_t(false))",
              [&] { return index->put_Unique(VARIANT_FALSE); });
    steps.Run("idxs->raw_Append(MyIdx)", "idxs->raw_Append(_variant_t(MyIdx.GetInterfacePtr()))",
              [&] { return indexes->Append(_variant_t(index.Get()), OmittedArgument()); });
    steps.Release(indexColumns, "cols");
    steps.Release(indexes, "idxs");
}

ComPtr<ADO::IRecordset> CreateRecordset(const GuardedSteps& steps)
{
    ComPtr<ADO::IRecordset> recordset;
    steps.Run("CoCreateInstance(CADORecordset)",
              "CoCreateInstance(CLSID_CADORecordset, 0, CLSCTX_INPROC_SERVER, IID_IADORecordset, (LPVOID "
              "*)&ipRecordset)",
              [&] { return CreateAdoObject(recordset); });
    return recordset;
}

ComPtr<ADO::IRecordset> CreateIndexedRecordset(const GuardedSteps& steps, const char* index)
{
    ComPtr<ADO::IRecordset> recordset = CreateRecordset(steps);
    steps.Run(Formatted("put_Index(%s)", index), Formatted("ipRecordset->put_Index(_bstr_t(\"%s\"))", index),
              [&] { return recordset->put_Index(ToBstr(index)); });
    return recordset;
}

void OpenRecordset(const GuardedSteps& steps, const char* label, ADO::IRecordset& recordset,
                   ADO::IConnection* connection, const char* source, const char* sourceInCall,
                   ADO::CommandTypeEnum kind)
{
    const CString callText = Formatted(
        "ipRecordset->Open(_variant_t(%s), _variant_t(ipConnection), ADO::adOpenKeyset, "
        "ADO::adLockOptimistic, ADO::%s)",
        sourceInCall, kind == ADO::adCmdText ? "adCmdText" : "adCmdTableDirect");
    const auto open = [&]
    {
        return recordset.Open(ToVariant(source), _variant_t(connection), ADO::adOpenKeyset,
                              ADO::adLockOptimistic, kind);
    };
    steps.Run(label, callText, open);
}

bool IsAtEnd(const GuardedSteps& steps, ADO::IRecordset& recordset, const char* flagInCall)
{
    VARIANT_BOOL atEnd = VARIANT_TRUE;
    steps.Run("get_EOF", Formatted("ipRecordset->get_EOF(&%s)", flagInCall),
              [&] { return recordset.get_EOF(&atEnd); });
    return atEnd;
}

void UpdateRow(const GuardedSteps& steps, const char* label, ADO::IRecordset& recordset)
{
    steps.Run(label, "ipRecordset->Update(varFields, varValues)",
              [&] { return recordset.Update(OmittedArgument(), OmittedArgument()); });
}
