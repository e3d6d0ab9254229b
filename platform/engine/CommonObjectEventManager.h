#pragma once

#include "engine/CommonObjectBase.h"

#include <memory>
#include <vector>

class Page;

// Ties common objects to their page, and carries events between the objects of the whole process.
class CommonObjectEventManager
{
public:
    explicit CommonObjectEventManager(Page* page = nullptr) : m_page(page) {}
    ~CommonObjectEventManager() { DestroyObjects(); }

    Page* GetPage() const { return m_page; }

    // Makes an object that lives until the page ends.
    template <class T, class... Arguments>
    T* Create(Arguments&&... arguments)
    {
        auto object = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T* const result = object.get();
        m_objects.push_back(std::move(object));
        return result;
    }

    // Destroys what Create made, the youngest first.
    void DestroyObjects();

    // The id of the dispatcher of that name, or 0.
    static COId staticGetDispatcher(const char* name);

    // Hands the event to the receiver in the calling thread. False when there is no such receiver
    // or it did not handle the event.
    static bool staticSendEvent(COId sender, COId receiver, std::uint32_t number, const void* data,
                                std::uint32_t size, std::uint32_t flags);

    // Sends one round of idle events, upon which dispatchers that queue deliver what is pending.
    // A time of 0 stands for now.
    static void staticDispatchEvents(unsigned long time = 0);

    // Whether anybody asked for idle events, so that a run loop must not sleep for long.
    static bool staticWantsIdleEvents();

private:
    Page* m_page;
    std::vector<std::unique_ptr<CommonObjectBase>> m_objects;
};
