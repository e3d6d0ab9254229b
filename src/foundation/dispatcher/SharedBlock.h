#pragma once

#include "foundation/SharedMemoryHeap.h"
#include "foundation/dispatcher/SharedRecords.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

// The spin lock of a block. A time limit of 0 is none; false when the time ran out.
bool LockBlock(DispatcherHeader& header, int timeoutMs);
void UnlockBlock(DispatcherHeader& header);

// Change and read a block's reference count atomically; the first yields the new count.
int AddReferences(DispatcherHeader& header, int change);
int GetReferences(DispatcherHeader& header);

// One mapping of a block that begins with a header. It ends with this object, which the heap has to
// outlive.
class SharedBlock
{
public:
    SharedBlock() = default;

    // A new, unlocked block whose header states the given size. Empty on failure.
    static SharedBlock Create(SharedMemoryHeap& heap, std::size_t size, std::uint32_t statedSize);

    // Empty when the block has gone, or when its header states another size.
    static SharedBlock Open(SharedMemoryHeap& heap, std::uint32_t number, std::uint32_t statedSize);

    explicit operator bool() const { return m_view != nullptr; }
    DispatcherHeader& GetHeader() const { return *m_view; }
    std::uint32_t GetNumber() const { return m_number; }

    template <class Record>
    Record& As() const
    {
        return *reinterpret_cast<Record*>(m_view.get());
    }

    // The slots of a queue block, as far as they are mapped.
    std::span<QueuedEvent> GetSlots() const;

private:
    struct Unmap
    {
        SharedMemoryHeap* heap;
        void operator()(DispatcherHeader* view) const { heap->Free(view); }
    };

    SharedBlock(SharedMemoryHeap& heap, void* view, std::uint32_t number, std::size_t mappedSize);

    std::unique_ptr<DispatcherHeader, Unmap> m_view{nullptr, Unmap{nullptr}};
    std::uint32_t m_number = 0;
    std::size_t m_mappedSize = 0;
};

// Holds a block's lock until the end of the scope; the block has to stay mapped for as long.
class BlockLock
{
public:
    explicit BlockLock(const SharedBlock& block, int timeoutMs = 0)
        : m_held(LockBlock(block.GetHeader(), timeoutMs) ? &block.GetHeader() : nullptr)
    {
    }

    explicit operator bool() const { return m_held != nullptr; }

private:
    struct Unlock
    {
        void operator()(DispatcherHeader* header) const { UnlockBlock(*header); }
    };

    std::unique_ptr<DispatcherHeader, Unlock> m_held;
};
