#pragma once

#include "foundation/TraceLog.h"

#include <type_traits>

// The level of all that the installation-status check logs.
inline constexpr int kCheckLogLevel = 4;

template <class... Arguments>
void TraceCheck(TraceFormat<std::type_identity_t<Arguments>...> format, const Arguments&... arguments)
{
    TraceAt<Arguments...>(kCheckLogLevel, format, arguments...);
}

// A line about the state of the installation, as against one about a single database call.
template <class... Arguments>
void TraceStatus(TraceFormat<std::type_identity_t<Arguments>...> format, const Arguments&... arguments)
{
    const std::array<formatting::Argument, sizeof...(Arguments)> list{formatting::Argument(arguments)...};
    WriteGuardedLine(kCheckLogLevel, "ADOInstallationStatus->", format.text, list, format.place.file_name(),
                     format.place.line());
}
