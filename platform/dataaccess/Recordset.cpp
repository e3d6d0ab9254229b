/*
 * Presents a store Cursor as an ADO recordset. An index, if wanted, is set first; Open then checks
 * its arguments and creates the cursor, without which the calls that need it fail with
 * adErrObjectClosed. A new row goes through AddNew, then values set by Collect or by a Field, then
 * Update. The recordset, its Fields collection and each Field share one cursor, so a move or a
 * change made through one is seen by the others.
 */
#include "dataaccess/Recordset.h"

#include "dataaccess/Connection.h"
#include "dataaccess/Conversions.h"
#include "dataaccess/store/Cursor.h"
#include "dataaccess/store/Sql.h"

namespace dataaccess
{
namespace
{

using SharedCursor = std::shared_ptr<Cursor>;

// Remembers a column but no row: put_Value writes wherever the shared cursor stands at that
// moment, not where it stood when the Field was fetched.
class FieldObject final : public ServerObject<FieldBase>
{
public:
    FieldObject(ConnectionState connection, SharedCursor cursor, const VARIANT& key)
        : ServerObject(std::move(connection)),
          m_cursor(std::move(cursor)),
          m_column(FindItem(m_cursor->GetTable().columns, key))
    {
    }

    STDMETHODIMP get_Type(ADO::DataTypeEnum* type) override
    {
        // The store's type is cast without a translation table, so the numbers of its column types
        // must agree with ADO's.
        return Call("Field::get_Type", [&]
                    { *type = static_cast<ADO::DataTypeEnum>(m_cursor->GetTable().columns[m_column].type); });
    }

    STDMETHODIMP put_Value(VARIANT value) override
    {
        return Call("Field::put_Value", [&] { m_cursor->Set(m_column, FromVariant(value)); });
    }

private:
    // Must stay declared before m_column: members are initialised in this order, and the
    // constructor looks the column up through m_cursor after the parameter has been moved from.
    SharedCursor m_cursor;
    std::size_t m_column;
};

class FieldsObject final : public ServerObject<FieldsBase>
{
public:
    FieldsObject(ConnectionState connection, SharedCursor cursor)
        : ServerObject(std::move(connection)), m_cursor(std::move(cursor))
    {
    }

    STDMETHODIMP get_Count(long* count) override
    {
        return Call("Fields::get_Count", [&] { *count = m_cursor->GetTable().columns.size(); });
    }

    STDMETHODIMP get_Item(VARIANT key, ADO::Field** item) override
    {
        // The key is resolved while the Field is built, so an unknown column fails here and not at
        // the first use of the Field.
        return Call("Fields::get_Item",
                    [&] { ReturnObject<FieldObject>(item, m_connection, m_cursor, key); });
    }

private:
    SharedCursor m_cursor;
};

// A key is one value or an array of values.
Row KeyFromVariant(const VARIANT& key)
{
    // The value 5 gives the row {5}, and an array of 1 and "a" gives {1, "a"}. Only a
    // one-dimensional array of VARIANTs is taken apart; anything else must convert as a single
    // value.
    if (key.vt != (VT_ARRAY | VT_VARIANT) || SafeArrayGetDim(key.parray) != 1)
        return {FromVariant(key)};
    Row values;
    // Elements are read from the start of the data, whatever the array's lower bound: bounds 1 to
    // 2 give i = 0 and 1.
    for (ULONG i = 0; i < key.parray->rgsabound[0].cElements; ++i)
        values.push_back(FromVariant(static_cast<const VARIANT*>(key.parray->pvData)[i]));
    return values;
}

class RecordsetObject final : public ServerObject<RecordsetBase>
{
public:
    STDMETHODIMP put_Index(BSTR index) override
    {
        return Call("Recordset::put_Index",
                    [&]
                    {
                        // The index is read only when Open builds the cursor, so a later change
                        // could not take effect and is refused.
                        RequireClosed();
                        m_index = FromBstr(index);
                    });
    }

    STDMETHODIMP Open(VARIANT source, VARIANT connection, ADO::CursorTypeEnum, ADO::LockTypeEnum,
                      LONG options) override
    {
        return Call("Recordset::Open", [&] { OpenCursor(source, connection, options); });
    }

    // The cursor never moves backwards, so it is before the first row only when there is none.
    STDMETHODIMP get_BOF(VARIANT_BOOL* atBeginning) override
    {
        return Call("Recordset::get_BOF", [&] { *atBeginning = ToVariantBool(GetCursor()->IsEmpty()); });
    }

