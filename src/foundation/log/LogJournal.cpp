/*
 * Lines from any thread are collected in one string, and a thread of the journal's own appends
 * them to the log file under a named mutex. Queue adds a line under a lock and sets the wake
 * event; Run then takes the whole string and writes it in one call. Start gives the thread its own
 * share of the Writer, and the destructor asks it to stop and waits a limited time. The Writer
 * goes with whichever share ends last.
 */
#include "foundation/log/LogJournal.h"

#include "foundation/MutexGuard.h"
#include "foundation/RecursiveLock.h"
#include "foundation/log/LogRules.h"
#include "framework/Exception.h"
#include "framework/String.h"

#include <atomic>
#include <iterator>
#include <string>
#include <utility>

namespace
{

// Shorter than the 10000 ms that WriteQueue may wait for the mutex, so the thread can still be
// waiting there when Stop gives up.
constexpr DWORD kStopTimeoutMs = 3000;
constexpr int kMaxErrorLength = 1024;

UniqueHandle NewEvent()
{
    return UniqueHandle(CreateEventA(nullptr, FALSE, FALSE, nullptr));
}

} // namespace

class LogJournal::Writer
{
public:
    Writer(const char* path, UniqueHandle file, const char* mutexName)
        : m_path(path), m_mutex(CreateMutexA(nullptr, FALSE, mutexName)), m_file(std::move(file))
    {
    }

    void Queue(int level, const char* text)
    {
        // Made on the caller's thread, so the prefix shows the caller's time and thread id, not
        // the writer's.
        const CString line = LinePrefix(Formatted("%3d", level)) + text + "\r\n";
        const RecursiveLockGuard guard(m_queueLock);
        m_queue += line.View();
    }

    void Wake() { SetEvent(m_wake.Get()); }

    void Run()
    {
        Queue(-1, "JournalThread starting.");
        while (!m_stopRequested)
        {
            WriteQueue();
            // The event keeps a signal until a wait consumes it: a line queued during WriteQueue
            // makes this wait return at once.
            WaitForSingleObject(m_wake.Get(), INFINITE);
        }
        WriteQueue();
        m_file.Reset();
    }

    void SignalFinished() { SetEvent(m_finished.Get()); }

    void Stop(HANDLE thread)
    {
        // Set before the event, or the woken thread could still see false and wait again.
        m_stopRequested = true;
        Wake();

        // Under the loader's lock a thread cannot end, and at the exit of the process it is dead
        // without having finished: either sign will do.
        const HANDLE signs[] = {m_finished.Get(), thread};
        WaitForMultipleObjects(std::size(signs), signs, FALSE, kStopTimeoutMs);
    }

private:
    std::string TakeQueue()
    {
        const RecursiveLockGuard guard(m_queueLock);
        return std::exchange(m_queue, {});
    }

    void WriteQueue()
    {
        // On a timeout nothing has been taken yet, so the lines stay queued for a later write.
        const MutexGuard otherProcesses(m_mutex.Get(), kLogMutexTimeoutMs);
        if (!otherProcesses)
            return;
        try
        {
            const std::string lines = TakeQueue();
            DWORD written = 0;
            // The end is sought for each write, as others may have appended meanwhile. The
            // duplicated handle shares its position with the caller's handle, which moves too.
            if (!SetFilePointerEx(m_file.Get(), {}, nullptr, FILE_END) ||
                !WriteFile(m_file.Get(), lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr) ||
                written != lines.size())
                CFileException::ThrowOsError(GetLastError(), m_path);
        }
        catch (CException* caught)
        {
            // The lines are lost and the reason waits for the next wake-up, so a file that keeps
            // failing makes the queue neither grow nor spin.
            const std::unique_ptr<CException> exception(caught);
            Queue(1, exception->GetErrorMessage().Left(kMaxErrorLength));
        }
    }

    const CString m_path;
    const UniqueHandle m_mutex;
    const UniqueHandle m_wake = NewEvent();
    const UniqueHandle m_finished = NewEvent();
    std::atomic<bool> m_stopRequested = false;
    // Opened and checked by the log: every user may have put another file under its name.
    UniqueHandle m_file;
    RecursiveLock m_queueLock;
    std::string m_queue;
};

std::unique_ptr<LogJournal> LogJournal::Start(const char* path, HANDLE file, const char* mutexName)
{
    HANDLE own = nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), file, GetCurrentProcess(), &own, 0, FALSE,
                         DUPLICATE_SAME_ACCESS))
        return nullptr;
    auto journal = std::make_unique<LogJournal>();
    journal->m_writer = std::make_shared<Writer>(path, UniqueHandle(own), mutexName);
    auto share = std::make_unique<std::shared_ptr<Writer>>(journal->m_writer);
    journal->m_thread.Reset(CreateThread(nullptr, 0, JournalThread, share.get(), 0, nullptr));
    if (!journal->m_thread)
        return nullptr;
    // From here the new thread owns the share and deletes it; until then the unique_ptr does, also
    // when CreateThread fails.
    share.release();
    return journal;
}

LogJournal::~LogJournal()
{
    if (m_thread)
        m_writer->Stop(m_thread.Get());
}

void LogJournal::Queue(int level, const char* text)
{
    m_writer->Queue(level, text);
    m_writer->Wake();
}

DWORD WINAPI LogJournal::JournalThread(void* share)
{
    const std::unique_ptr<std::shared_ptr<Writer>> owner(static_cast<std::shared_ptr<Writer>*>(share));
    Writer& writer = **owner;
    try
    {
        writer.Run();
    }
    catch (...)
    {
        // There is no other log to tell.
    }
    writer.SignalFinished();
    return 0;
}
