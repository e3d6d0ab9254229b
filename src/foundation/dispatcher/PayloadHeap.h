#pragma once

#include "foundation/RecursiveLock.h"
#include "foundation/SharedMemoryHeap.h"
#include "foundation/dispatcher/SharedBlock.h"

#include <cstdint>
#include <map>
#include <memory>

// The blocks that carry the data of events, one for each event. A block's reference count is one
// less than the number of queued copies and holds on it, in all processes together.
class PayloadHeap
{
public:
    // The process's one heap, which lives for as long as somebody has a share of it.
    static std::shared_ptr<PayloadHeap> Share();

    static DispatcherHeader& HeaderOf(void* data) { return static_cast<DispatcherHeader*>(data)[-1]; }

    // A block with a copy of the data and no references yet. Empty on failure.
    SharedBlock Store(const void* data, std::uint32_t size);

    // Turns a queued event's reference into a hold of this process and yields the data. Null when
    // the block has gone or has another size than the event says.
    void* Receive(const QueuedEvent& event);

    // Received data stays mapped until its last hold is dropped. Both yield the new reference count.
    int Hold(void* data);
    int Drop(void* data);

private:
    struct Received
    {
        SharedBlock block;
        int holds;
    };

    SharedMemoryHeap m_heap{"COProcDispatcherHeap", nullptr, 0};
    RecursiveLock m_lock;
    std::map<void*, Received> m_received;
};
