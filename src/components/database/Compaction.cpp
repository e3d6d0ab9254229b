#include "components/database/DatabaseTest.h"

#include "components/JetMdacFileReport.h"
#include "components/SystemQueries.h"
#include "components/database/GuardedSteps.h"
#include "foundation/ExceptionLog.h"
#include "foundation/SystemLibrary.h"

#include <odbcinst.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{

constexpr WORD kMaxInstallerRecords = 8;
constexpr WORD kInstallerMessageSize = 100;

// A protected call that leaves the exception log empty.
bool RunsWithoutException(const std::function<void()>& call,
                          std::source_location place = std::source_location::current())
{
    const bool completed = RunProtected(call, place);
    ClearExceptionLog();
    return completed;
}

bool RequestOdbcCompaction(HMODULE installer, const char* source, const char* destination)
{
    // With the string's own terminator, the list of attributes ends in two zeros.
    std::string attributes(("COMPACT_DB=" + Quoted(source) + " " + Quoted(destination) + " General").View());
    attributes += '\0';

    const auto configure = GetFunction<decltype(SQLConfigDataSource)>(installer, "SQLConfigDataSource");
    return configure &&
           configure(nullptr, ODBC_CONFIG_DSN, "Microsoft Access Driver (*.mdb)", attributes.c_str());
}

bool OdbcLeftDatabase(const char* source, const char* destination)
{
    const std::optional<ULONGLONG> size = QueryFileSize(destination);
    if (size.value_or(0) > 0)
    {
        TraceCheck("Compacting database %s via ODBC with success!", source);
        return true;
    }
    TraceCheck("Compacting database %s via ODBC returned OK, but destination file %s %s!", source,
               destination, size ? "is 0 bytes long" : "doesn't exist");
    return false;
}

void LogInstallerErrors(HMODULE installer)
{
    const auto getError = GetFunction<decltype(SQLInstallerError)>(installer, "SQLInstallerError");
    for (WORD record = 1; getError && record <= kMaxInstallerRecords; ++record)
    {
        DWORD code = 0;
        char message[kInstallerMessageSize]{};
        WORD length = 0;
        const SQLRETURN result = getError(record, &code, message, kInstallerMessageSize, &length);
        if (result == SQL_NO_DATA)
            return;
        message[std::min<WORD>(length, kInstallerMessageSize - 1)] = '\0';
        TraceCheck("Rec: %d: %d, %x (%s)\n", record, result, code, message);
    }
}

bool CompactThroughOdbc(const char* source, const char* destination)
{
    TraceCheck("Compacting DB using ODBC");
    DeleteFileA(destination);

    const UniqueModule installer = LoadSystemLibrary("odbccp32.dll");
    bool accepted = false;
    const bool completed =
        RunsWithoutException([&] { accepted = RequestOdbcCompaction(installer.Get(), source, destination); });
    if (!completed)
        TraceCheck("ODBC compression threw an exception and failed, trying OLEDB now");
    else if (accepted && OdbcLeftDatabase(source, destination))
        return true;

    LogInstallerErrors(installer.Get());
    if (completed)
        TraceCheck("ODBC compression failed, trying OLEDB now");
    return false;
}

// The OLE DB property set that names a database file.
class FileProperty
{
public:
    explicit FileProperty(const char* path)
    {
        m_property.dwPropertyID = DBPROP_INIT_DATASOURCE;
        m_property.vValue.vt = VT_BSTR;
        m_property.vValue.bstrVal = SysAllocString(CString(path).ToWide().c_str());
    }
    FileProperty(const FileProperty&) = delete;
    FileProperty& operator=(const FileProperty&) = delete;
    ~FileProperty() { VariantClear(&m_property.vValue); }

    bool IsComplete() const { return m_property.vValue.bstrVal != nullptr; }
    DBPROPSET* GetSet() { return &m_set; }

private:
    DBPROP m_property{};
    DBPROPSET m_set{&m_property, 1, kInitializationProperties};
};

