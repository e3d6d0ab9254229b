#pragma once

#include "foundation/CheckedFormat.h"
#include "foundation/Export.h"
#include "framework/String.h"

#include <windows.h>

#include <source_location>
#include <span>
#include <type_traits>

// A handle on the process's trace log: one file for each program and day, shared with the other
// processes of that program. A lower level is more important, and a line is written when its level
// is below the process's. Any thread may write at any time; while the log is not running, the line
// is dropped. The library's own code writes through Trace and TraceAt, below.
class KW_API TraceLog
{
public:
    static constexpr int kOwnLevel = -1;
    static constexpr int kDefaultLevel = 1;

    TraceLog();
    explicit TraceLog(int level);
    virtual ~TraceLog();

    // The prefix holds the time, the process and the thread.
    void Write(int level, const char* text, bool withPrefix);
    void Write(const char* text, bool withPrefix);
    void WriteLine(const char* text);

    // A text of more than 4095 characters is cut and marked. Does nothing on a null object.
    void Format(int level, const char* format, ...) KW_PRINTF(3, 4);

    // Copies a file into the log as it is, between ruled lines.
    bool AppendFileToLog(const char* path);

    // Writes the two backtrace banners. No lines are recorded to stand between them.
    void DumpStack();

    // Sets the level of this object, and of the process.
    void LogFuncsAt(int level);
    static void SetLogLevel(int level);

    // Opens the log. The name of the executable decides whether there is one, and without a folder
    // the active data path decides where. With a journal, a thread of its own writes the lines.
    static void StartLogging(HINSTANCE module, bool startingLine, bool journal, const char* folder);
    static void StopLogging(bool deleteFile);

    // Ends the journal, so that lines are written directly again, and flushes the file to disk.
    static void FlushBuffers();

    // Forgets the log's folder.
    static void ClearMemory();

    // Both are empty before the start and stay after the stop.
    static const char* GetLastLogEntry();
    static const char* GetLogFilePath();

private:
    // Deletes the dated logs of the log's folder that are older than the day.
    static void DeleteOldLogs(int year, int month, int day);

    int m_level = kDefaultLevel;
};

// The format of a trace line, and the place where it stands. It must fit the arguments to compile.
template <class... Arguments>
struct TraceFormat
{
    consteval TraceFormat(const char* format, std::source_location caller = std::source_location::current())
        : text(format), place(caller)
    {
        if (!formatting::Takes<Arguments...>(format))
            throw "The format does not fit the arguments.";
    }

    const char* text;
    std::source_location place;
};

// The name that a failed line gives for its source, where the log's readers know the source by a
// name of its own. Without one, the line gives the path of the file.
struct TraceSource
{
    const char* name;
};

// Writes the prefix and the formatted line, both inside the guard.
void WriteGuardedLine(int level, const char* prefix, const char* format,
                      std::span<const formatting::Argument> arguments, const char* source, unsigned line);

// Writes one line and never throws: a line that fails is replaced by one that names its place in
// the source. String objects may be passed as they are.
//
//     Trace("   --> Drives %s has %d MB", folder, megabytes);
template <class... Arguments>
void TraceAt(TraceSource source, int level, TraceFormat<std::type_identity_t<Arguments>...> format,
             const Arguments&... arguments)
{
    const std::array<formatting::Argument, sizeof...(Arguments)> list{formatting::Argument(arguments)...};
    WriteGuardedLine(level, "", format.text, list, source.name, format.place.line());
}

template <class... Arguments>
void TraceAt(int level, TraceFormat<std::type_identity_t<Arguments>...> format, const Arguments&... arguments)
{
    TraceAt<Arguments...>(TraceSource{format.place.file_name()}, level, format, arguments...);
}

template <class... Arguments>
void Trace(TraceSource source, TraceFormat<std::type_identity_t<Arguments>...> format,
           const Arguments&... arguments)
{
    TraceAt<Arguments...>(source, TraceLog::kDefaultLevel, format, arguments...);
}

template <class... Arguments>
void Trace(TraceFormat<std::type_identity_t<Arguments>...> format, const Arguments&... arguments)
{
    TraceAt<Arguments...>(TraceLog::kDefaultLevel, format, arguments...);
}

// A call whose result its caller goes on without, named for the log, and the place of the call.
struct DroppedCall
{
    consteval DroppedCall(const char* call, std::source_location caller = std::source_location::current())
        : name(call), place(caller)
    {
    }

    const char* name;
    std::source_location place;
};

// Leaves a line for a failure that changes nothing in what the caller does next. The result is a
// store's code or a Windows error code, and 0 writes nothing; the subject, which may be empty, says
// what the call was about:
//
//     TraceDropped(SetTextValue(key, "DisplayName", name), "SetTextValue", "DisplayName");
void TraceDropped(long result, DroppedCall call, const char* subject = "");
