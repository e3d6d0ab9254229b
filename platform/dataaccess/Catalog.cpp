/*
 * Implements the ADOX catalog and its collection of tables on top of a database connection. A
 * catalog gets its connection either by creating a database or from a connection object put into
 * it; get_Tables passes it on to a TablesObject, which finds and appends tables through it. Each
 * method does its work in a lambda handed to Call under the method's name, and returns Call's
 * result.
 */
#include "dataaccess/Catalog.h"

#include "dataaccess/Connection.h"
#include "dataaccess/Conversions.h"
#include "dataaccess/Schema.h"

namespace dataaccess
{
namespace
{

class TablesObject final : public ServerObject<TablesBase>
{
public:
    explicit TablesObject(ConnectionState connection) : ServerObject(std::move(connection)) {}

    STDMETHODIMP get_Item(VARIANT key, ADOX::ITable** item) override
    {
        return Call("Tables::get_Item",
                    [&]
                    {
                        const std::vector<Table>& tables = m_connection->GetDatabase().GetTables();
                        // The item is given the table's name, not a reference into the list.
                        ReturnObject<TableObject>(item, m_connection, tables[FindItem(tables, key)].name);
                    });
    }

    STDMETHODIMP Append(VARIANT table) override
    {
        return Call("Tables::Append", [&] { OwnObject<TableObject>(table).AppendTo(m_connection); });
    }
};

class CatalogObject final : public ServerObject<CatalogBase>
{
public:
    STDMETHODIMP Create(BSTR connectionString, VARIANT* connection) override
    {
        return Call("Catalog::Create",
                    [&]
                    {
                        ObjectPtr<ConnectionObject> created = MakeObject<ConnectionObject>();
                        // Connect comes first, so that if it throws, neither the catalog nor the
                        // caller's VARIANT has changed.
                        created->Connect(FromBstr(connectionString), Database::Mode::Create);
                        m_connection = created->GetConnection();
                        connection->vt = VT_DISPATCH;
                        // Detach gives the caller the reference that the local pointer would
                        // otherwise release on leaving.
                        connection->pdispVal = created.Detach();
                    });
    }

    STDMETHODIMP put_ActiveConnection(VARIANT connection) override
    {
        return Call("Catalog::put_ActiveConnection",
                    [&] { m_connection = OwnObject<ConnectionObject>(connection).GetConnection(); });
    }

    STDMETHODIMP get_Tables(ADOX::Tables** tables) override
    {
        return Call("Catalog::get_Tables",
                    [&]
                    {
                        if (!m_connection)
                            throw AdoError(ADO::adErrInvalidConnection, L"The catalog has no connection.");
                        // The collection holds its own connection state from here on, so a later
                        // put_ActiveConnection does not redirect it.
                        ReturnObject<TablesObject>(tables, m_connection);
                    });
    }
};

} // namespace

HRESULT CreateCatalog(REFIID id, void** object)
{
    return CreateObject<CatalogObject>(id, object);
}

} // namespace dataaccess
