#pragma once

#include <cstddef>
#include <cstdint>

// The records of COProcDispatcher in shared memory. They have the same bytes in every process,
// whatever its word size. Any process can write them, so nothing in them is trusted.

// The beginning of every block.
struct DispatcherHeader
{
    static constexpr std::int32_t kFree = -1;

    std::uint32_t size; // 0 in a block that has gone.
    std::uint32_t number;
    std::int32_t lock;
    std::int32_t references;
    std::uint32_t reserved;
};
static_assert(sizeof(DispatcherHeader) == 20 && offsetof(DispatcherHeader, lock) == 8);

// The queues of the processes that take part. Its references count the processes after the first.
struct QueueArrayBlock
{
    static constexpr std::uint32_t kCapacity = 20;

    struct Entry
    {
        std::uint32_t queueNumber; // 0 in a free entry.
        std::uint32_t reserved;
    };

    DispatcherHeader header;
    std::uint32_t capacity;
    Entry entries[kCapacity];
};
static_assert(sizeof(QueueArrayBlock) == 184 && offsetof(QueueArrayBlock, entries) == 24);

// A COEvent as the 32-bit build lays it out.
struct QueuedEvent
{
    std::int32_t sender;
    std::uint32_t originQueue; // In the place of the receiver, which the delivery fills in.
    std::uint32_t flags;
    std::uint32_t time;
    std::uint32_t number; // 0 in a free slot.
    std::uint32_t size;
    std::uint32_t data; // The number of the payload block, or with a size of 0 a plain value.
};
static_assert(sizeof(QueuedEvent) == 28 && offsetof(QueuedEvent, number) == 16);

// One block of a process's chain; its slots follow it. The occupied slots of a chain come before
// the free ones. A block's references rise when its owner has mapped it.
struct DispatcherQueueBlock
{
    static constexpr std::uint32_t kFirstCapacity = 20;
    static constexpr std::uint32_t kMaxCapacity = 640;

    // What the header of every queue block states, also of a larger one.
    static constexpr std::uint32_t kStatedSize = 592;

    static constexpr std::size_t SizeFor(std::uint32_t slots)
    {
        return sizeof(DispatcherQueueBlock) + slots * sizeof(QueuedEvent);
    }

    DispatcherHeader header;
    std::uint32_t capacity;
    std::uint32_t nextNumber;   // 0 at the end of the chain.
    std::uint32_t nextIsMapped; // By the owner.
};
static_assert(sizeof(DispatcherQueueBlock) == 32 &&
              DispatcherQueueBlock::SizeFor(DispatcherQueueBlock::kFirstCapacity) ==
                  DispatcherQueueBlock::kStatedSize);
