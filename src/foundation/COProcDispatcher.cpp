#include "foundation/COProcDispatcher.h"

#include "foundation/Utilities.h"
#include "foundation/dispatcher/EventQueue.h"
#include "foundation/dispatcher/PayloadHeap.h"
#include "framework/ScopeGuard.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace
{

// How long an ending dispatcher waits for the others to pick up what only it keeps alive.
constexpr int kMaxEndSleeps = 101;
constexpr unsigned long kEndSleepMs = 100;

// Each queued copy of an event counts in its payload, if it has one.
void AddRefEventData(const SharedBlock& payload)
{
    if (payload)
        AddReferences(payload.GetHeader(), 1);
}

void UnrefEventData(const SharedBlock& payload)
{
    if (payload)
        AddReferences(payload.GetHeader(), -1);
}

} // namespace

COProcDispatcher::COProcDispatcher(const char* name) : CODispatcher(name), m_payloadHeap(PayloadHeap::Share())
{
    m_arrayHeap = std::make_unique<SharedMemoryHeap>(GetName() + "_Array", this, 0);
    if (m_array)
        m_ownQueue = CreateEventQueue(*m_arrayHeap);
    if (m_ownQueue)
    {
        const BlockLock lock(m_array);
        const std::span entries = GetEntries();
        if (const auto free = std::ranges::find(entries, 0u, &QueueArrayBlock::Entry::queueNumber);
            free != entries.end())
            free->queueNumber = m_ownQueue.GetNumber();
    }
    RequestIdleEvents();
}

COProcDispatcher::~COProcDispatcher()
{
    *m_alive = false;
    UnrequestIdleEvents();
    if (!m_ownQueue)
        return;

    Leave();
    for (COEvent event; RemoveEventFromQueue(&event);)
    {
        if (event.size > 0)
            m_payloadHeap->Drop(event.data);
    }

    for (int sleeps = 0; sleeps < kMaxEndSleeps; ++sleeps)
    {
        FreeEventBlocks();
        if (m_writtenBlocks.empty() && (m_ownPayloads.empty() || !m_awaitsReceivers))
            break;
        utilSleep(kEndSleepMs);
    }
    AddReferences(m_ownQueue.GetHeader(), -1);
}

void COProcDispatcher::Attach(bool first, void* firstBlock, SharedMemoryHeap* heap)
{
    constexpr std::uint32_t kArraySize = sizeof(QueueArrayBlock);
    std::uint32_t& arrayNumber = *static_cast<std::uint32_t*>(firstBlock);
    if (!first)
        m_array = SharedBlock::Open(*heap, arrayNumber, kArraySize);
    if (m_array)
    {
        AddReferences(m_array.GetHeader(), 1);
        return;
    }

    // Also for a later process, when the array has gone with the last one before it.
    m_array = SharedBlock::Create(*heap, kArraySize, kArraySize);
    if (m_array)
        m_array.As<QueueArrayBlock>().capacity = QueueArrayBlock::kCapacity;
    arrayNumber = m_array.GetNumber();
}

// The queue is emptied before its entry goes, since senders then give up the blocks they added.
void COProcDispatcher::Leave()
{
    const BlockLock lock(m_array);
    TakeQueuedEvents(*m_arrayHeap, m_ownQueue, m_taken);
    for (QueueArrayBlock::Entry& entry : GetEntries())
    {
        if (entry.queueNumber == m_ownQueue.GetNumber())
            entry.queueNumber = 0;
    }
    AddReferences(m_array.GetHeader(), -1);
}

std::span<QueueArrayBlock::Entry> COProcDispatcher::GetEntries() const
{
    QueueArrayBlock& array = m_array.As<QueueArrayBlock>();
    return {array.entries, std::min(std::atomic_ref(array.capacity).load(), QueueArrayBlock::kCapacity)};
}

bool COProcDispatcher::TakesPart(std::uint32_t queueNumber) const
{
    return std::ranges::count(GetEntries(), queueNumber, &QueueArrayBlock::Entry::queueNumber) > 0;
}

bool COProcDispatcher::HandleEvent(COEvent* event)
{
    if (event->number == kIdleEvent)
        OnIdle(static_cast<unsigned long>(event->Value()));
    else
        PutEventInAllQueues(event);
    return true;
}

void COProcDispatcher::PutEventInAllQueues(const COEvent* event)
{
    // The number 0 would leave its slot free.
    if (!m_ownQueue || event->number == 0)
        return;

    QueuedEvent queued{event->sender,
                       m_ownQueue.GetNumber(),
                       event->flags,
                       event->time,
                       event->number,
                       event->size,
                       static_cast<std::uint32_t>(event->Value())};
    SharedBlock payload;
    if (event->size > 0)
    {
        payload = m_payloadHeap->Store(event->data, event->size);
        if (!payload)
            return;
        queued.data = payload.GetNumber();
    }

    const BlockLock lock(m_array);
    for (QueueArrayBlock::Entry& entry : GetEntries())
    {
        if (entry.queueNumber != 0)
            PutEventInEntry(entry, queued, payload, event->data);
    }
    if (payload)
    {
        const RecursiveLockGuard guard(m_lock);
        m_ownPayloads.push_back(std::move(payload));
    }
}

