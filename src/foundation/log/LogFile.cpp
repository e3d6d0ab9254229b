#include "foundation/log/LogFile.h"

#include "foundation/FilePlaces.h"
#include "foundation/MutexGuard.h"
#include "foundation/Paths.h"
#include "framework/Exception.h"
#include "framework/File.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace
{

constexpr int kFirstUnflushedLevel = 4;
constexpr UINT kCopyBlockSize = 4096;
constexpr int kMostNamesOfADay = 10;

// Where the journal's prefix has the level, the direct one has a zero.
constexpr const char* kDirectModeField = "   0";

} // namespace

void LogFile::SetFolder(const char* folder)
{
    const RecursiveLockGuard guard(m_lock);
    m_folder = WithBackslash(folder);
}

CString LogFile::GetFolder()
{
    const RecursiveLockGuard guard(m_lock);
    return m_folder;
}

void LogFile::Open(const char* tag, LogDate date, bool journal)
{
    const RecursiveLockGuard guard(m_lock);
    journal = journal || m_journal;
    Close(false);

    m_path = m_folder + LogFileName(tag, date);
    // The log cannot tell of its own folder; a folder that is missing shows as a file that cannot be opened.
    static_cast<void>(CreateFolderPath(m_folder));
    const CString mutexName = CString(tag) + "_LogLockingMutex";
    m_mutex.Reset(CreateMutexA(nullptr, FALSE, mutexName));
    // The journal writes through the file that was checked as well, not through its name again.
    OpenForDirectWriting();
    if (journal && m_file)
        m_journal = LogJournal::Start(m_path, m_file.Get(), mutexName);
}

void LogFile::Close(bool deleteFile)
{
    const RecursiveLockGuard guard(m_lock);
    // A journal's log is not deleted, since its thread may still be writing.
    const bool isJournal = m_journal != nullptr;
    m_journal.reset();
    if (m_file)
    {
        m_file.Reset();
        if (deleteFile && !isJournal)
            DeleteFileA(m_path);
    }
    m_mutex.Reset();
}

bool LogFile::QueueInJournal(int level, const char* text)
{
    const RecursiveLockGuard guard(m_lock);
    if (m_journal)
        m_journal->Queue(level, text);
    return m_journal != nullptr;
}

void LogFile::LeaveJournalMode()
{
    const RecursiveLockGuard guard(m_lock);
    if (m_journal)
    {
        m_journal.reset();
        if (!m_file)
            OpenForDirectWriting();
    }
}

void LogFile::Write(int level, const char* text, bool withPrefix)
{
    WhileLocked(
        [&]
        {
            if (!m_file)
                return false;
            const CString entry = (withPrefix ? LinePrefix(kDirectModeField) : CString()) + text;
            m_lastEntry[entry.View().copy(m_lastEntry.data(), kLastEntrySize - 1)] = '\0';

            const CString line = entry + "\r\n";
            OutputDebugStringA(line);
            DWORD written = 0;
            SetFilePointerEx(m_file.Get(), {}, nullptr, FILE_END);
            WriteFile(m_file.Get(), line.GetString(), line.GetLength(), &written, nullptr);
            if (level < kFirstUnflushedLevel)
                Flush();
            return true;
        });
}

void LogFile::Flush()
{
    const RecursiveLockGuard guard(m_lock);
    if (m_file)
        FlushFileBuffers(m_file.Get());
}

bool LogFile::WhileLocked(const std::function<bool()>& steps)
{
    const RecursiveLockGuard guard(m_lock);
    const MutexGuard otherProcesses(m_mutex.Get(), kLogMutexTimeoutMs);
    return otherProcesses && steps();
}

void LogFile::AppendFile(const char* path)
{
    constexpr UINT kOpenAlways = CFile::modeCreate | CFile::modeNoTruncate | CFile::shareDenyNone;
    CFile source(path, kOpenAlways | CFile::modeRead);
    // Through the file that was checked when it was opened, not through its name again.
    std::optional<CFile> byName;
    if (!m_file)
    {
        byName.emplace(m_path, kOpenAlways | CFile::modeWrite);
        byName->SeekToEnd();
    }
    const auto write = [&](const char* bytes, UINT count)
    {
        DWORD written = 0;
        if (byName)
            byName->Write(bytes, count);
        else if (!SetFilePointerEx(m_file.Get(), {}, nullptr, FILE_END) ||
                 !WriteFile(m_file.Get(), bytes, count, &written, nullptr) || written != count)
            CFileException::ThrowOsError(GetLastError(), m_path);
    };

    // The length is taken first, or a log appended to itself would never end.
    std::array<char, kCopyBlockSize> block;
    for (ULONGLONG left = source.GetLength(); left > 0;)
    {
        const UINT count =
            source.Read(block.data(), static_cast<UINT>(std::min<ULONGLONG>(left, block.size())));
        if (count == 0)
            break;
        write(block.data(), count);
        left -= count;
    }
}

// Every user may write the log folder (the data folder's Log\\, the temporary folder), and may have put
// a link or a second name of another file under the day's name: that name goes, and a new log takes it.
void LogFile::OpenForDirectWriting()
{
    // Where the name cannot be freed, the log takes another one of the day, which the clean-up of old logs
    // knows as well.
    const std::string path = places::GetCanonicalPath(m_path.GetString());
    const std::string folder = path.substr(0, path.rfind('\\') + 1);
    const CString dayName = m_path;
    for (int number = 2; number <= kMostNamesOfADay; ++number)
    {
        m_file = places::OpenOwnFileToWrite(m_path.GetString(), folder, true, places::FileUse::kSharedLog);
        if (m_file || GetLastError() != ERROR_CANT_RESOLVE_FILENAME)
            break;
        m_path = dayName.Left(dayName.GetLength() - 4) + Formatted(" %d", number) + dayName.Right(4);
    }
    if (!m_file && !std::exchange(m_errorShown, true))
    {
        MessageBoxA(nullptr, "Error creating or opening the log file " + m_path + "\nLogging is disabled",
                    "Log Error", MB_ICONERROR);
    }
}
