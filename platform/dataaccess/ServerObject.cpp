#include "dataaccess/ServerObject.h"

#include "dataaccess/Conversions.h"
#include "dataaccess/Interception.h"

#include <atomic>
#include <new>

namespace dataaccess
{
namespace
{

std::atomic<long> g_locks = 0;
std::atomic<Interceptor> g_interceptor = nullptr;

void SetThreadError(Error error)
{
    std::wstring source = kErrorSource;
    ComPtr<ICreateErrorInfo> creator;
    ComPtr<IErrorInfo> info;
    if (SUCCEEDED(CreateErrorInfo(creator.Put())) && SUCCEEDED(creator->SetSource(source.data())) &&
        SUCCEEDED(creator->SetDescription(error.description.data())))
        creator->QueryInterface(IID_IErrorInfo, info.PutVoid());
    SetErrorInfo(0, info.Get());
}

} // namespace

Database& OpenConnection::GetDatabase()
{
    if (!database)
        throw AdoError(ADO::adErrObjectClosed, L"The connection is not open.");
    return *database;
}

HRESULT RunCall(const char* name, const ConnectionState& connection, const std::function<void()>& body)
{
    try
    {
        const Interceptor interceptor = g_interceptor;
        if (!interceptor || interceptor(name))
            body();
        return S_OK;
    }
    catch (const Error& error)
    {
        SetThreadError(error);
        if (connection)
        {
            connection->errors = error.causes;
            connection->errors.insert(connection->errors.begin(), error);
        }
        return error.result;
    }
    catch (const std::bad_alloc&)
    {
        return E_OUTOFMEMORY;
    }
}

void LockServerModule(bool lock)
{
    g_locks += lock ? 1 : -1;
}

bool IsServerModuleLocked()
{
    return g_locks != 0;
}

Error AdoError(ADO::ErrorValueEnum code, const wchar_t* description)
{
    return {static_cast<HRESULT>(code), description};
}

} // namespace dataaccess

extern "C" void SetInterceptor(dataaccess::Interceptor interceptor)
{
    dataaccess::g_interceptor = interceptor;
}