void COProcDispatcher::PutEventInEntry(QueueArrayBlock::Entry& entry, const QueuedEvent& event,
                                       const SharedBlock& payload, void* pointer)
{
    // The receiver may take the event the moment it is queued, so what it needs is set up before.
    const std::uint32_t queueNumber = entry.queueNumber;
    const bool isOwn = queueNumber == m_ownQueue.GetNumber();
    const bool keepsPointer = isOwn && !payload;
    AddRefEventData(payload);
    if (keepsPointer)
    {
        const RecursiveLockGuard guard(m_lock);
        m_ownPointers.push_back(pointer);
    }

    PutResult result = isOwn ? PutEventInOwnQueue(*m_arrayHeap, m_ownQueue, event)
                             : PutEventInOneQueue(*m_arrayHeap, queueNumber, event);

    const RecursiveLockGuard guard(m_lock);
    if (const std::uint32_t number = result.followingBlock.GetNumber(); result.followingBlock)
        m_writtenBlocks.emplace(number, WrittenBlock{std::move(result.followingBlock), queueNumber});
    if (result.outcome == PutResult::kQueued)
        return;

    UnrefEventData(payload);
    if (keepsPointer && !m_ownPointers.empty())
        m_ownPointers.pop_back();
    if (result.outcome == PutResult::kQueueGone)
        entry.queueNumber = 0;
}

bool COProcDispatcher::OnIdle(unsigned long /*time*/)
{
    if (!m_ownQueue)
        return true;

    const std::shared_ptr<const bool> alive = m_alive;
    const std::shared_ptr<PayloadHeap> payloadHeap = m_payloadHeap;
    for (COEvent event; *alive && RemoveEventFromQueue(&event);)
    {
        const ScopeGuard dropData([&, data = event.size > 0 ? event.data : nullptr]
                                  { payloadHeap->Drop(data); });
        CODispatcher::HandleEvent(&event);
    }
    if (*alive)
        FreeEventBlocks();
    return true;
}

bool COProcDispatcher::RemoveEventFromQueue(COEvent* event)
{
    for (;;)
    {
        if (m_taken.empty())
            TakeQueuedEvents(*m_arrayHeap, m_ownQueue, m_taken);
        if (m_taken.empty())
            return false;
        const QueuedEvent queued = m_taken.front();
        m_taken.pop_front();

        void* const data = queued.size > 0 ? m_payloadHeap->Receive(queued) : TakeOwnPointer(queued);
        *event = {queued.sender, GetID(), queued.flags, queued.time, queued.number, queued.size, data};
        if (data || queued.size == 0)
            return true;
    }
}

// A slot is too narrow for a 64-bit pointer, so those that come back here never leave the process.
void* COProcDispatcher::TakeOwnPointer(const QueuedEvent& event)
{
    const RecursiveLockGuard guard(m_lock);
    if (event.originQueue != m_ownQueue.GetNumber() || m_ownPointers.empty())
        return EventValue(static_cast<std::int32_t>(event.data));
    void* const pointer = m_ownPointers.front();
    m_ownPointers.pop_front();
    return pointer;
}

void COProcDispatcher::FreeEventBlocks()
{
    const RecursiveLockGuard guard(m_lock);
    std::erase_if(m_writtenBlocks,
                  [&](const auto& item)
                  {
                      const WrittenBlock& written = item.second;
                      return GetReferences(written.block.GetHeader()) > 0 || !TakesPart(written.queueNumber);
                  });

    // Everybody receives in the order of sending. So before a payload that all have taken, only a
    // dead process or one that has its own mapping can still be counted.
    const auto isTaken = [](const SharedBlock& payload) { return GetReferences(payload.GetHeader()) < 0; };
    m_ownPayloads.erase(m_ownPayloads.begin(),
                        std::find_if(m_ownPayloads.rbegin(), m_ownPayloads.rend(), isTaken).base());
}

bool COProcDispatcher::Lock(Header& header, int timeoutMs)
{
    return LockBlock(header, timeoutMs);
}

void COProcDispatcher::Unlock(Header& header)
{
    UnlockBlock(header);
}

COProcDispatcher::Header* COProcDispatcher::staticGetHeader(void* data)
{
    return &PayloadHeap::HeaderOf(data);
}

bool COProcDispatcher::staticLockSharedMemory(void* data, int timeoutMs)
{
    return Lock(*staticGetHeader(data), timeoutMs);
}

void COProcDispatcher::staticUnlockSharedMemory(void* data)
{
    Unlock(*staticGetHeader(data));
}

int COProcDispatcher::staticAddRefSharedMemory(void* data)
{
    return PayloadHeap::Share()->Hold(data);
}

int COProcDispatcher::staticUnrefSharedMemory(void* data)
{
    return PayloadHeap::Share()->Drop(data);
}
