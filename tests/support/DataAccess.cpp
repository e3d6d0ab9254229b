/*
 * Registers the database server that stands beside the test program and takes the registration
 * back at the end. Calls to the server's entry points go by name through one helper.
 */
#include "support/DataAccess.h"

#include "dataaccess/Interception.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{

// The server takes a plain function, which cannot capture anything, so the test's function is kept
// here, one for the whole process.
std::function<bool(std::string_view)> g_interceptor;

bool CallInterceptor(const char* call)
{
    return !g_interceptor || g_interceptor(call);
}

} // namespace

InstalledDataAccess::InstalledDataAccess() : m_server(LoadLibraryA(BesideTestProgram("KWDataAccess.dll")))
{
    EXPECT_EQ(Call("DllRegisterServer"), S_OK);
}

InstalledDataAccess::~InstalledDataAccess()
{
    // The server still has CallInterceptor, which from now on answers true without reaching the
    // test's captured variables.
    g_interceptor = nullptr;
    EXPECT_EQ(Call("DllUnregisterServer"), S_OK);
}

void InstalledDataAccess::Intercept(std::function<bool(std::string_view)> interceptor) const
{
    g_interceptor = std::move(interceptor);
    GetFunction<dataaccess::SetInterceptorFunction>(m_server.Get(),
                                                    dataaccess::kSetInterceptorName)(CallInterceptor);
}

bool InstalledDataAccess::HasLiveObjects() const
{
    return Call("DllCanUnloadNow") != S_OK;
}

HRESULT InstalledDataAccess::Call(const char* entryPoint) const
{
    const auto function = GetFunction<HRESULT WINAPI()>(m_server.Get(), entryPoint);
    // A missing entry point gives an error code, so the expectations of S_OK fail instead of a
    // null call.
    return function ? function() : E_NOINTERFACE;
}