HRESULT OpenDataSource(const char* path, ComPtr<IDBInitialize>& dataSource)
{
    ComPtr<IDBProperties> properties;
    HRESULT result = CoCreateInstance(CLSID_JETOLEDB_4_00, nullptr, CLSCTX_INPROC_SERVER, IID_IDBInitialize,
                                      dataSource.PutVoid());
    if (SUCCEEDED(result))
        result = dataSource->QueryInterface(IID_IDBProperties, properties.PutVoid());
    if (SUCCEEDED(result))
        result = properties->SetProperties(1, FileProperty(path).GetSet());
    return SUCCEEDED(result) ? dataSource->Initialize() : result;
}

template <class Interface>
ComPtr<Interface> QueryFor(IUnknown& object, REFIID id, const char* name)
{
    ComPtr<Interface> wanted;
    if (const HRESULT result = object.QueryInterface(id, wanted.PutVoid()); FAILED(result))
        TraceStatus("%s interface unavailable, code %X", name, result);
    return wanted;
}

CString DescribeCompactFailure(HRESULT result, const char* destination)
{
    switch (result)
    {
    case DB_SEC_E_PERMISSIONDENIED:
        return "returned DB_SEC_E_PERMISSIONDENIED - user does not have sufficient rights to compress the "
               "database";
    case DB_E_OBJECTOPEN:
        return "returned DB_E_OBJECTOPEN - database cannot be opened exclusively";
    case E_FAIL:
        return "returned E_FAIL - an (unspecified) error occurred during compaction";
    case DB_E_DUPLICATEDATASOURCE:
        return Formatted(
            "returned DB_E_DUPLICATEDATASOURCE - destination database (%s) already exists - remove() didn't "
            "work!",
            destination);
    case E_INVALIDARG:
        return "returned E_INVALIDARG";
    default:
        return Formatted("failed with return code %lX", result);
    }
}

bool Compact(IJetCompact& compactor, FileProperty& target, const char* source, const char* destination)
{
    if (const int removal = PathExists(destination) ? std::remove(destination) : 0)
    {
        TraceStatus("remove destination file failed, code %d", removal);
        return false;
    }

    // The provider may have installed a translator of its own.
    InstallSETranslator(/*boxFlag=*/0);
    HRESULT result = E_FAIL;
    if (!RunsWithoutException([&] { result = compactor.Compact(1, target.GetSet()); }))
    {
        TraceCheck("IJetCompact::Compact threw an exception (source=%s, dest=%s)", source, destination);
        LogJetMdacFileVersions();
        return false;
    }
    if (FAILED(result))
        TraceStatus("IJetCompact::Compact %s", DescribeCompactFailure(result, destination));
    return SUCCEEDED(result);
}

bool CompactThroughOleDb(const char* source, const char* destination)
{
    ComPtr<IDBInitialize> dataSource;
    if (const HRESULT result = OpenDataSource(source, dataSource); FAILED(result))
    {
        TraceStatus("CDataSource::Open(CLSID_JETOLEDB_4_00, %s) returned an error, code %X", source, result);
        return false;
    }
    FileProperty target(destination);
    if (!target.IsComplete())
    {
        TraceStatus("CDBPropSet::AddProperty(DBPROP_INIT_DATASOURCE, %s) returned false", destination);
        return false;
    }
    const auto sessions =
        QueryFor<IDBCreateSession>(*dataSource.Get(), IID_IDBCreateSession, "IDBCreateSession");
    if (!sessions)
        return false;
    const auto compactor = QueryFor<IJetCompact>(*sessions.Get(), IID_IJetCompact, "IJetCompact");
    return compactor && Compact(*compactor.Get(), target, source, destination);
}

} // namespace

bool CompactTestDatabase(const char* source, const char* destination)
{
    if (CompactThroughOdbc(source, destination))
        return true;
    const bool compacted = CompactThroughOleDb(source, destination);
    TraceStatus("Compacting database %s %s!", source, compacted ? "with success" : "failed");
    return compacted;
}
