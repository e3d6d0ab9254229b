#pragma once

#include <cstddef>
#include <cstdint>

// Names a CommonObjectBase within its process; 0 is nobody. An id is never given out twice, so an
// event for an object that has gone reaches no other.
using COId = std::int32_t;

// What one object tells another. The data belongs to the sender and is valid during the delivery;
// with a size of 0 the pointer is only a value and is carried as it is.
struct COEvent
{
    COId sender = 0;
    COId receiver = 0;
    std::uint32_t flags = 0;
    std::uint32_t time = 0;
    std::uint32_t number = 0;
    std::uint32_t size = 0;
    void* data = nullptr;

    // The data of an event that carries a number in place of a pointer.
    std::intptr_t Value() const { return reinterpret_cast<std::intptr_t>(data); }
};
static_assert(offsetof(COEvent, number) == 16 && offsetof(COEvent, size) == 20 &&
              offsetof(COEvent, data) == 24);
static_assert(sizeof(void*) != 4 || sizeof(COEvent) == 28);

// A number as the data of an event.
inline void* EventValue(std::intptr_t value)
{
    return reinterpret_cast<void*>(value);
}

// Sent to those who asked for idle events; its value is the tick count.
constexpr std::uint32_t kIdleEvent = 0x1002;
