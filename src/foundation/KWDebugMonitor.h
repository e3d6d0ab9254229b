#pragma once

#include "foundation/Export.h"
#include "foundation/ProcessObject.h"
#include "foundation/RecursiveLock.h"
#include "framework/String.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A developer's trace on a named channel. The text reaches the debugger and the trace log only when
// the tag is listed in "KWDebug.txt" beside the executable. Returns 0.
KW_API int KWDebugMonitor(const char* tag, const char* format, ...) KW_PRINTF(2, 3);

// The first 499 tags of a word list, in which a word that begins with "#" comments out its line's rest.
std::vector<std::string> ParseDebugTags(std::string_view wordList);

// The listed tags, which are read at the first call.
struct DebugTags
{
    RecursiveLock lock;
    std::optional<std::vector<std::string>> tags;
};

extern ProcessObject<DebugTags> g_debugTags;
