#pragma once

#include "foundation/SharedMemoryHeap.h"
#include "framework/String.h"
#include "settings/SettingsData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// Block 0 of the pool's heap.
struct SettingsPoolArea
{
    std::uint32_t firstChunk; // A block number; 0 while there is no chunk.
    std::int32_t lockCounter; // -1 while the lock is free.
    std::uint32_t owner;      // The id of the thread that holds the lock, or 0.
};
static_assert(sizeof(SettingsPoolArea) == 12);

struct SettingsSlot
{
    SettingsData record;
    std::uint8_t inUse;
    std::byte reserved[7];
};
static_assert(offsetof(SettingsSlot, inUse) == 70520 && sizeof(SettingsSlot) == 70528);

// One block of the chain. Its slots follow this header.
struct SettingsChunk
{
    std::uint32_t nextChunk;  // A block number; 0 at the end of the chain.
    std::int32_t highestUsed; // -1 when no slot is used.
    std::int32_t slotCount;
};
static_assert(sizeof(SettingsChunk) == 12);

// The shared memory of the settings: a chain of slots for records, and the settings lock, which
// guards the chain and the records among all threads of all processes.
class SettingsSlotPool final : public SharedMemoryHeapClient
{
public:
    // When the heap cannot be set up, the lock serves this process alone and there are no slots.
    explicit SettingsSlotPool(const char* name);

    void Attach(bool first, void* area, SharedMemoryHeap* heap) override;

    // A spin lock that sleeps between its tries and makes no kernel call while it is free. It is not
    // re-entrant. A waiter takes it over from a thread that has died.
    void Lock();
    void Unlock();

    // Both may be called with or without the lock. AllocSlot throws when there is no memory.
    SettingsData* AllocSlot();
    void FreeSlot(const SettingsData* record);

    // Finds the first slot in use. The caller holds the lock.
    bool NextUsedSlot(SettingsData** record);

private:
    // A chunk in this process. What its header claims is trusted only as far as the mapping goes.
    struct MappedChunk
    {
        std::span<SettingsSlot> Slots() const;
        std::span<SettingsSlot> SlotsUpToHighestUsed() const;

        SettingsChunk* header;
        std::uint32_t number;
        int capacity;
    };

    bool TryLock();
    bool TryTakeOver();
    auto HoldLock();

    std::uint32_t& EndOfChain();
    MappedChunk Describe(void* view);
    void CatchUp();
    bool AppendChunk();
    SettingsData* TakeFreeSlot();

    SettingsPoolArea m_privateArea = {0, -1, 0};
    SettingsPoolArea* m_area = &m_privateArea;
    std::vector<MappedChunk> m_chunks;
    SharedMemoryHeap* m_heap = nullptr; // Known before the heap's constructor has returned.
    std::unique_ptr<SharedMemoryHeap> m_ownedHeap;
};

// The name holds the record's size, so that most builds with another layout never meet this one.
CString MakeSettingsDataName();

SettingsSlotPool InitSettingsSlotPool();

extern SettingsSlotPool g_settingsSlotPool;
