#include "foundation/RecursiveLock.h"

#include <utility>

RecursiveLock::RecursiveLock()
{
    InitializeCriticalSection(&m_section);
}

RecursiveLock::~RecursiveLock()
{
    DeleteCriticalSection(&m_section);
}

void RecursiveLock::Lock()
{
    EnterCriticalSection(&m_section);
    NoteAcquisition();
}

void RecursiveLock::Unlock()
{
    --m_depth;
    LeaveCriticalSection(&m_section);
}

bool RecursiveLock::TryLock()
{
    if (!TryEnterCriticalSection(&m_section))
        return false;
    NoteAcquisition();
    return true;
}

void RecursiveLock::NoteAcquisition()
{
    ++m_depth;
    m_owner = GetCurrentThreadId();
}

RecursiveLockGuard::RecursiveLockGuard(RecursiveLock& lock, bool tryOnly) : m_lock(lock)
{
    if (tryOnly)
        m_held = m_lock.TryLock();
    else
        Relock();
}

void RecursiveLockGuard::Unlock()
{
    if (std::exchange(m_held, false))
        m_lock.Unlock();
}

void RecursiveLockGuard::Relock()
{
    if (!std::exchange(m_held, true))
        m_lock.Lock();
}
