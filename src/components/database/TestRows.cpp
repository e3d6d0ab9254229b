#include "components/database/TestRows.h"

#include "components/database/CommonSteps.h"
#include "foundation/SystemLibrary.h"

namespace
{

// The native error that Jet gives when msjtes40.dll is not registered.
constexpr long kExpressionServiceMissing = static_cast<long>(0xE0BBF3E4);

// Seek takes its key as an array with a value for each column of the index.
_variant_t MakeKey(const char* text)
{
    _variant_t key;
    key.parray = SafeArrayCreateVector(VT_VARIANT, 0, 1);
    ThrowIfFailed(key.parray ? S_OK : E_OUTOFMEMORY);
    key.vt = VT_ARRAY | VT_VARIANT;

    LONG first = 0;
    _variant_t value = ToVariant(text);
    ThrowIfFailed(SafeArrayPutElement(key.parray, &first, &value));
    return key;
}

void BlankField(const GuardedSteps& steps, ADO::Fields& fields, long index)
{
    ComPtr<ADO::Field> field;
    ADO::DataTypeEnum type = ADO::adEmpty;
    steps.Run("get_Item", "ipFields->get_Item(_variant_t(i), &ipField)",
              [&] { return fields.get_Item(_variant_t(index), field.Put()); });
    steps.Run("get_Type", "ipField->get_Type(&adt)", [&] { return field->get_Type(&type); });
    if (type != ADO::adInteger && !IsTextType(type))
        return TraceCheck("Error: Got unknonwn data type %d!", type);

    steps.Run("put_Value", "ipField->put_Value(vtData)",
              [&] { return field->put_Value(IsTextType(type) ? ToVariant("") : _variant_t(0L)); });
    steps.Release(field, "ipField");
}

void AddBlankRow(const GuardedSteps& steps, ADO::IRecordset& rows)
{
    ComPtr<ADO::Fields> fields;
    long count = 0;
    steps.Run("ipRecordset->AddNew", "ipRecordset->AddNew(varFields, varValues)",
              [&] { return rows.AddNew(OmittedArgument(), OmittedArgument()); });
    steps.Run("get_Fields", "ipRecordset->get_Fields(&ipFields)",
              [&] { return rows.get_Fields(fields.Put()); });
    steps.Run("get_Count", "ipFields->get_Count(&nFields)", [&] { return fields->get_Count(&count); });
    for (long i = 0; i < count; ++i)
        BlankField(steps, *fields.Get(), i);
    steps.Release(fields, "ipFields");
}

void InsertThroughRecordset(CADODatabase& database)
{
    TraceCheck("\nInsert table GalDirs into $Tables$");
    const GuardedSteps steps(database.Connection(), "Insert table GalDirs into $Tables$: ");
    ComPtr<ADOX::ITable> table = GetTable(steps, *database.GetTables(), "$Tables$");
    ComPtr<ADO::IRecordset> rows = CreateIndexedRecordset(steps, "Name");
    OpenRecordset(steps, "Open($Tables$)", *rows.Get(), database.Connection().Get(), "$Tables$",
                  Quoted("$Tables$"), ADO::adCmdTableDirect);

    steps.RunSeek("Seek(GalDirs)", "ipRecordset->Seek(varSeek, ADO::adSeekFirstEQ); VariantClear(&varSeek)",
                  [&] { return rows->Seek(MakeKey("GalDirs"), ADO::adSeekFirstEQ); });
    if (!IsAtEnd(steps, *rows.Get()))
        steps.Fail("get_EOF returns false, i.e. Seek found a record, which should NOT have happened!");

    AddBlankRow(steps, *rows.Get());
    steps.Run("ipRecordset->put_Collect($ID$, 1)",
              "ipRecordset->put_Collect(_variant_t(_bstr_t(\"$ID$\")), _variant_t(1L))",
              [&] { return rows->put_Collect(ToVariant("$ID$"), _variant_t(1L)); });
    UpdateRow(steps, "ipRecordset->Update($ID$)", *rows.Get());
    steps.Run("ipRecordset->put_Collect(Name, GalDirs)",
              "ipRecordset->put_Collect(_variant_t(_bstr_t(\"Name\")), _variant_t(\"GalDirs\"))",
              [&] { return rows->put_Collect(ToVariant("Name"), ToVariant("GalDirs")); });
    UpdateRow(steps, "ipRecordset->Update(Name)", *rows.Get());
    steps.Release(rows, "ipRecordset");
    steps.Release(table, "tab");
}

bool RegisterExpressionService()
{
    TraceCheck(">>>>>>>> Problem described in MS KB 317708 identified - trying to register msjtes40.dll");

    // The library stays loaded.
    const HMODULE library = LoadSystemLibrary("msjtes40.dll").Detach();
    const auto registerServer = GetFunction<HRESULT WINAPI()>(library, "DllRegisterServer");
    const HRESULT result = registerServer ? registerServer() : E_FAIL;
    if (!library)
        TraceCheck("Module msjtes40.dll not found (not in path)");
    else if (!registerServer)
        TraceCheck("Entry point DllRegisterServer in Module msjtes40.dll not found");
    else if (FAILED(result))
        TraceCheck("Registering msjtes40.dll failed with hr=%X", result);
    else
        TraceCheck("Registering msjtes40.dll succeeded, now retrying failed command");
    return SUCCEEDED(result);
}

void InsertThroughSql(CADODatabase& database, int id, const char* name, bool mayRepair)
{
    constexpr char kLabel[] = "ADO::Connection::Execute";
    const CString sql = Formatted("insert into [$tables$] ([$ID$], Name) Values (%d, '%s')", id, name);
    const CString callText = Formatted(
        "ipConnection->Execute(_bstr_t(\"%s\"), %s, ADO::adCmdText | ADO::adExecuteNoRecords, &ipRecordset)",
        sql.GetString(), mayRepair ? "NULL" : "0");
    const auto execute = [&]
    {
        ComPtr<ADO::IRecordset> none;
        return database.Connection()->Execute(ToBstr(sql), nullptr,
                                              long{ADO::adCmdText} | ADO::adExecuteNoRecords, none.Put());
    };

    const GuardedSteps steps(database.Connection(),
                             Formatted("Insert table %s into $Tables$ using SQL: ", name));
    const HRESULT result = steps.Attempt(kLabel, callText, execute);
    if (SUCCEEDED(result))
        return;

    long nativeError = 0;
    DumpADOErrors(database.Connection().Get(), &nativeError);
    const bool repairable =
        mayRepair && result == DB_E_ERRORSINCOMMAND && nativeError == kExpressionServiceMissing;
    if (!repairable || !RegisterExpressionService() || FAILED(steps.AttemptAgain(kLabel, execute)))
        throw StepFailed();
}

struct Query
{
    const char* ordinal;
    const char* sql;
    const char* field;
    VARTYPE type;
    const char* value;
    const char* sqlInLabel = sql;
};

constexpr Query kQueries[] = {
    {"", "SELECT * FROM [$Tables$] WHERE [$ID$] = 2", "Name", VT_BSTR, "SetDirs"},
    {" (2)", "SELECT * FROM [$Tables$] WHERE Name = 'GalDirs'", "$ID$", VT_I4, "1",
     "SELECT * FROM [$Tables$] WHERE [Name] = 'GalDirs'"},
    {" (3)", "SELECT Count(*) as cnt FROM [$Tables$]", "cnt", VT_I4, "3"},
    {" (4)", "SELECT max([$id$]) as mx FROM [$Tables$]", "mx", VT_I4, "3"},
};

void CheckAnswer(const GuardedSteps& steps, const Query& query, const _variant_t& answer)
{
    if (answer.vt != query.type)
        steps.Fail(Formatted("get_Collect returns variant with wrong type %d!", answer.vt));

    const bool isText = answer.vt == VT_BSTR;
    const CString value = isText ? CString(answer.bstrVal) : Formatted("%ld", answer.lVal);
    if (value != query.value)
        steps.Fail(Formatted("get_Collect returns %s%s instead of %s!", isText ? "string " : "",
                             value.GetString(), query.value));
    steps.Note("get_Collect returned " + value);
}

void RunQuery(CADODatabase& database, const Query& query)
{
    const GuardedSteps steps(database.Connection(),
                             Formatted("Querying table $tables$ using SQL%s: ", query.ordinal));
    ComPtr<ADO::IRecordset> rows = CreateRecordset(steps);
    OpenRecordset(steps, Formatted("Open(%s)", query.sqlInLabel), *rows.Get(), database.Connection().Get(),
                  query.sql, Quoted(query.sql), ADO::adCmdText);
    if (IsAtEnd(steps, *rows.Get()))
        steps.Fail(
            "get_EOF returns true, i.e. SQL query did not find a record, which should NOT have happened!");

    _variant_t answer;
    steps.Run(Formatted("get_Collect(\"%s\")", query.field),
              Formatted("ipRecordset->get_Collect(_variant_t(_bstr_t(\"%s\")), &varData)", query.field),
              [&] { return rows->get_Collect(ToVariant(query.field), &answer); });
    CheckAnswer(steps, query, answer);
    steps.Release(rows, "ipRecordset");
}

} // namespace

void InsertTestRows(CADODatabase& database)
{
    InsertThroughRecordset(database);
    TraceCheck("\nInsert table SetDirs into $Tables$ using SQL");
    InsertThroughSql(database, 2, "SetDirs", /*mayRepair=*/true);
    InsertThroughSql(database, 3, "Img", /*mayRepair=*/false);
}

void VerifyTestRows(CADODatabase& database)
{
    TraceCheck("\nQuerying table $tables$ using SQL");
    for (const Query& query : kQueries)
        RunQuery(database, query);
}
