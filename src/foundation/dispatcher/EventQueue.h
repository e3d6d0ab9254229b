#pragma once

#include "foundation/SharedMemoryHeap.h"
#include "foundation/dispatcher/SharedBlock.h"

#include <cstdint>
#include <deque>

// A process's queue is a chain of blocks. Senders make it longer when it is full, and the owner cuts
// it back as it takes the events. Both lock it from the first block on, each block before they let
// go of the one in front.

SharedBlock CreateEventQueue(SharedMemoryHeap& heap);

struct PutResult
{
    enum Outcome
    {
        kQueued,
        kNoMemory,
        kQueueGone,
    };

    Outcome outcome;

    // The block that took the event, unless it is the first. Only mappings keep a block alive, so
    // the sender has to keep this one until the owner has raised its reference count.
    SharedBlock followingBlock = {};
};

PutResult PutEventInOneQueue(SharedMemoryHeap& heap, std::uint32_t queueNumber, const QueuedEvent& event);

// The same for the owner, who has the first block mapped.
PutResult PutEventInOwnQueue(SharedMemoryHeap& heap, const SharedBlock& queue, const QueuedEvent& event);

// For the owner: moves all events to the end of the list and cuts off the blocks after the first.
void TakeQueuedEvents(SharedMemoryHeap& heap, const SharedBlock& queue, std::deque<QueuedEvent>& events);
