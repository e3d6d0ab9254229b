#pragma once

#include "foundation/ProcessObject.h"
#include "foundation/RecursiveLock.h"
#include "foundation/log/LogJournal.h"
#include "foundation/log/LogRules.h"
#include "framework/Handle.h"
#include "framework/String.h"

#include <array>
#include <functional>
#include <memory>

// The process's side of the log file, behind TraceLog. In direct mode the calling thread writes its
// line, under a mutex shared by all processes with the same tag; in journal mode it only queues it.
class LogFile
{
public:
    void SetFolder(const char* folder);
    CString GetFolder();

    // A journal that runs already keeps the log in journal mode.
    void Open(const char* tag, LogDate date, bool journal);
    void Close(bool deleteFile);

    // False in direct mode.
    bool QueueInJournal(int level, const char* text);
    void LeaveJournalMode();

    void Write(int level, const char* text, bool withPrefix);
    void Flush();

    // Runs the steps with all other writers kept out and yields their result; false when the log is
    // closed or stays busy.
    bool WhileLocked(const std::function<bool()>& steps);

    // For steps that run while the log is locked. Throws a CFileException*.
    void AppendFile(const char* path);

    const char* GetPath() const { return m_path; }
    const char* GetLastEntry() const { return m_lastEntry.data(); }

private:
    static constexpr std::size_t kLastEntrySize = 4048;

    void OpenForDirectWriting();

    RecursiveLock m_lock;
    CString m_folder;
    CString m_path;
    UniqueHandle m_mutex;
    UniqueHandle m_file;
    std::unique_ptr<LogJournal> m_journal;
    bool m_errorShown = false;

    // A fixed buffer, since it is handed out while other threads write.
    std::array<char, kLastEntrySize> m_lastEntry{};
};

extern ProcessObject<LogFile> g_logFile;