    STDMETHODIMP get_EOF(VARIANT_BOOL* atEnd) override
    {
        return Call("Recordset::get_EOF", [&] { *atEnd = ToVariantBool(GetCursor()->AtEnd()); });
    }

    STDMETHODIMP MoveFirst() override
    {
        return Call("Recordset::MoveFirst", [&] { GetCursor()->MoveFirst(); });
    }

    STDMETHODIMP MoveNext() override
    {
        return Call("Recordset::MoveNext", [&] { GetCursor()->MoveNext(); });
    }

    STDMETHODIMP Seek(VARIANT key, ADO::SeekEnum option) override
    {
        // Other ways to seek are turned down before the key is converted or the cursor is touched.
        if (option != ADO::adSeekFirstEQ)
            return E_NOTIMPL;
        return Call("Recordset::Seek", [&] { GetCursor()->Seek(KeyFromVariant(key)); });
    }

    STDMETHODIMP AddNew(VARIANT fields, VARIANT /*values*/) override
    {
        return Call("Recordset::AddNew",
                    [&]
                    {
                        // Checked first, so that a call with a field list is refused before a new
                        // row is begun.
                        RequireOmitted(fields);
                        GetCursor()->AddNew();
                    });
    }

    STDMETHODIMP Update(VARIANT fields, VARIANT /*values*/) override
    {
        return Call("Recordset::Update",
                    [&]
                    {
                        // Comes before the cursor's Update, so a refused call leaves the pending
                        // row as it was.
                        RequireOmitted(fields);
                        GetCursor()->Update();
                    });
    }

    STDMETHODIMP get_Fields(ADO::Fields** fields) override
    {
        return Call("Recordset::get_Fields",
                    [&] { ReturnObject<FieldsObject>(fields, m_connection, GetCursor()); });
    }

    STDMETHODIMP get_Collect(VARIANT field, VARIANT* value) override
    {
        // A short way to a field's value without a Field object. If Name is the second column, the
        // keys "Name" and 1 read the same value.
        return Call("Recordset::get_Collect",
                    [&] { *value = ToVariant(GetCursor()->Get(FindField(field))); });
    }

    STDMETHODIMP put_Collect(VARIANT field, VARIANT value) override
    {
        return Call("Recordset::put_Collect",
                    [&] { GetCursor()->Set(FindField(field), FromVariant(value)); });
    }

private:
    void OpenCursor(const VARIANT& source, const VARIANT& connection, LONG options)
    {
        // Must precede the next line, which replaces m_connection; otherwise an open cursor would
        // be left beside a connection that it does not belong to.
        RequireClosed();
        // Sharing the OpenConnection keeps it alive for the cursor even when the caller releases
        // the Connection object.
        m_connection = OwnObject<ConnectionObject>(connection).GetConnection();
        Database& database = m_connection->GetDatabase();
        // The options are compared as a whole, so adCmdText combined with another flag is refused.
        // The type test also guards the read of bstrVal below.
        if (source.vt != VT_BSTR || (options != ADO::adCmdTableDirect && options != ADO::adCmdText))
            throw Error{E_NOTIMPL, L"The source is neither the name of a table nor a query."};

        const std::wstring text = FromBstr(source.bstrVal);
        // Assigned last: if the query or the table is refused by an exception, the recordset stays
        // closed and Open can be tried again. The index counts only for a table; a query ignores
        // it.
        m_cursor = options == ADO::adCmdText ? std::make_shared<Cursor>(ExecuteSelect(database, text))
                                             : std::make_shared<Cursor>(database, text, m_index);
    }

    void RequireClosed() const
    {
        if (m_cursor)
            throw AdoError(ADO::adErrObjectOpen, L"The recordset is open already.");
    }

    const SharedCursor& GetCursor() const
    {
        // Turns a call before Open into an ADO error instead of a null dereference.
        if (!m_cursor)
            throw AdoError(ADO::adErrObjectClosed, L"The recordset is not open.");
        return m_cursor;
    }

    std::size_t FindField(const VARIANT& key) const { return FindItem(GetCursor()->GetTable().columns, key); }

    std::wstring m_index;
    SharedCursor m_cursor;
};

} // namespace

HRESULT CreateRecordset(REFIID id, void** object)
{
    return CreateObject<RecordsetObject>(id, object);
}

} // namespace dataaccess
