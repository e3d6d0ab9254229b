#pragma once

#include "foundation/RecursiveLock.h"

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

// One cached picture. The cache does not look into the buffers.
struct JpegCacheEntry
{
    struct Buffer
    {
        std::unique_ptr<BYTE[]> bytes;
        int length = 0;
    };

    std::array<Buffer, 3> buffers;
    DWORD Stamp = 0;
    DWORD Extra = 0;
    bool Locked = false;
};

// Keeps previews in memory under a key, usually a file's path, which is compared exactly. Any thread
// may use it.
class JpegCache
{
public:
    using Bytes = std::unique_ptr<BYTE[]>;

    JpegCache() = default;
    // Waits up to two seconds for locked entries. The buffers of those that are still locked then are
    // abandoned, since their holders may be reading them.
    virtual ~JpegCache();

    // Without copy the entry takes over the buffers, which must come from new[]. When the key has an
    // entry already, that stays as it is, no buffer is taken and the result is false.
    bool Add(const char* key, BYTE* buffer1, int length1, BYTE* buffer2, int length2, DWORD stamp,
             DWORD extra, bool copy, BYTE* buffer3 = nullptr, int length3 = 0);

    // Null or 0 without an entry. A buffer lasts as long as its entry: lock that, or take a copy.
    const BYTE* GetBuffer1(const char* key) { return GetBuffer(key, 0); }
    const BYTE* GetBuffer2(const char* key) { return GetBuffer(key, 1); }
    const BYTE* GetBuffer3(const char* key) { return GetBuffer(key, 2); }
    DWORD GetExtra(const char* key);
    Bytes CopyBuffer1(const char* key) { return CopyBuffer(key, 0); }
    Bytes CopyBuffer2(const char* key) { return CopyBuffer(key, 1); }

    // Removes the entry, even a locked one, and hands out its first two buffers.
    bool Take(const char* key, Bytes& buffer1, Bytes& buffer2);

    // A locked entry is spared by the four operations that follow.
    void Lock(const char* key) { SetLocked(key, true); }
    void Unlock(const char* key) { SetLocked(key, false); }

    void Remove(const char* key);
    void RemoveIfStampDiffers(const char* key, DWORD stamp);
    // For stamps that are values of timeGetTime.
    void PurgeOlderThan(DWORD milliseconds);
    // True when the cache is empty afterwards.
    bool ClearUnlocked();

private:
    JpegCacheEntry* Find(const char* key);
    const BYTE* GetBuffer(const char* key, int index);
    Bytes CopyBuffer(const char* key, int index);
    void SetLocked(const char* key, bool locked);
    void Purge(const std::function<bool(const JpegCacheEntry&)>& isDue);

    RecursiveLock m_lock;
    std::unordered_map<std::string, JpegCacheEntry> m_entries;
};
