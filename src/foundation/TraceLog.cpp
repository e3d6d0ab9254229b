#include "foundation/TraceLog.h"

#include "engine/BtString.h"
#include "foundation/Paths.h"
#include "foundation/log/LogFile.h"
#include "foundation/log/LogRules.h"
#include "foundation/store/KWRegistry.h"
#include "framework/Exception.h"
#include "framework/Handle.h"
#include "framework/Modules.h"
#include "framework/ScopeGuard.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>

namespace
{

constexpr int kStartLevel = 5;
constexpr int kRuleLength = 63;

// The programs that keep no log, and the setup programs, which log under the library's own tag.
constexpr const char* kSilentTags[] = {"kwgu", "kwun"};
constexpr const char* kSetupTags[] = {"kinr", "kins"};
constexpr const char* kLibraryTag = "KWSE";

constexpr const char* kBacktraceStart =
    "************************************B*A*C*K*T*R*A*C*E***S*T*A*R*T*S***H*E*R*E"
    "************************************";
constexpr const char* kBacktraceEnd =
    "**************************************B*A*C*K*T*R*A*C*E***E*N*D*S***H*E*R*E"
    "**************************************";

std::atomic<int> g_processLevel = kStartLevel;
HINSTANCE g_loggingModule = nullptr;

struct LogPlace
{
    CString tag;
    CString folder;
};

CString TagOf(HINSTANCE module)
{
    return GetPathTitle(GetModulePath(module)).Left(kLogTagLength);
}

bool IsOneOf(const CString& tag, std::span<const char* const> tags)
{
    return std::ranges::any_of(tags, [&](const char* other) { return tag.CompareNoCase(other) == 0; });
}

CString TemporaryFolder()
{
    char folder[MAX_PATH + 1] = "";
    return GetTempPathA(sizeof folder, folder) < sizeof folder ? folder : "";
}

CString DataPathLogFolder()
{
    constexpr const char* kFamily = "KWGallery";
    KWRegistry globalStore(kFamily, nullptr);
    long active = 0;
    globalStore.GetLongDef("Datapaths", "ActivePath", 0, &active);
    BtString dataPath = kFamily;
    globalStore.GetStringDef("Datapaths", Formatted("Path%ld", active), kFamily, &dataPath);

    BtString folder;
    KWRegistry(kFamily, dataPath).ReadIniString("Locations", "Log", &folder);
    return folder.GetString();
}

// Nothing when this program keeps no log.
std::optional<LogPlace> ChoosePlace(HINSTANCE module, const CString& folder)
{
    const CString tag = TagOf(nullptr);
    if (IsOneOf(tag, kSilentTags))
        return std::nullopt;
    if (!IsOneOf(tag, kSetupTags))
        return LogPlace{tag, folder.IsEmpty() ? DataPathLogFolder() : folder};
    if (TagOf(module).CompareNoCase(kLibraryTag) != 0)
        return std::nullopt;
    return LogPlace{kLibraryTag, TemporaryFolder()};
}

LogDate Today()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay};
}

// Runs a step and says whether it ended without an exception.
template <class Step>
bool Survives(Step step)
{
    try
    {
        step();
        return true;
    }
    catch (CException* caught)
    {
        const std::unique_ptr<CException> exception(caught);
    }
    catch (...)
    {
    }
    return false;
}

// Apart from its caller, where the compiler takes "this" for valid.
[[gnu::noipa]] bool IsNull(const TraceLog* log)
{
    return log == nullptr;
}

} // namespace

TraceLog::TraceLog() = default;

TraceLog::TraceLog(int level) : m_level(level) {}

TraceLog::~TraceLog() = default;

void TraceLog::Write(int level, const char* text, bool withPrefix)
{
    LogFile* const file = g_logFile.Get();
    if (!file || file->QueueInJournal(level, text))
        return;
    if (level == kOwnLevel)
        level = m_level;
    if (level < g_processLevel)
        file->Write(level, text, withPrefix);
}

void TraceLog::Write(const char* text, bool withPrefix)
{
    Write(m_level, text, withPrefix);
}

void TraceLog::WriteLine(const char* text)
{
    Write(text, true);
}

void TraceLog::Format(int level, const char* format, ...)
{
    if (IsNull(this))
        return;
    va_list arguments;
    va_start(arguments, format);
    const ScopeGuard endArguments([&] { va_end(arguments); });

    const bool written = Survives(
        [&]
        {
            CString text;
            text.FormatV(format, arguments);
            Write(level, CutAndMark(text, "xxx Buffer Overflow xxx"), true);
        });
    if (!written)
        Write(0, "Error in formatting Parameters for Log!!!!", true);
}

