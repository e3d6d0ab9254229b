#pragma once

#include "dataaccess/Error.h"

namespace dataaccess
{

// Lets a test play a broken installation. The interceptor sees each call to the server by a name
// such as "Recordset::Update", before it runs. It returns true to let the call run, and false to
// have it report success without having done anything. An Error that it throws becomes the call's
// failure; any other exception, or a machine fault, passes through to the server's caller.
using Interceptor = bool (*)(const char* call);

// The server's export of this name sets the interceptor, or with null removes it.
using SetInterceptorFunction = void(Interceptor interceptor);
inline constexpr char kSetInterceptorName[] = "SetInterceptor";

} // namespace dataaccess
