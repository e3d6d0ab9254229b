#include "components/database/ADODatabase.h"

#include "components/database/GuardedSteps.h"
#include "foundation/MachineFault.h"

namespace
{

// The calls of creating or opening a database. They are logged only when they fail, together with
// the state of the installation that the failure points to.
class Phase
{
public:
    explicit Phase(const char* name) : m_name(name) {}

    bool Created(HRESULT result, const char* className) const
    {
        return Passes(result, CString("CreateInstance ") + className, nullptr, "ADONotInstalled");
    }

    bool Called(HRESULT result, const char* call, ADO::IConnection* connection) const
    {
        return Passes(result, call, connection, "JETEngineNotInstalled");
    }

    bool Binds(ADOX::ICatalog& catalog, ADO::IConnection* connection, const _variant_t& asVariant,
               ComPtr<ADOX::Tables>& tables) const
    {
        return Called(catalog.put_ActiveConnection(asVariant), "put_ActiveConnection", connection) &&
               Called(catalog.get_Tables(tables.Put()), "get_Tables", connection);
    }

private:
    bool Passes(HRESULT result, const char* call, ADO::IConnection* connection, const char* diagnosis) const
    {
        if (SUCCEEDED(result))
            return true;
        TraceStatus("%s: %s failed, returned %x", m_name, call, result);
        DumpADOErrors(connection);
        TraceStatus("%s", diagnosis);
        return false;
    }

    const char* m_name;
};

bool CreateFileOf(ADOX::ICatalog& catalog, const CString& connectionString, _variant_t& connection)
{
    try
    {
        CallForeignCode([&] { ThrowIfFailed(catalog.Create(ToBstr(connectionString), &connection)); });
    }
    catch (const _com_error& error)
    {
        TraceStatus("CreateDB: Create DB failed. HRESULT: %x, Source: %s, description: %s, ErrorMessage: %s",
                    error.Error(), GetComErrorSource(error), GetComErrorDescription(error),
                    GetComErrorMessage(error));
        return false;
    }
    catch (...)
    {
        TraceStatus("CreateDB: Create DB failed with unspecified exception");
        return false;
    }
    if (connection.vt != VT_DISPATCH)
        TraceStatus("CreateDB: Creating Database failed, didn't return correct data type (%d)",
                    connection.vt);
    return connection.vt == VT_DISPATCH;
}

} // namespace

bool CADODatabase::Create() const
{
    const Phase phase("CreateDB");
    ComPtr<ADOX::ICatalog> catalog;
    _variant_t created;
    if (!phase.Created(CreateAdoxObject(catalog), "ADOX::Catalog") ||
        !CreateFileOf(*catalog.Get(), ConnectionString(), created))
        return false;

    ComPtr<ADO::IConnection> connection;
    if (created.pdispVal)
        created.pdispVal->QueryInterface(kInterfaceId<ADO::IConnection>, connection.PutVoid());
    ComPtr<ADOX::Tables> tables;
    if (!phase.Binds(*catalog.Get(), connection.Get(), created, tables))
        return false;
    TraceStatus("CreateDB: %s created successfully", m_path);
    return true;
}

bool CADODatabase::Open()
{
    const Phase phase("OpenDB");
    if (!phase.Created(CreateAdoxObject(m_catalog), "ADOX::Catalog") ||
        !phase.Created(CreateAdoObject(m_connection), "CADOConnection"))
        return false;

    ADO::IConnection* const connection = m_connection.Get();
    const HRESULT opened =
        connection->Open(ToBstr(ConnectionString()), ToBstr("Admin"), ToBstr(""), ADO::adOptionUnspecified);
    if (!phase.Called(opened, "Open", connection) ||
        !phase.Binds(*m_catalog.Get(), connection, _variant_t(connection), m_tables))
        return false;
    TraceStatus("OpenDB: %s opened successfully", m_path);
    return true;
}

BtString CADODatabase::GetDatabaseNameAsBtString() const
{
    return m_path;
}

ADOX::Tables* CADODatabase::GetTables() const
{
    return m_tables.Get();
}

// Without quotes a semicolon in the path would begin another setting.
CString CADODatabase::ConnectionString() const
{
    const CString source = m_path.FindOneOf(";\"'") >= 0 ? Quoted(m_path) : m_path;
    return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + source +
           ";Jet OLEDB:Database Locking Mode=0;Locale Identifier=1033;";
}