bool TraceLog::AppendFileToLog(const char* path)
{
    const auto writeRule = [&] { Write(0, CString('-', kRuleLength), true); };
    writeRule();
    Format(0, "Appending File %s", path);
    writeRule();
    writeRule();

    LogFile* const file = g_logFile.Get();
    return file && file->WhileLocked(
                       [&]
                       {
                           if (!Survives([&] { file->AppendFile(path); }))
                               return false;
                           writeRule();
                           writeRule();
                           return true;
                       });
}

void TraceLog::DumpStack()
{
    LogFile* const file = g_logFile.Get();
    if (!file)
        return;
    file->LeaveJournalMode();
    file->WhileLocked(
        [&]
        {
            Write(kBacktraceStart, false);
            Write(kBacktraceEnd, false);
            file->Flush();
            return true;
        });
}

void TraceLog::LogFuncsAt(int level)
{
    m_level = level;
}

void TraceLog::SetLogLevel(int level)
{
    g_processLevel = level;
}

void TraceLog::StartLogging(HINSTANCE module, bool startingLine, bool journal, const char* folder)
{
    g_processLevel = kStartLevel;
    g_loggingModule = module;
    LogFile* const file = g_logFile.Get();
    const std::optional<LogPlace> place = file ? ChoosePlace(module, folder) : std::nullopt;
    if (!place)
        return;

    const LogDate today = Today();
    const LogDate oldest = OneMonthBefore(today);
    file->SetFolder(place->folder);
    DeleteOldLogs(oldest.year, oldest.month, oldest.day);
    file->Open(place->tag, today, journal);
    if (startingLine)
        TraceAt(0, "Starting Program/DLL \"%s\"", GetModulePath(module));
}

void TraceLog::StopLogging(bool deleteFile)
{
    TraceAt(0, "Program/DLL \"%s\" terminated correctly\r\n\r\n", GetModulePath(g_loggingModule));
    if (LogFile* const file = g_logFile.Get())
        file->Close(deleteFile);
    ClearMemory();
}

void TraceLog::FlushBuffers()
{
    if (LogFile* const file = g_logFile.Get())
    {
        file->LeaveJournalMode();
        file->Flush();
    }
}

void TraceLog::ClearMemory()
{
    if (LogFile* const file = g_logFile.Get())
        file->SetFolder("");
}

const char* TraceLog::GetLastLogEntry()
{
    return g_logFile.Get() ? g_logFile.Get()->GetLastEntry() : "";
}

const char* TraceLog::GetLogFilePath()
{
    return g_logFile.Get() ? g_logFile.Get()->GetPath() : "";
}

void TraceLog::DeleteOldLogs(int year, int month, int day)
{
    const CString folder = g_logFile.Get()->GetFolder();
    WIN32_FIND_DATAA found;
    const UniqueFind search(FindFirstFileA(folder + "*", &found));
    for (bool more = static_cast<bool>(search); more; more = FindNextFileA(search.Get(), &found))
    {
        const std::optional<LogDate> date = DateOfLogName(found.cFileName);
        if (date && *date < LogDate{year, month, day} && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            DeleteFileA(folder + found.cFileName);
    }
}

void WriteGuardedLine(int level, const char* prefix, const char* format,
                      std::span<const formatting::Argument> arguments, const char* source, unsigned line)
{
    if (Survives(
            [&]
            { TraceLog().Format(level, "%s%s", prefix, formatting::Format(format, arguments).GetString()); }))
        return;
    Survives([&] { TraceLog().Format(0, "Exception in logging %d,%s", static_cast<int>(line), source); });
}

void TraceDropped(long result, DroppedCall call, const char* subject)
{
    if (result == 0)
        return;
    const char* const about = subject ? subject : "";
    const std::array arguments{formatting::Argument(call.name),
                               formatting::Argument(*about ? " " : ""),
                               formatting::Argument(about),
                               formatting::Argument(result),
                               formatting::Argument(call.place.file_name()),
                               formatting::Argument(call.place.line())};
    WriteGuardedLine(TraceLog::kDefaultLevel, "", "       IGNORED: %s%s%s failed with %ld (%s, line %u)",
                     arguments, call.place.file_name(), call.place.line());
}
