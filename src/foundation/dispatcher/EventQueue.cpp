#include "foundation/dispatcher/EventQueue.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace
{

using QueueBlock = DispatcherQueueBlock;
using VisitedBlocks = std::set<std::uint32_t>;

// How long a sender waits for a queue's lock before it looks whether the owner is still there.
constexpr int kOwnerCheckMs = 100;

SharedBlock CreateQueueBlock(SharedMemoryHeap& heap, std::uint32_t capacity)
{
    SharedBlock block = SharedBlock::Create(heap, QueueBlock::SizeFor(capacity), QueueBlock::kStatedSize);
    if (block)
        block.As<QueueBlock>().capacity = capacity;
    return block;
}

// Empty at the end of the chain. A link to a block that has gone, or back into the chain, is cut.
SharedBlock GetNextEventQueueBlock(SharedMemoryHeap& heap, const SharedBlock& block, VisitedBlocks& visited)
{
    visited.insert(block.GetNumber());
    std::uint32_t& link = block.As<QueueBlock>().nextNumber;
    SharedBlock next;
    if (const std::uint32_t number = link; number != 0 && !visited.contains(number))
        next = SharedBlock::Open(heap, number, QueueBlock::kStatedSize);
    if (!next)
        link = 0;
    return next;
}

SharedBlock AppendBlock(SharedMemoryHeap& heap, const SharedBlock& last)
{
    const auto doubled = static_cast<std::uint32_t>(2 * last.GetSlots().size());
    SharedBlock block =
        CreateQueueBlock(heap, std::clamp(doubled, QueueBlock::kFirstCapacity, QueueBlock::kMaxCapacity));
    last.As<QueueBlock>().nextNumber = block.GetNumber();
    return block;
}

bool PutInFreeSlot(const SharedBlock& block, const QueuedEvent& event)
{
    const std::span<QueuedEvent> slots = block.GetSlots();
    const auto slot = std::ranges::find(slots, 0u, &QueuedEvent::number);
    if (slot != slots.end())
        *slot = event;
    return slot != slots.end();
}

PutResult PutInChain(SharedMemoryHeap& heap, const SharedBlock& first, BlockLock firstLock,
                     const QueuedEvent& event)
{
    VisitedBlocks visited;
    SharedBlock following;
    BlockLock lock = std::move(firstLock);
    for (const SharedBlock* block = &first; !PutInFreeSlot(*block, event); block = &following)
    {
        SharedBlock next = GetNextEventQueueBlock(heap, *block, visited);
        if (!next)
            next = AppendBlock(heap, *block);
        if (!next)
            return {PutResult::kNoMemory};
        lock = BlockLock(next);
        following = std::move(next);
    }
    return {PutResult::kQueued, std::move(following)};
}

void TakeSlots(const SharedBlock& block, std::deque<QueuedEvent>& events)
{
    for (QueuedEvent& slot : block.GetSlots())
    {
        if (slot.number != 0)
            events.push_back(std::exchange(slot, {}));
    }
}

struct LockedBlock
{
    SharedBlock block;
    BlockLock lock; // Second, so that it is released while the block is still mapped.
};

// Maps and locks the blocks behind the first, whose lock the owner holds. Their raised reference
// counts tell the senders that they need not keep them alive any more.
std::vector<LockedBlock> CollectEventQueueBlocks(SharedMemoryHeap& heap, const SharedBlock& first)
{
    std::vector<LockedBlock> following;
    VisitedBlocks visited;
    // NOLINTNEXTLINE(bugprone-use-after-move): each turn declares "next" anew.
    for (const SharedBlock* last = &first; SharedBlock next = GetNextEventQueueBlock(heap, *last, visited);
         last = &following.back().block)
    {
        last->As<QueueBlock>().nextIsMapped = true;
        BlockLock lock(next);
        AddReferences(next.GetHeader(), 1);
        following.push_back({std::move(next), std::move(lock)});
    }
    return following;
}

// Cuts the emptied blocks off the first one. They are unlocked and unmapped with the list.
// NOLINTNEXTLINE(performance-unnecessary-value-param): taking the list is what ends it.
void RemoveFreeEventQueueBlocks(const SharedBlock& first, std::vector<LockedBlock> /*emptied*/)
{
    first.As<QueueBlock>().nextNumber = 0;
    first.As<QueueBlock>().nextIsMapped = false;
}

} // namespace

SharedBlock CreateEventQueue(SharedMemoryHeap& heap)
{
    return CreateQueueBlock(heap, QueueBlock::kFirstCapacity);
}

PutResult PutEventInOneQueue(SharedMemoryHeap& heap, std::uint32_t queueNumber, const QueuedEvent& event)
{
    // An owner that is killed may leave its lock behind. Its block goes when this mapping does.
    while (const SharedBlock first = SharedBlock::Open(heap, queueNumber, QueueBlock::kStatedSize))
    {
        if (BlockLock lock(first, kOwnerCheckMs); lock)
            return PutInChain(heap, first, std::move(lock), event);
    }
    return {PutResult::kQueueGone};
}

PutResult PutEventInOwnQueue(SharedMemoryHeap& heap, const SharedBlock& queue, const QueuedEvent& event)
{
    return PutInChain(heap, queue, BlockLock(queue), event);
}

void TakeQueuedEvents(SharedMemoryHeap& heap, const SharedBlock& queue, std::deque<QueuedEvent>& events)
{
    // The first lock is held throughout, or a new event could get in front of older ones.
    const BlockLock firstLock(queue);
    TakeSlots(queue, events);
    if (queue.As<QueueBlock>().nextNumber == 0)
        return;

    std::vector<LockedBlock> following = CollectEventQueueBlocks(heap, queue);
    for (const LockedBlock& each : following)
        TakeSlots(each.block, events);
    RemoveFreeEventQueueBlocks(queue, std::move(following));
}
