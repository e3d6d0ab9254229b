/*
 * Log names are built and read back here, and lines get their prefix and their greatest length.
 * LogFileName writes the date in the shape that DateOfLogName looks for, so the two must change
 * together. LinePrefix reads the clock and the ids of the process and thread; the other results
 * depend on the arguments alone.
 */
#include "foundation/log/LogRules.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace
{

constexpr int kMaxLineLength = 4095;
constexpr int kDecember = 12;
constexpr int kLongestMonth = 31;

constexpr std::string_view kDateShape = "(0000-00-00)";
constexpr std::string_view kTransferTag = "kwg_ftp";
constexpr std::string_view kLogExtension = ".log";

// The date that the text begins with.
std::optional<LogDate> ParseDate(std::string_view text)
{
    const auto fits = [](char shape, char character)
    { return shape == '0' ? character >= '0' && character <= '9' : character == shape; };
    // The sizes must match too, so a text shorter than 12 characters fails here and the fixed
    // positions below exist.
    if (!std::ranges::equal(kDateShape, text.substr(0, kDateShape.size()), fits))
        return std::nullopt;

    const LogDate date{std::atoi(&text[1]), std::atoi(&text[6]), std::atoi(&text[9])};
    // Day 31 passes in every month: 2006-02-31 is accepted, a date that OneMonthBefore can also
    // produce.
    if (date.month < 1 || date.month > kDecember || date.day < 1 || date.day > kLongestMonth)
        return std::nullopt;
    return date;
}

} // namespace

LogDate OneMonthBefore(LogDate date)
{
    if (date.month == 1)
        return {date.year - 1, kDecember, date.day};
    return {date.year, date.month - 1, date.day};
}

CString LogFileName(const char* tag, LogDate date)
{
    return Formatted("%s(%02d-%02d-%02d).log", tag, date.year, date.month, date.day);
}

std::optional<LogDate> DateOfLogName(const char* name)
{
    CString lowerCase = name;
    lowerCase.MakeLower();
    const std::string_view text = lowerCase.View();

    const bool isLog = text.ends_with(kLogExtension);
    if (isLog && text.starts_with(kTransferTag) &&
        text.size() == kTransferTag.size() + kDateShape.size() + kLogExtension.size())
        return ParseDate(text.substr(kTransferTag.size()));
    // Either condition ensures at least 4 characters, so substr cannot throw; ".log" alone leaves
    // an empty text and no date.
    if (isLog || (text.starts_with("logs") && text.ends_with(".zip")))
        return ParseDate(text.substr(kLogTagLength));
    return std::nullopt;
}

CString LinePrefix(const char* modeField)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return Formatted("%02d:%02d:%02d.%03d  %s %4lx :%4lx\t", now.wHour, now.wMinute, now.wSecond,
                     now.wMilliseconds, modeField, GetCurrentProcessId(), GetCurrentThreadId());
}

CString CutAndMark(const CString& text, const char* mark)
{
    if (text.GetLength() <= kMaxLineLength)
        return text;
    const CString beginning = CString(mark) + ' ';
    // With 5000 characters and a mark of 3, the 4 new characters and 4091 old ones make 4095.
    return beginning + text.Left(kMaxLineLength).Mid(beginning.GetLength());
}
