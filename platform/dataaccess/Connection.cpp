/*
 * Opens a database from an ADO connection string, runs inserts on it, and hands out its settings
 * and errors as collections. Open checks the logon and then calls Connect, which parses the
 * string, checks the provider and opens the file named by Data Source. The OpenConnection behind
 * the object is shared, so other objects can work on the same database. The collections get copies
 * of the settings and errors, so they keep showing the state at the time they were requested.
 */
#include "dataaccess/Connection.h"

#include "dataaccess/Conversions.h"
#include "dataaccess/store/Scanner.h"
#include "dataaccess/store/Sql.h"

namespace dataaccess
{
namespace
{

constexpr wchar_t kProvider[] = L"Microsoft.Jet.OLEDB.4.0";

class ErrorObject final : public ServerObject<ErrorBase>
{
public:
    explicit ErrorObject(Error error) : m_error(std::move(error)) {}

    STDMETHODIMP get_Number(long* number) override
    {
        return Call("Error::get_Number", [&] { *number = m_error.result; });
    }

    STDMETHODIMP get_NativeError(long* number) override
    {
        return Call("Error::get_NativeError", [&] { *number = m_error.nativeError; });
    }

    STDMETHODIMP get_Description(BSTR* text) override
    {
        return Call("Error::get_Description", [&] { *text = ToBstr(m_error.description); });
    }

    STDMETHODIMP get_Source(BSTR* text) override
    {
        return Call("Error::get_Source", [&] { *text = ToBstr(kErrorSource); });
    }

    STDMETHODIMP get_SQLState(BSTR* text) override
    {
        return Call("Error::get_SQLState", [&] { *text = ToBstr(SqlState()); });
    }

private:
    const wchar_t* SqlState() const
    {
        // Two results have an SQLSTATE of their own and the rest share the general HY000. A
        // refused logon, DB_SEC_E_AUTH_FAILED, therefore reads as HY000.
        return m_error.result == DB_E_INTEGRITYVIOLATION ? L"23000"
               : m_error.result == DB_E_ERRORSINCOMMAND  ? L"42000"
                                                         : L"HY000";
    }

    Error m_error;
};

// The errors of the connection's last failed call.
class ErrorsObject final : public ServerObject<ErrorsBase>
{
public:
    explicit ErrorsObject(std::vector<Error> errors) : m_errors(std::move(errors)) {}

    STDMETHODIMP get_Count(long* count) override
    {
        return Call("Errors::get_Count", [&] { *count = m_errors.size(); });
    }

    STDMETHODIMP get_Item(VARIANT key, ADO::Error** item) override
    {
        // Error has no name member, so FindItem takes only a position from 0 here. A text key,
        // even "0", ends in adErrItemNotFound.
        return Call("Errors::get_Item",
                    [&] { ReturnObject<ErrorObject>(item, m_errors[FindItem(m_errors, key)]); });
    }

private:
    std::vector<Error> m_errors;
};

// Settings have the form name=value and end with a semicolon; a value may stand in either kind of quotes.
std::vector<Property> ParseSettings(const std::wstring& connectionString)
{
    std::vector<Property> settings;
    Scanner scanner(connectionString);
    // Each turn takes one setting. In Provider=X;Data Source="a;b" the second turn yields the
    // value a;b, because the quotes protect the semicolon, and the end of the string stands in for
    // the last semicolon.
    while (!scanner.AtEnd())
    {
        // Stopping at a semicolon too keeps a bare word such as abc; from swallowing the next
        // setting's name; it then fails the hasValue test.
        const std::wstring name = scanner.TakeUntil(L"=;");
        const bool hasValue = scanner.Take(L"=");
        std::optional value = scanner.TakeQuoted(L'"', L'"');
        if (!value)
            value = scanner.TakeQuoted(L'\'', L'\'');
        if (!value)
            value = scanner.TakeUntil(L";");
        // After a quoted value only a semicolon or the end may follow, so "a"b is refused.
        if (!hasValue || !(scanner.Take(L";") || scanner.AtEnd()))
            throw AdoError(ADO::adErrInvalidArgument, L"The connection string is malformed.");
        // The getter owns a copy of the text, since value ends with this turn. No setter is given,
        // which makes the setting read-only.
        settings.push_back({name, [value] { return *value; }});
    }
    return settings;
}

// Of two settings with one name the later counts.
std::wstring GetSetting(const std::vector<Property>& settings, std::wstring_view name)
{
    // A missing setting yields an empty text, so a string without a Provider fails the provider
    // check in Connect.
    std::wstring value;
    for (const Property& setting : settings)
    {
        if (SameName(setting.name, name))
            value = std::get<std::wstring>(setting.get());
    }
    return value;
}

} // namespace

ConnectionObject::ConnectionObject() : ServerObject(std::make_shared<OpenConnection>()) {}

void ConnectionObject::Connect(const std::wstring& connectionString, Database::Mode mode)
{
    if (m_connection->database)
        throw AdoError(ADO::adErrObjectOpen, L"The connection is open already.");
    // Parsing comes first because the provider and the path are both read from its result. If it
    // throws, m_settings keeps its earlier content.
    m_settings = ParseSettings(connectionString);
    // The provider is checked before the database is opened, so a string for another provider
    // touches no file.
    if (!SameName(GetSetting(m_settings, L"Provider"), kProvider))
        throw AdoError(ADO::adErrProviderNotFound, L"The provider is not installed.");
    m_connection->database.emplace(GetSetting(m_settings, L"Data Source"), mode);
}

// The store has no accounts, like a Jet database without a workgroup file.
STDMETHODIMP ConnectionObject::Open(BSTR connectionString, BSTR user, BSTR password, long /*options*/)
{
    return Call("Connection::Open",
                [&]
                {
                    // SysStringLen gives 0 for null, so a null or empty user passes just as Admin
                    // does, while a password of even one character is refused.
                    if ((SysStringLen(user) && !SameName(user, L"Admin")) || SysStringLen(password))
                        throw Error{DB_SEC_E_AUTH_FAILED, L"Only Admin, without a password, can log on."};
                    Connect(FromBstr(connectionString), Database::Mode::Open);
                });
}

STDMETHODIMP ConnectionObject::Execute(BSTR command, VARIANT* affected, long /*options*/,
                                       ADO::IRecordset** rows)
{
    // Cleared before the work starts, so the caller finds null after a failure as well; an insert
    // has no rows to return.
    if (rows)
        *rows = nullptr;
    return Call("Connection::Execute",
                [&]
                {
                    ExecuteInsert(m_connection->GetDatabase(), FromBstr(command));
                    // Reached only when the insert did not throw. The count is a fixed 1, and a
                    // caller without interest in it may pass null.
                    if (affected)
                        *affected = ToVariant(1);
                });
}

STDMETHODIMP ConnectionObject::get_Properties(ADO::Properties** properties)
{
    return Call("Connection::get_Properties",
                [&] { ReturnProperties(properties, m_connection, m_settings); });
}

STDMETHODIMP ConnectionObject::get_Errors(ADO::Errors** errors)
{
    return Call("Connection::get_Errors", [&] { ReturnObject<ErrorsObject>(errors, m_connection->errors); });
}

} // namespace dataaccess
