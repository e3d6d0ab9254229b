#include "engine/description/ProjectText.h"

#include <windows.h>

#include <fstream>
#include <set>
#include <string>

namespace
{

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kInclude = "include ";

CString FromUtf8(std::string_view text)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    const int size = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the size goes with it.
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), size));
    return ToAnsi(wide);
}

void AppendLines(CString path, const SourcePlace& wantedAt, std::set<CString>& seen,
                 std::vector<ProjectLine>& lines)
{
    char fullPath[MAX_PATH];
    if (const DWORD length = GetFullPathNameA(path, MAX_PATH, fullPath, nullptr); length && length < MAX_PATH)
        path = fullPath;
    if (!seen.insert(path).second)
        return;

    std::ifstream file(path.GetString(), std::ios::binary);
    if (!file)
        throw ProjectError(wantedAt, "cannot read \"" + path + "\"");

    SourcePlace place{path};
    for (std::string raw; std::getline(file, raw);)
    {
        ++place.line;
        const CString text = Trimmed(FromUtf8(raw));
        if (text.View().starts_with(kInclude))
            AppendLines(path.Left(path.ReverseFind('\\') + 1) + Trimmed(text.Mid(kInclude.size())), place,
                        seen, lines);
        else if (!text.IsEmpty() && !text.View().starts_with("//"))
            lines.push_back({place, text});
    }
}

} // namespace

std::vector<ProjectLine> ReadProjectLines(const CString& path)
{
    std::set<CString> seen;
    std::vector<ProjectLine> lines;
    AppendLines(path, {path}, seen, lines);
    return lines;
}

CString Unescape(std::string_view text)
{
    constexpr std::string_view kLetters = "nrt\"\\";
    constexpr std::string_view kMeanings = "\n\r\t\"\\";
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const bool mayEscape = text[i] == '\\' && i + 1 < text.size();
        const std::size_t escape = mayEscape ? kLetters.find(text[i + 1]) : kLetters.npos;
        result += escape == kLetters.npos ? text[i] : kMeanings[escape];
        i += escape != kLetters.npos;
    }
    return CString(result);
}

std::vector<CString> Split(const CString& text, char separator)
{
    std::vector<CString> parts;
    int start = 0;
    for (int end; (end = text.Find(separator, start)) >= 0; start = end + 1)
        parts.push_back(Trimmed(text.Mid(start, end - start)));
    parts.push_back(Trimmed(text.Mid(start)));
    return parts;
}
