#pragma once

#include "framework/Handle.h"

#include <memory>

// A thread that writes queued lines to the log file, so that nobody else waits for the disk.
class LogJournal
{
public:
    // Writes to the open file, the log of that path, through a handle of its own. Null when the thread
    // cannot be started.
    static std::unique_ptr<LogJournal> Start(const char* path, HANDLE file, const char* mutexName);

    // Lets the thread write what is queued and end. One that takes too long is left to itself.
    ~LogJournal();

    void Queue(int level, const char* text);

private:
    class Writer;

    static DWORD WINAPI JournalThread(void* share);

    // The thread has a share of its own, since it may outlive this object.
    std::shared_ptr<Writer> m_writer;
    UniqueHandle m_thread;
};
