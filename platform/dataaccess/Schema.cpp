/*
 * Builds tables, columns and indexes as drafts and adds them to a database through ADOX's Append
 * calls. The put methods fill a draft; once it has been appended they fail with
 * adErrObjectInCollection. A table object and its Columns and Indexes collections share one
 * TableDefinition, which directs reads and changes to the draft or, after binding, to the
 * database's table. Columns and indexes can therefore be appended both before and after their
 * table is.
 */
#include "dataaccess/Schema.h"

#include "dataaccess/Conversions.h"
#include "dataaccess/Properties.h"

namespace dataaccess
{
namespace
{

// Guards each Draft() accessor: writing to a draft after its append would change only the local
// copy and not the database.
void RequireDraft(bool isDraft)
{
    if (!isDraft)
        throw AdoError(ADO::adErrObjectInCollection, L"The object has been appended already.");
}

} // namespace

// Has two states: a draft while m_connection is null, and bound once Bind has set it. The draft's
// name matters in both, because a bound table is looked up by it.
class TableDefinition
{
public:
    const ConnectionState& GetConnection() const { return m_connection; }
    const Table& Get() const
    {
        // A bound table is looked up at each call, so callers see its present columns and should
        // not keep the reference across a Bind.
        return m_connection ? m_connection->GetDatabase().GetTable(m_draft.name) : m_draft;
    }

    Table& Draft()
    {
        RequireDraft(!m_connection);
        return m_draft;
    }

    // From now on the draft only names the database's table.
    void Bind(ConnectionState connection) { m_connection = std::move(connection); }

    // Applies one edit to whichever table counts. Before binding it alters only the draft, which
    // reaches the database later as a whole through AddTable.
    void Change(const std::function<void(Table&)>& change)
    {
        if (m_connection)
            m_connection->GetDatabase().ChangeTable(m_draft.name, change);
        else
            change(m_draft);
    }

private:
    ConnectionState m_connection;
    Table m_draft;
};

namespace
{

using SharedTable = std::shared_ptr<TableDefinition>;

// Is a free draft while m_table is null, and otherwise stands for a column of that table. In the
// second case m_draft is a copy, of which ListProperties uses only the name.
class ColumnObject final : public ServerObject<ColumnBase>
{
public:
    ColumnObject() = default;
    ColumnObject(SharedTable table, const VARIANT& key)
        : ServerObject(table->GetConnection()),
          m_draft(table->Get().columns[FindItem(table->Get().columns, key)]),
          m_table(std::move(table))
    {
    }

    void AppendTo(const SharedTable& table)
    {
        // Draft() throws if the column already belongs to a table, which prevents a second append.
        // m_table is set only after the change succeeds, so a refused column stays a draft that
        // can be corrected and appended again.
        table->Change([&](Table& changed) { changed.AddColumn(Draft()); });
        m_table = table;
        m_connection = table->GetConnection();
    }

    STDMETHODIMP put_Name(BSTR name) override
    {
        return Call("Column::put_Name", [&] { Draft().name = FromBstr(name); });
    }

    STDMETHODIMP put_Type(ADOX::DataTypeEnum type) override
    {
        // The cast needs the store's type numbers to agree with ADOX's.
        return Call("Column::put_Type", [&] { Draft().type = static_cast<ColumnType>(type); });
    }

    STDMETHODIMP put_DefinedSize(long size) override
    {
        return Call("Column::put_DefinedSize", [&] { Draft().size = size; });
    }

    STDMETHODIMP put_Attributes(ADOX::ColumnAttributesEnum attributes) override
    {
        // Only the nullable bit counts: attributes 3 hold adColNullable, which is 2, and give
        // true, while 1 gives false.
        return Call("Column::put_Attributes", [&] { Draft().nullable = attributes & ADOX::adColNullable; });
    }

    STDMETHODIMP get_Properties(ADO::Properties** properties) override
    {
        return Call("Column::get_Properties",
                    [&] { ReturnProperties(properties, m_connection, ListProperties()); });
    }

private:
    Column& Draft()
    {
        RequireDraft(!m_table);
        return m_draft;
    }

    // Properties come from the provider, which a draft does not have yet.
    std::vector<Property> ListProperties() const
    {
        if (!m_table)
            return {};
        // The closures keep the position and not a reference, because binding the table moves it
        // from the draft to the database. They rely on the columns keeping their order.
        const std::size_t column = m_table->Get().FindColumn(m_draft.name);
        // Capturing m_table shares ownership, so the property works on after the Column object is
        // released. True reads as the integer -1, the value of VARIANT_TRUE.
        const auto get = [table = m_table, column]
        { return Value(ToVariantBool(table->Get().columns[column].allowZeroLength)); };
        const auto set = [table = m_table, column](const Value& value) {
            // False arrives from FromVariant as 0 and clears the setting; True arrives as -1 and
            // sets it, as does 1.
            table->Change([&](Table& changed)
                          { changed.columns[column].allowZeroLength = value != Value(0); });
        };
        return {{L"Jet OLEDB:Allow Zero Length", get, set}};
    }

    // Must stay declared before m_table: the constructor copies the column out of table before it
    // moves table into m_table.
    Column m_draft;
    SharedTable m_table;
};

class TableColumnsObject final : public ServerObject<ColumnsBase>
{
public:
    explicit TableColumnsObject(SharedTable table)
        : ServerObject(table->GetConnection()), m_table(std::move(table))
    {
    }

