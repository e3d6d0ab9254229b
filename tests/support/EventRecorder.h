#pragma once

#include "engine/CommonObjectBase.h"
#include "engine/CommonObjectEventManager.h"
#include "support/Wait.h"

#include <functional>
#include <string>
#include <vector>

// Keeps the events of a named dispatcher, with copies of their data.
class EventRecorder : public CommonObjectBase
{
public:
    struct Event
    {
        std::uint32_t number;
        std::string data = {};
        void* pointer = nullptr; // Of an event without data.

        bool operator==(const Event&) const = default;
    };

    explicit EventRecorder(const char* channel) { Request(channel); }

    // Sends idle events until that many have been recorded.
    bool WaitFor(std::size_t count)
    {
        return WaitUntil(
            [&]
            {
                CommonObjectEventManager::staticDispatchEvents();
                return events.size() >= count;
            });
    }

    bool HandleEvent(COEvent* event) override
    {
        if (event->size == 0)
            events.push_back({event->number, "", event->data});
        else
            events.push_back(
                {event->number, std::string(static_cast<const char*>(event->data), event->size)});
        if (onEvent)
            onEvent(*event);
        return true;
    }

    std::vector<Event> events;
    std::function<void(const COEvent&)> onEvent;
};
