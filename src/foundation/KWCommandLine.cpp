#include "foundation/KWCommandLine.h"

#include "framework/String.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace
{

constinit std::optional<CString> g_staticCommandLine;

void Skip(std::string_view& line, char character)
{
    line.remove_prefix(std::min(line.find_first_not_of(character), line.size()));
}

// Takes a plain or quoted token and the blanks behind it off the line. There is none at the end of
// the line, or when the closing quote is missing.
std::optional<CString> TakeToken(std::string_view& line)
{
    const bool quoted = line.starts_with('"');
    const std::size_t end = quoted ? line.find('"', 1) : std::min(line.find_first_of(" ="), line.size());
    if (line.empty() || end == std::string_view::npos)
        return std::nullopt;

    CString token(quoted ? line.substr(1, end - 1) : line.substr(0, end));
    line.remove_prefix(quoted ? end + 1 : end);
    Skip(line, ' ');
    return token;
}

// The values of all parameters of one name, from left to right.
std::vector<CString> FindValues(const char* name)
{
    std::string_view line = g_staticCommandLine ? g_staticCommandLine->View() : GetCommandLineA();
    std::vector<CString> values;
    Skip(line, ' ');
    while (const std::optional<CString> token = TakeToken(line))
    {
        if (!line.starts_with('='))
            continue;
        Skip(line, '=');
        Skip(line, ' ');
        const std::optional<CString> value = TakeToken(line);
        if (value && token->CompareNoCase(name) == 0)
            values.push_back(*value);
    }
    return values;
}

} // namespace

KWCommandLine::KWCommandLine() = default;

KWCommandLine::~KWCommandLine() = default;

int KWCommandLine::GetStringParameter(char* buffer, int size, const char* name)
{
    if (buffer && size > 0)
        buffer[0] = '\0';
    for (const CString& value : FindValues(name))
    {
        if (buffer && value.GetLength() >= size)
            continue;
        if (buffer)
            std::strcpy(buffer, value);
        return value.GetLength() + 1;
    }
    return 0;
}

long KWCommandLine::GetLongParameter(const char* name, long fallback)
{
    const std::vector<CString> values = FindValues(name);
    return values.empty() ? fallback : std::atol(values.front());
}

void KWCommandLine::AddParameter(const char* name, const char* value)
{
    if (!g_staticCommandLine)
        g_staticCommandLine = GetCommandLineA();
    UseStaticCommandLine(CString(name) + "=\"" + value + '"');
}

void KWCommandLine::AddParameter(const char* name, long value)
{
    AddParameter(name, Formatted("%ld", value));
}

void KWCommandLine::UseStaticCommandLine(const char* text)
{
    g_staticCommandLine = g_staticCommandLine ? CString(text) + ' ' + *g_staticCommandLine : CString(text);
}

void KWCommandLine::ClearStaticCommandLine()
{
    g_staticCommandLine.reset();
}

CString GetCommandLineParameter(const char* name, int size)
{
    CString value;
    KWCommandLine().GetStringParameter(value.GetBuffer(size), size, name);
    value.ReleaseBuffer();
    return value;
}
