#include "foundation/dispatcher/PayloadHeap.h"

#include <cstring>
#include <limits>
#include <mutex>
#include <utility>

namespace
{

constexpr int kUnreferenced = -1;
constexpr std::uint32_t kMaxDataSize = std::numeric_limits<std::int32_t>::max() - sizeof(DispatcherHeader);

std::mutex g_lock;
constinit std::weak_ptr<PayloadHeap> g_heap;

} // namespace

std::shared_ptr<PayloadHeap> PayloadHeap::Share()
{
    const std::lock_guard guard(g_lock);
    std::shared_ptr<PayloadHeap> heap = g_heap.lock();
    if (!heap)
        g_heap = heap = std::make_shared<PayloadHeap>();
    return heap;
}

SharedBlock PayloadHeap::Store(const void* data, std::uint32_t size)
{
    if (!data || size > kMaxDataSize)
        return {};
    const std::uint32_t blockSize = size + sizeof(DispatcherHeader);
    SharedBlock block = SharedBlock::Create(m_heap, blockSize, blockSize);
    if (block)
    {
        block.GetHeader().references = kUnreferenced;
        std::memcpy(&block.GetHeader() + 1, data, size);
    }
    return block;
}

void* PayloadHeap::Receive(const QueuedEvent& event)
{
    if (event.size > kMaxDataSize)
        return nullptr;
    SharedBlock block = SharedBlock::Open(m_heap, event.data, event.size + sizeof(DispatcherHeader));
    if (!block)
        return nullptr;

    void* const data = &block.GetHeader() + 1;
    const RecursiveLockGuard guard(m_lock);
    m_received.emplace(data, Received{std::move(block), 1});
    return data;
}

int PayloadHeap::Hold(void* data)
{
    const RecursiveLockGuard guard(m_lock);
    const auto found = m_received.find(data);
    if (found == m_received.end())
        return kUnreferenced;
    ++found->second.holds;
    return AddReferences(HeaderOf(data), 1);
}

int PayloadHeap::Drop(void* data)
{
    const RecursiveLockGuard guard(m_lock);
    const auto found = m_received.find(data);
    if (found == m_received.end())
        return kUnreferenced;
    const int references = AddReferences(HeaderOf(data), -1);
    if (--found->second.holds == 0)
        m_received.erase(found);
    return references;
}
