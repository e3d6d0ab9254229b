#include "foundation/dispatcher/SharedBlock.h"

#include "foundation/Utilities.h"

#include <windows.h>

#include <algorithm>
#include <atomic>

namespace
{

constexpr unsigned long kLockPollMs = 10;

bool TryLock(DispatcherHeader& header)
{
    std::int32_t expected = DispatcherHeader::kFree;
    return std::atomic_ref(header.lock).compare_exchange_strong(expected, 0);
}

} // namespace

bool LockBlock(DispatcherHeader& header, int timeoutMs)
{
    const DWORD start = GetTickCount();
    while (!TryLock(header))
    {
        if (timeoutMs > 0 && GetTickCount() - start > static_cast<DWORD>(timeoutMs))
            return false;
        utilSleep(kLockPollMs);
    }
    return true;
}

void UnlockBlock(DispatcherHeader& header)
{
    --std::atomic_ref(header.lock);
}

int AddReferences(DispatcherHeader& header, int change)
{
    return std::atomic_ref(header.references) += change;
}

int GetReferences(DispatcherHeader& header)
{
    return std::atomic_ref(header.references);
}

SharedBlock::SharedBlock(SharedMemoryHeap& heap, void* view, std::uint32_t number, std::size_t mappedSize)
    : m_view(static_cast<DispatcherHeader*>(view), Unmap{&heap}), m_number(number), m_mappedSize(mappedSize)
{
}

SharedBlock SharedBlock::Create(SharedMemoryHeap& heap, std::size_t size, std::uint32_t statedSize)
{
    void* const view = heap.Alloc(size);
    if (!view)
        return {};
    SharedBlock block(heap, view, heap.GetBlockId(view), heap.GetMappedSize(view));
    block.GetHeader() = {statedSize, block.m_number, DispatcherHeader::kFree, 0, 0};
    return block;
}

SharedBlock SharedBlock::Open(SharedMemoryHeap& heap, std::uint32_t number, std::uint32_t statedSize)
{
    SharedBlockRecord* record = nullptr;
    void* const view = heap.Attach(number, &record);
    if (!view)
        return {};
    SharedBlock block(heap, view, number, record->size);
    const bool fits = statedSize >= sizeof(DispatcherHeader) && statedSize <= block.m_mappedSize;
    return fits && block.GetHeader().size == statedSize ? std::move(block) : SharedBlock();
}

std::span<QueuedEvent> SharedBlock::GetSlots() const
{
    DispatcherQueueBlock& queue = As<DispatcherQueueBlock>();
    const std::size_t stated = std::atomic_ref(queue.capacity);
    const std::size_t mapped = (m_mappedSize - sizeof queue) / sizeof(QueuedEvent);
    return {reinterpret_cast<QueuedEvent*>(&queue + 1),
            std::min({stated, mapped, std::size_t{DispatcherQueueBlock::kMaxCapacity}})};
}
