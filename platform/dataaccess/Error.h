#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace dataaccess
{

// Why a call failed. It is thrown anywhere in the server and ends at the COM method that was called.
struct Error
{
    HRESULT result = E_FAIL;
    std::wstring description;
    long nativeError = 0;
    std::vector<Error> causes = {};
};

} // namespace dataaccess
