#include "settings/SettingsSlotPool.h"

#include "foundation/Utilities.h"
#include "framework/Handle.h"
#include "framework/ScopeGuard.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace
{

constexpr std::int32_t kFree = -1;
constexpr std::int32_t kHeld = 0;
constexpr std::uint32_t kNobody = 0;
constexpr unsigned long kClientSize = 8;

template <class T>
bool Exchange(T& shared, T expected, T desired)
{
    return std::atomic_ref(shared).compare_exchange_strong(expected, desired);
}

std::uint32_t ThisThread()
{
    return GetCurrentThreadId();
}

// A thread that we may not open is taken to be alive.
bool HasEnded(DWORD threadId)
{
    const UniqueHandle thread(OpenThread(SYNCHRONIZE, FALSE, threadId));
    if (!thread)
        return GetLastError() == ERROR_INVALID_PARAMETER;
    return WaitForSingleObject(thread.Get(), 0) == WAIT_OBJECT_0;
}

} // namespace

CString MakeSettingsDataName()
{
    return Formatted("KestwynSettingsData%d-%d", static_cast<int>(sizeof(SettingsData)),
                     SettingsData::kNeverShowAgainCount);
}

SettingsSlotPool InitSettingsSlotPool()
{
    return SettingsSlotPool(MakeSettingsDataName());
}

// The owner is claimed before the counter and given up after it. Wherever a thread dies between
// the two, the owner field therefore names it, and a waiter can tell.
bool SettingsSlotPool::TryLock()
{
    if (!Exchange(m_area->owner, kNobody, ThisThread()))
        return false;
    if (Exchange(m_area->lockCounter, kFree, kHeld))
        return true;
    Exchange(m_area->owner, ThisThread(), kNobody);
    return false;
}

bool SettingsSlotPool::TryTakeOver()
{
    // An owner with our own id is a dead thread whose id Windows has handed out again.
    const std::uint32_t owner = std::atomic_ref(m_area->owner);
    const bool abandoned = owner == ThisThread() || (owner != kNobody && HasEnded(owner));
    if (!abandoned || !Exchange(m_area->owner, owner, ThisThread()))
        return false;
    std::atomic_ref(m_area->lockCounter) = kHeld;
    return true;
}

void SettingsSlotPool::Lock()
{
    while (!TryLock() && !TryTakeOver())
        utilSleep(1);
}

void SettingsSlotPool::Unlock()
{
    --std::atomic_ref(m_area->lockCounter);
    Exchange(m_area->owner, ThisThread(), kNobody);
}

// Holds the lock for a scope, unless this thread has it already.
auto SettingsSlotPool::HoldLock()
{
    const bool held = std::atomic_ref(m_area->owner) == ThisThread();
    if (!held)
        Lock();
    return ScopeGuard(
        [this, held]
        {
            if (!held)
                Unlock();
        });
}

// The chain is mapped here and not in Attach: a holder of the settings lock may need the heap's
// mutex, so no thread may wait for the lock while it has that mutex.
SettingsSlotPool::SettingsSlotPool(const char* name)
{
    m_ownedHeap = std::make_unique<SharedMemoryHeap>(name, this, kClientSize);
    const auto hold = HoldLock();
    CatchUp();
}

void SettingsSlotPool::Attach(bool first, void* area, SharedMemoryHeap* heap)
{
    m_heap = heap;
    m_area = static_cast<SettingsPoolArea*>(area);

    // A latecomer finds zeros too when the last process was killed just as it opened the heap.
    if (first || m_area->firstChunk == 0)
    {
        AppendChunk();
        std::atomic_ref(m_area->lockCounter) = kFree;
    }
}

std::span<SettingsSlot> SettingsSlotPool::MappedChunk::Slots() const
{
    const std::size_t count = std::clamp<int>(+header->slotCount, 0, capacity);
    return {reinterpret_cast<SettingsSlot*>(header + 1), count};
}

std::span<SettingsSlot> SettingsSlotPool::MappedChunk::SlotsUpToHighestUsed() const
{
    const std::span<SettingsSlot> slots = Slots();
    return slots.first(std::clamp<int>(+header->highestUsed, -1, std::ssize(slots) - 1) + 1);
}

std::uint32_t& SettingsSlotPool::EndOfChain()
{
    return m_chunks.empty() ? m_area->firstChunk : m_chunks.back().header->nextChunk;
}

SettingsSlotPool::MappedChunk SettingsSlotPool::Describe(void* view)
{
    const std::size_t size = std::max(m_heap->GetMappedSize(view), sizeof(SettingsChunk));
    const int capacity = static_cast<int>((size - sizeof(SettingsChunk)) / sizeof(SettingsSlot));
    return {static_cast<SettingsChunk*>(view), m_heap->GetBlockId(view), capacity};
}

// Maps the chunks that other processes have appended. The chain ends where it loops, or leads to a
// block that has gone with its last process.
void SettingsSlotPool::CatchUp()
{
    while (const std::uint32_t next = EndOfChain())
    {
        if (std::ranges::find(m_chunks, next, &MappedChunk::number) != m_chunks.end())
            return;
        const MappedChunk chunk = Describe(m_heap->Attach(next));
        if (chunk.capacity == 0)
            return m_heap->Free(chunk.header);
        m_chunks.push_back(chunk);
    }
}

bool SettingsSlotPool::AppendChunk()
{
    void* view = m_heap ? m_heap->Alloc(sizeof(SettingsChunk) + sizeof(SettingsSlot)) : nullptr;
    if (!view)
        return false;
    const MappedChunk chunk = Describe(view);
    *chunk.header = {.nextChunk = 0, .highestUsed = -1, .slotCount = 1};
    EndOfChain() = chunk.number;
    m_chunks.push_back(chunk);
    return true;
}

SettingsData* SettingsSlotPool::TakeFreeSlot()
{
    for (const MappedChunk& chunk : m_chunks)
    {
        const std::span<SettingsSlot> slots = chunk.Slots();
        const auto slot = std::ranges::find(slots, 0, &SettingsSlot::inUse);
        if (slot == slots.end())
            continue;
        slot->inUse = 1;
        chunk.header->highestUsed = std::max<int>(chunk.header->highestUsed, slot - slots.begin());
        return &slot->record;
    }
    return nullptr;
}

SettingsData* SettingsSlotPool::AllocSlot()
{
    const auto hold = HoldLock();
    CatchUp();
    if (SettingsData* record = TakeFreeSlot())
        return record;
    if (!AppendChunk())
        throw std::runtime_error("There is no shared memory for the settings.");
    return TakeFreeSlot();
}

void SettingsSlotPool::FreeSlot(const SettingsData* record)
{
    const auto hold = HoldLock();
    for (const MappedChunk& chunk : m_chunks)
    {
        const std::span<SettingsSlot> slots = chunk.SlotsUpToHighestUsed();
        const auto slot =
            std::ranges::find(slots, record, [](const SettingsSlot& each) { return &each.record; });
        if (slot == slots.end())
            continue;
        slot->inUse = 0;

        int highest = static_cast<int>(slots.size()) - 1;
        while (highest >= 0 && !slots[highest].inUse)
            --highest;
        chunk.header->highestUsed = highest;
    }
}

bool SettingsSlotPool::NextUsedSlot(SettingsData** record)
{
    CatchUp();
    for (const MappedChunk& chunk : m_chunks)
    {
        for (SettingsSlot& slot : chunk.SlotsUpToHighestUsed())
        {
            if (slot.inUse)
            {
                *record = &slot.record;
                return true;
            }
        }
    }
    return false;
}
