/*
 * Compacts a database into a second file over two routes that end in the same Database::CompactTo
 * call. On the OLE DB route the order of calls matters: SetProperties stores the source path,
 * Initialize opens it, and Compact takes the destination from its own property sets. On the ODBC
 * route ConfigDSN does everything in one call from the request text, and the source is released
 * when that call ends.
 */
#include "dataaccess/Compaction.h"

#include "dataaccess/Conversions.h"
#include "dataaccess/Unimplemented.h"
#include "dataaccess/store/Scanner.h"

#include <span>

namespace dataaccess
{
namespace
{

// The first match in the order of the sets counts, and a later data source is ignored. The type is
// tested before bstrVal is read, because DBPROP's value is a union.
std::wstring FindDataSource(std::span<const DBPROPSET> sets)
{
    for (const DBPROPSET& set : sets)
    {
        for (const DBPROP& property : std::span(set.rgProperties, set.cProperties))
        {
            if (set.guidPropertySet == kInitializationProperties &&
                property.dwPropertyID == DBPROP_INIT_DATASOURCE && property.vValue.vt == VT_BSTR)
                return FromBstr(property.vValue.bstrVal);
        }
    }
    throw Error{E_INVALIDARG, L"No data source is named."};
}

class DataSourceObject final
    : public ServerObject<InitializeBase, DataSourcePropertiesBase, CreateSessionBase, JetCompactBase>
{
public:
    STDMETHODIMP SetProperties(ULONG setCount, DBPROPSET* sets) override
    {
        return Call("DataSource::SetProperties", [&] { m_path = FindDataSource({sets, setCount}); });
    }

    STDMETHODIMP Initialize() override
    {
        return Call("DataSource::Initialize",
                    [&] { m_source.database.emplace(m_path, Database::Mode::Open); });
    }

    STDMETHODIMP Compact(ULONG setCount, DBPROPSET* sets) override
    {
        return Call("DataSource::Compact",
                    [&] {
                        m_source.GetDatabase().CompactTo(FindDataSource({sets, setCount}));
                    });
    }

private:
    std::wstring m_path;
    OpenConnection m_source;
};

// The request has the form COMPACT_DB="source" "destination" General.
void CompactByRequest(const std::wstring& request)
{
    Scanner scanner(request);
    const bool isCompaction = scanner.Take(L"COMPACT_DB") && scanner.Take(L"=");
    const std::optional source = scanner.TakeQuoted(L'"', L'"');
    const std::optional destination = scanner.TakeQuoted(L'"', L'"');
    // AtEnd refuses trailing text, so a request ending in General X fails before the source is
    // opened.
    if (!isCompaction || !source || !destination || !scanner.Take(L"General") || !scanner.AtEnd())
        throw Error{E_NOTIMPL, L"The request is not a compaction."};
    Database(*source, Database::Mode::Open).CompactTo(*destination);
}

std::wstring Widen(const char* text)
{
    // A length of -1 counts the terminator as well: "abc" needs 4 characters here, and c_str()
    // below cuts the result back to 3.
    std::wstring wide(MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), wide.size());
    return wide.c_str();
}

} // namespace

HRESULT CreateDataSource(REFIID id, void** object)
{
    return CreateObject<DataSourceObject>(id, object);
}

} // namespace dataaccess

extern "C" BOOL WINAPI ConfigDSN(HWND, WORD, const char* /*driver*/, const char* attributes)
{
    using namespace dataaccess;
    return SUCCEEDED(RunCall("Driver::ConfigDSN", nullptr, [&] { CompactByRequest(Widen(attributes)); }));
}