    STDMETHODIMP get_Item(VARIANT key, ADOX::IColumn** item) override
    {
        return Call("Columns::get_Item", [&] { ReturnObject<ColumnObject>(item, m_table, key); });
    }

    // The item is a name, or a Column object, which has its own type and size.
    STDMETHODIMP Append(VARIANT item, ADOX::DataTypeEnum type, long size) override
    {
        return Call("Columns::Append",
                    [&]
                    {
                        // A Column object brings its own draft, and the type and size arguments
                        // are ignored. A plain name takes them and leaves the column's other
                        // members at their defaults.
                        if (item.vt != VT_BSTR)
                            return OwnObject<ColumnObject>(item).AppendTo(m_table);
                        const Column column{FromBstr(item.bstrVal), static_cast<ColumnType>(type), size};
                        m_table->Change([&](Table& table) { table.AddColumn(column); });
                    });
    }

private:
    SharedTable m_table;
};

// Shared by an Index object and its Columns collection, so that setting appended closes both to
// further changes, even for a collection fetched earlier.
struct IndexDefinition
{
    Index index;
    bool appended = false;

    Index& Draft()
    {
        RequireDraft(!appended);
        return index;
    }
};

class IndexColumnsObject final : public ServerObject<ColumnsBase>
{
public:
    explicit IndexColumnsObject(std::shared_ptr<IndexDefinition> index) : m_index(std::move(index)) {}

    STDMETHODIMP get_Item(VARIANT, ADOX::IColumn**) override { return E_NOTIMPL; }

    // The table's column of that name decides the type and size.
    STDMETHODIMP Append(VARIANT name, ADOX::DataTypeEnum, long) override
    {
        if (name.vt != VT_BSTR)
            return E_NOTIMPL;
        // The order of the calls is the order of the index's columns: appending A and then B gives
        // {A, B}.
        return Call("IndexColumns::Append",
                    [&] { m_index->Draft().columns.push_back(FromBstr(name.bstrVal)); });
    }

private:
    std::shared_ptr<IndexDefinition> m_index;
};

class IndexObject final : public ServerObject<IndexBase>
{
public:
    void AppendTo(TableDefinition& table)
    {
        // The flag below is set only after AddIndex succeeds, so a refused index can still be
        // changed. A second append fails in Draft().
        table.Change([&](Table& changed) { changed.AddIndex(m_index->Draft()); });
        m_index->appended = true;
    }

    STDMETHODIMP put_Name(BSTR name) override
    {
        return Call("Index::put_Name", [&] { m_index->Draft().name = FromBstr(name); });
    }

    STDMETHODIMP put_PrimaryKey(VARIANT_BOOL primary) override
    {
        // VARIANT_TRUE is -1, and any nonzero value counts as true.
        return Call("Index::put_PrimaryKey", [&] { m_index->Draft().primary = primary; });
    }

    STDMETHODIMP put_Unique(VARIANT_BOOL unique) override
    {
        return Call("Index::put_Unique", [&] { m_index->Draft().unique = unique; });
    }

    STDMETHODIMP get_Columns(ADOX::Columns** columns) override
    {
        return Call("Index::get_Columns", [&] { ReturnObject<IndexColumnsObject>(columns, m_index); });
    }

private:
    std::shared_ptr<IndexDefinition> m_index = std::make_shared<IndexDefinition>();
};

class IndexesObject final : public ServerObject<IndexesBase>
{
public:
    explicit IndexesObject(SharedTable table)
        : ServerObject(table->GetConnection()), m_table(std::move(table))
    {
    }

    STDMETHODIMP Append(VARIANT index, VARIANT columns) override
    {
        return Call("Indexes::Append",
                    [&]
                    {
                        // The columns must come from the index's own Columns collection; a list
                        // given here is refused before anything changes.
                        RequireOmitted(columns);
                        OwnObject<IndexObject>(index).AppendTo(*m_table);
                    });
    }

private:
    SharedTable m_table;
};

} // namespace

TableObject::TableObject() : m_table(std::make_shared<TableDefinition>()) {}

TableObject::TableObject(const ConnectionState& connection, const std::wstring& name) : TableObject()
{
    // The name goes in before Bind, because Draft() throws on a bound table and Get() needs the
    // name for its lookup.
    m_table->Draft().name = name;
    m_table->Bind(m_connection = connection);
}

void TableObject::AppendTo(const ConnectionState& connection)
{
    // Takes the draft with all columns and indexes appended so far, and throws if the table is
    // bound already. Binding follows only on success; collections fetched earlier share m_table
    // and so switch to the database's table too.
    connection->GetDatabase().AddTable(m_table->Draft());
    m_table->Bind(m_connection = connection);
}

STDMETHODIMP TableObject::put_Name(BSTR name)
{
    return Call("Table::put_Name", [&] { m_table->Draft().name = FromBstr(name); });
}

STDMETHODIMP TableObject::get_Columns(ADOX::Columns** columns)
{
    return Call("Table::get_Columns", [&] { ReturnObject<TableColumnsObject>(columns, m_table); });
}

STDMETHODIMP TableObject::get_Indexes(ADOX::Indexes** indexes)
{
    return Call("Table::get_Indexes", [&] { ReturnObject<IndexesObject>(indexes, m_table); });
}

HRESULT CreateColumn(REFIID id, void** object)
{
    return CreateObject<ColumnObject>(id, object);
}

HRESULT CreateIndex(REFIID id, void** object)
{
    return CreateObject<IndexObject>(id, object);
}

} // namespace dataaccess
