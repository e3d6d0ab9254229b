#include "components/database/TestTables.h"

#include "components/InstallationStatus.h"
#include "components/database/AddField.h"
#include "components/database/CommonSteps.h"

namespace
{

constexpr char kKeyColumn[] = "$ID$";

void AddPrimaryKey(const GuardedSteps& steps, ADOX::ITable& table)
{
    ComPtr<ADOX::IIndex> index;
    ComPtr<ADOX::Columns> columns;
    steps.Run("CreateInstance ADOX::Index", "MyIdx.CreateInstance(__uuidof(ADOX::Index))",
              [&] { return CreateAdoxObject(index); });
    steps.Run("Idx::put_Name(PrimaryKey)", "MyIdx->put_Name(_bstr_t(\"PrimaryKey\"))",
              [&] { return index->put_Name(ToBstr("PrimaryKey")); });
    steps.Run("Idx::get_Columns", "MyIdx->get_Columns(&cols)",
              [&] { return index->get_Columns(columns.Put()); });
    steps.Run("Idx-Columns::raw_Append($ID$)",
              "cols->raw_Append(_variant_t(_bstr_t(\"$ID$\")), ADOX::adInteger, 0)",
              [&] { return columns->Append(ToVariant(kKeyColumn), ADOX::adInteger, 0); });
    steps.Release(columns, "cols");
    steps.Run("Idx::put_PrimaryKey(true)", "MyIdx->put_PrimaryKey(_variant_t(true))",
              [&] { return index->put_PrimaryKey(VARIANT_TRUE); });
    steps.Run("Idx::put_Unique(true)", "MyIdx->put_Unique(_variant_t(true))",
              [&] { return index->put_Unique(VARIANT_TRUE); });

    ComPtr<ADOX::Indexes> indexes;
    steps.Run("Tab::get_Indexes", "MyTab->get_Indexes(&idxs)",
              [&] { return table.get_Indexes(indexes.Put()); });
    steps.Run("idxs->raw_Append($ID$-Idx)", "idxs->raw_Append(_variant_t(MyIdx.GetInterfacePtr()))",
              [&] { return indexes->Append(_variant_t(index.Get()), OmittedArgument()); });
    steps.Release(indexes, "idxs");
}

void CreateTable(CADODatabase& database, const char* name, const char* nameInLabels)
{
    TraceCheck("\nCreate table %s with index $ID$", name);
    const GuardedSteps steps(database.Connection(), Formatted("Create table %s: ", nameInLabels));
    ComPtr<ADOX::ITable> table;
    ComPtr<ADOX::Columns> columns;
    steps.Run("CreateInstance ADOX::Tables", "MyTab.CreateInstance(__uuidof(ADOX::Table))",
              [&] { return CreateAdoxObject(table); });
    steps.Run(Formatted("put_Name(%s)", name), Formatted("MyTab->put_Name(_bstr_t(\"%s\"))", name),
              [&] { return table->put_Name(ToBstr(name)); });
    steps.Run(Formatted("get_Columns(%s)", name), "MyTab->get_Columns(&cols)",
              [&] { return table->get_Columns(columns.Put()); });
    steps.Run("raw_Append($ID$)", "cols->raw_Append(_variant_t(\"$ID$\"), ADOX::adInteger, 0)",
              [&] { return columns->Append(ToVariant(kKeyColumn), ADOX::adInteger, 0); });
    steps.Run(Formatted("Tables::raw_Append(table %s)", name),
              "ipTables->raw_Append(_variant_t(MyTab.GetInterfacePtr()))",
              [&] { return database.GetTables()->Append(_variant_t(table.Get())); });
    steps.Release(columns, "cols");
    AddPrimaryKey(steps, *table.Get());
}

// The result of this step is a truth value.
void AddField(CADODatabase& database, const char* table, const char* field, ADOX::DataTypeEnum type,
              bool indexed = false)
{
    const long size = IsTextType(type) ? kNameLength : 0;
    const CString callText = Formatted(
        "KWDB_Engine_AddField(ipConnection, ipTables, \"%s\", \"%s\", %s, %ld, %s) != KWDB::DBTestFailed",
        table, field, GetTypeName(type), size, indexed ? "true" : "false");
    const auto add = [&]() -> HRESULT
    {
        return KWDB_Engine_AddField(database.Connection(), database.Tables(), table, field, type, size,
                                    indexed) != KWDB::DBTestFailed;
    };

    const GuardedSteps steps(database.Connection(), "");
    if (steps.Attempt(Formatted("Add field %s to table %s", field, table), callText, add) != TRUE)
        steps.FailWithErrorReport();
}

void AddCompositeIndex(CADODatabase& database)
{
    TraceCheck("\nAdd index TableID+Name) to table $Fields$");
    const GuardedSteps steps(database.Connection(), "Add index TableID+Name to $Fields$: ");
    ComPtr<ADOX::ITable> table = GetTable(steps, *database.GetTables(), "$Fields$");
    AddIndex(steps, *table.Get(), "x$TableID$Name$", {{"TableID", ADOX::adInteger, 0}, kNameIndexColumn});
    steps.Release(table, "tab");
}

} // namespace

void CreateTestTables(CADODatabase& database)
{
    CreateTable(database, "GalDirs", "GalDirs");

    CreateTable(database, "$Tables$", "$Table$");
    AddField(database, "$Tables$", "Name", ADOX::adVarWChar, /*indexed=*/true);

    CreateTable(database, "$Fields$", "$Fields$");
    AddField(database, "$Fields$", "TableID", ADOX::adInteger);
    AddField(database, "$Fields$", "Name", ADOX::adVarWChar);
    AddField(database, "$Fields$", "Type", ADOX::adInteger);
    AddCompositeIndex(database);
}
