#include "gallery/JpegCache.h"

#include "foundation/KWDebugMonitor.h"
#include "foundation/Utilities.h"

#include <mmsystem.h>

#include <algorithm>
#include <tuple>

namespace
{

// A decoder may read a little beyond its data.
constexpr std::size_t kSpareBytes = 10;

constexpr DWORD kUnlockPollInterval = 50;
constexpr int kUnlockPollCount = 40;

JpegCache::Bytes CopyOf(const BYTE* bytes, int length, std::size_t spare)
{
    if (!bytes || length < 1)
        return nullptr;
    auto copy = std::make_unique<BYTE[]>(length + spare);
    std::copy_n(bytes, length, copy.get());
    return copy;
}

} // namespace

JpegCache::~JpegCache()
{
    for (int poll = 0; !ClearUnlocked() && poll < kUnlockPollCount; ++poll)
        utilSleep(kUnlockPollInterval);

    const RecursiveLockGuard guard(m_lock);
    for (auto& [key, entry] : m_entries)
    {
        for (JpegCacheEntry::Buffer& buffer : entry.buffers)
            std::ignore = buffer.bytes.release();
    }
}

bool JpegCache::Add(const char* key, BYTE* buffer1, int length1, BYTE* buffer2, int length2, DWORD stamp,
                    DWORD extra, bool copy, BYTE* buffer3, int length3)
{
    const RecursiveLockGuard guard(m_lock);
    if (Find(key))
        return false;

    const auto keep = [copy](BYTE* bytes, int length) -> JpegCacheEntry::Buffer {
        return {copy ? CopyOf(bytes, length, kSpareBytes) : Bytes(bytes), length};
    };
    m_entries[key] = {{keep(buffer1, length1), keep(buffer2, length2), keep(buffer3, length3)}, stamp, extra};
    return true;
}

DWORD JpegCache::GetExtra(const char* key)
{
    const RecursiveLockGuard guard(m_lock);
    const JpegCacheEntry* const entry = Find(key);
    return entry ? entry->Extra : 0;
}

bool JpegCache::Take(const char* key, Bytes& buffer1, Bytes& buffer2)
{
    const RecursiveLockGuard guard(m_lock);
    auto taken = m_entries.extract(key);
    buffer1 = taken ? std::move(taken.mapped().buffers[0].bytes) : nullptr;
    buffer2 = taken ? std::move(taken.mapped().buffers[1].bytes) : nullptr;
    return !taken.empty();
}

void JpegCache::Remove(const char* key)
{
    const RecursiveLockGuard guard(m_lock);
    if (const JpegCacheEntry* const entry = Find(key); entry && !entry->Locked)
        m_entries.erase(key);
}

void JpegCache::RemoveIfStampDiffers(const char* key, DWORD stamp)
{
    const RecursiveLockGuard guard(m_lock);
    if (const JpegCacheEntry* const entry = Find(key); entry && entry->Stamp != stamp)
        Remove(key);
}

void JpegCache::PurgeOlderThan(DWORD milliseconds)
{
    // Nothing is older than the clock itself.
    if (const DWORD now = timeGetTime(); now > milliseconds)
        Purge([&](const JpegCacheEntry& entry) { return entry.Stamp < now - milliseconds; });
}

bool JpegCache::ClearUnlocked()
{
    const RecursiveLockGuard guard(m_lock);
    Purge([](const JpegCacheEntry&) { return true; });
    return m_entries.empty();
}

JpegCacheEntry* JpegCache::Find(const char* key)
{
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : &found->second;
}

const BYTE* JpegCache::GetBuffer(const char* key, int index)
{
    const RecursiveLockGuard guard(m_lock);
    const JpegCacheEntry* const entry = Find(key);
    return entry ? entry->buffers[index].bytes.get() : nullptr;
}

JpegCache::Bytes JpegCache::CopyBuffer(const char* key, int index)
{
    const RecursiveLockGuard guard(m_lock);
    const JpegCacheEntry* const entry = Find(key);
    return entry ? CopyOf(entry->buffers[index].bytes.get(), entry->buffers[index].length, 0) : nullptr;
}

void JpegCache::SetLocked(const char* key, bool locked)
{
    const RecursiveLockGuard guard(m_lock);
    if (JpegCacheEntry* const entry = Find(key))
        entry->Locked = locked;
}

void JpegCache::Purge(const std::function<bool(const JpegCacheEntry&)>& isDue)
{
    const RecursiveLockGuard guard(m_lock);
    std::erase_if(m_entries,
                  [&](const auto& item)
                  {
                      const bool goes = !item.second.Locked && isDue(item.second);
                      if (goes)
                          KWDebugMonitor("JpegCache_Tervik", "Removed from Cache: %s", item.first.c_str());
                      return goes;
                  });
}
