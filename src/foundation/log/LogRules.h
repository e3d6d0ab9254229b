#pragma once

#include "framework/String.h"

#include <compare>
#include <optional>

// How log files are named and how their lines look.

constexpr int kLogTagLength = 4;
constexpr unsigned long kLogMutexTimeoutMs = 10000;

struct LogDate
{
    int year;
    int month;
    int day;

    auto operator<=>(const LogDate&) const = default;
};

// The day is kept, also where that month has no such day.
LogDate OneMonthBefore(LogDate date);

// For example "kwab(2006-11-07).log".
CString LogFileName(const char* tag, LogDate date);

// The date in the name of a log, an archive of logs or a transfer log; nothing for any other name.
std::optional<LogDate> DateOfLogName(const char* name);

// The present time, a field that depends on the mode, the process and the thread.
CString LinePrefix(const char* modeField);

// Cuts a text of more than 4095 characters, and overwrites its beginning with the mark and a blank.
CString CutAndMark(const CString& text, const char* mark);
