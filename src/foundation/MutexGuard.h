#pragma once

#include <windows.h>

// Holds a mutex of the system until the end of the scope. One that a dead thread abandoned counts
// as obtained; a null handle never does.
class MutexGuard
{
public:
    explicit MutexGuard(HANDLE mutex, DWORD timeoutMs = INFINITE)
    {
        const DWORD result = mutex ? WaitForSingleObject(mutex, timeoutMs) : WAIT_FAILED;
        if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED)
            m_held = mutex;
    }
    MutexGuard(const MutexGuard&) = delete;
    MutexGuard& operator=(const MutexGuard&) = delete;

    ~MutexGuard()
    {
        if (m_held)
            ReleaseMutex(m_held);
    }

    explicit operator bool() const { return m_held != nullptr; }

private:
    HANDLE m_held = nullptr;
};
