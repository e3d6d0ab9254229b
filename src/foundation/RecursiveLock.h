#pragma once

#include <windows.h>

#include <atomic>

// A lock within the process that its holder may take again; each Lock needs its Unlock.
class RecursiveLock
{
public:
    RecursiveLock();
    RecursiveLock(const RecursiveLock&) = delete;
    RecursiveLock& operator=(const RecursiveLock&) = delete;
    ~RecursiveLock();

    void Lock();
    void Unlock();

    // False, at once, when another thread holds the lock.
    bool TryLock();

    // For diagnosis: the thread that took the lock last, and how often it still holds it.
    DWORD GetOwner() const { return m_owner; }
    int GetDepth() const { return m_depth; }

private:
    void NoteAcquisition();

    std::atomic<DWORD> m_owner = 0;
    std::atomic<int> m_depth = 0;
    CRITICAL_SECTION m_section;
};

// Holds a lock until the end of the scope.
class RecursiveLockGuard
{
public:
    explicit RecursiveLockGuard(RecursiveLock& lock, bool tryOnly = false);
    RecursiveLockGuard(const RecursiveLockGuard&) = delete;
    RecursiveLockGuard& operator=(const RecursiveLockGuard&) = delete;
    ~RecursiveLockGuard() { Unlock(); }

    bool IsHeld() const { return m_held; }

    // The guard holds the lock at most once, so each of these does nothing when repeated.
    void Unlock();
    void Relock();

private:
    RecursiveLock& m_lock;
    bool m_held = false;
};
