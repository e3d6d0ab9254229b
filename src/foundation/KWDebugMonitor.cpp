#include "foundation/KWDebugMonitor.h"

#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "foundation/log/LogRules.h"
#include "framework/ScopeGuard.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace
{

constexpr std::size_t kMaxTags = 499;

std::vector<std::string> LoadDebugTags()
{
    std::ifstream file((GetExecutableFolder() + "KWDebug.txt").GetString());
    std::ostringstream content;
    content << file.rdbuf();
    return ParseDebugTags(content.view());
}

bool IsDebugTagListed(DebugTags& list, const char* tag)
{
    if (!list.tags)
        list.tags = LoadDebugTags();
    return tag && std::ranges::find(*list.tags, tag) != list.tags->end();
}

void Report(DebugTags& list, const char* tag, const char* format, va_list arguments)
{
    const RecursiveLockGuard guard(list.lock);
    if (!IsDebugTagListed(list, tag))
        return;

    CString text;
    text.FormatV(format, arguments);
    text = CutAndMark(text, "KWDebugMonitor - Buffer Overflow\n");
    OutputDebugStringA(CString(tag) + " [KWDeMon]: " + text + '\n');
    TraceAt(0, "%s: %s", tag, text);
}

} // namespace

int KWDebugMonitor(const char* tag, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const ScopeGuard endArguments([&] { va_end(arguments); });

    // Outside the life of the process's list, the file is read for this one call.
    std::optional<DebugTags> ownList;
    Report(g_debugTags.Get() ? *g_debugTags.Get() : ownList.emplace(), tag, format, arguments);
    return 0;
}

std::vector<std::string> ParseDebugTags(std::string_view wordList)
{
    std::vector<std::string> tags;
    std::istringstream words{std::string(wordList)};
    for (std::string word; tags.size() < kMaxTags && words >> word;)
    {
        if (word.starts_with('#'))
            std::getline(words, word);
        else
            tags.push_back(word);
    }
    return tags;
}
