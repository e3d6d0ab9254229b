#pragma once

#include "framework/Handle.h"

#include <functional>
#include <string_view>

// While it lives, the prefix has MDAC 2.8 and Jet 4.0 SP8 for this process and those it starts: the
// build's database server is registered, so the setup's database test runs and passes. It writes to
// the prefix's real registry, so it does not go together with a ScratchRegistry.
class InstalledDataAccess
{
public:
    InstalledDataAccess();
    ~InstalledDataAccess();

    // Sees this process's calls to the server from now on; dataaccess/Interception.h has the rules.
    void Intercept(std::function<bool(std::string_view call)> interceptor) const;

    // Whether this process still holds one of the server's objects.
    bool HasLiveObjects() const;

private:
    HRESULT Call(const char* entryPoint) const;

    UniqueModule m_server;
};
