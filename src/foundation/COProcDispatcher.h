#pragma once

#include "engine/CODispatcher.h"
#include "foundation/Export.h"
#include "foundation/RecursiveLock.h"
#include "foundation/SharedMemoryHeap.h"
#include "foundation/dispatcher/SharedBlock.h"
#include "foundation/dispatcher/SharedRecords.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <span>

class PayloadHeap;

// A dispatcher whose events reach every process that has a dispatcher of the same name, this one
// included: each once, in the order of sending, at that process's next idle time. Up to 20 take
// part; a further one can send but receives nothing. Any thread may send.
//
// An event's data is copied, and is lost when the sender ends before the receiver's turn. An event
// of size 0 carries its pointer as it is, which another process sees as a 32-bit number.
class KW_API COProcDispatcher : public CODispatcher, public SharedMemoryHeapClient
{
public:
    using Header = DispatcherHeader;
    using EventQueueBlock = DispatcherQueueBlock;

    explicit COProcDispatcher(const char* name);
    ~COProcDispatcher() override;

    bool HandleEvent(COEvent* event) override;
    bool OnIdle(unsigned long time) override;

    // Makes the destructor wait, some seconds at most, until the others have taken the data sent.
    void AwaitReceiversAtEnd() { m_awaitsReceivers = true; }

    // A time limit of 0 is none; false when the time ran out.
    static bool Lock(Header& header, int timeoutMs);
    static void Unlock(Header& header);

    // For the data of a delivered event, which all its receivers share. A reference keeps the data
    // valid beyond the delivery, while the process has a dispatcher. The counts are the new ones.
    static Header* staticGetHeader(void* data);
    static bool staticLockSharedMemory(void* data, int timeoutMs);
    static void staticUnlockSharedMemory(void* data);
    static int staticAddRefSharedMemory(void* data);
    static int staticUnrefSharedMemory(void* data);

protected:
    void Attach(bool first, void* firstBlock, SharedMemoryHeap* heap) override;

    void PutEventInAllQueues(const COEvent* event);

    // The next event for this process. The caller has to drop its data in the payload heap.
    bool RemoveEventFromQueue(COEvent* event);

    // Lets go of the blocks and payloads that no other process needs from this one any more.
    void FreeEventBlocks();

private:
    struct WrittenBlock
    {
        SharedBlock block;
        std::uint32_t queueNumber;
    };

    std::span<QueueArrayBlock::Entry> GetEntries() const;
    bool TakesPart(std::uint32_t queueNumber) const;
    void PutEventInEntry(QueueArrayBlock::Entry& entry, const QueuedEvent& event, const SharedBlock& payload,
                         void* pointer);
    void* TakeOwnPointer(const QueuedEvent& event);
    void Leave();

    // The heaps come first, since they have to outlive their blocks.
    const std::shared_ptr<PayloadHeap> m_payloadHeap;
    std::unique_ptr<SharedMemoryHeap> m_arrayHeap;
    SharedBlock m_array;
    SharedBlock m_ownQueue;

    // For the delivering thread: what it has taken out of shared memory and not yet delivered.
    std::deque<QueuedEvent> m_taken;

    // Guards the three lists below, and is never held while waiting for a block's lock.
    RecursiveLock m_lock;
    std::map<std::uint32_t, WrittenBlock> m_writtenBlocks;
    std::deque<SharedBlock> m_ownPayloads;
    std::deque<void*> m_ownPointers; // Of the events without data sent to the own queue.

    // A receiver may destroy the dispatcher during a delivery; this tells the loop.
    const std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_awaitsReceivers = false;
};
