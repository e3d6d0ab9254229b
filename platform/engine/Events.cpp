#include "engine/CODispatcher.h"
#include "engine/CommonObjectEventManager.h"
#include "engine/Page.h"

#include <windows.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace
{

using Ids = std::vector<COId>;

struct Channel
{
    Ids dispatchers;
    Ids receivers;
};

struct Directory
{
    COId lastId = 0;
    std::map<COId, CommonObjectBase*> objects;
    std::map<CString, Channel> channels;
    Ids idleReceivers;
};

// The process's directory, locked for the life of this object. No event is delivered under the lock.
class LockedDirectory
{
public:
    Directory* operator->() const { return &Shared().directory; }

private:
    struct State
    {
        std::mutex mutex;
        Directory directory;
    };

    // Never destroyed, because static objects of other modules may outlive this one's.
    static State& Shared()
    {
        static State& state = *new State;
        return state;
    }

    std::lock_guard<std::mutex> m_guard{Shared().mutex};
};

void AddOnce(Ids& ids, COId id)
{
    if (std::ranges::find(ids, id) == ids.end())
        ids.push_back(id);
}

CommonObjectBase* FindObject(COId id)
{
    const LockedDirectory directory;
    const auto found = directory->objects.find(id);
    return found == directory->objects.end() ? nullptr : found->second;
}

bool Deliver(COId receiver, COEvent event)
{
    CommonObjectBase* const object = FindObject(receiver);
    if (!object)
        return false;
    std::optional<Page::Busy> busy;
    if (object->GetManager() && object->GetManager()->GetPage())
        busy.emplace(*object->GetManager()->GetPage());
    event.receiver = receiver;
    return object->HandleEvent(&event);
}

// Delivers to those who are on a list at the start and still are when their turn comes.
template <class ReadList>
bool DeliverToAll(const ReadList& readList, const COEvent& event)
{
    bool handled = false;
    for (const COId receiver : readList())
    {
        if (std::ranges::count(readList(), receiver) > 0)
            handled |= Deliver(receiver, event);
    }
    return handled;
}

} // namespace

CommonObjectBase::CommonObjectBase(CommonObjectEventManager* manager) : m_manager(manager)
{
    const LockedDirectory directory;
    m_id = ++directory->lastId;
    directory->objects[m_id] = this;
}

CommonObjectBase::~CommonObjectBase()
{
    const LockedDirectory directory;
    directory->objects.erase(m_id);
    std::erase(directory->idleReceivers, m_id);
    for (auto& [name, channel] : directory->channels)
        std::erase(channel.receivers, m_id);
}

void CommonObjectBase::SetAdditionalData(const char* key, const void* data, size_t size)
{
    m_additionalData[key].assign(static_cast<const char*>(data), size);
}

std::string_view CommonObjectBase::GetAdditionalData(const char* key) const
{
    const auto entry = m_additionalData.find(key);
    return entry == m_additionalData.end() ? std::string_view() : entry->second;
}

bool CommonObjectBase::HandleEvent(COEvent* event)
{
    return event->number == kIdleEvent && OnIdle(static_cast<unsigned long>(event->Value()));
}

void CommonObjectBase::Request(const char* dispatcherName)
{
    // The directory keeps the dispatcher for the rest of the process.
    if (!GetDispatcher(dispatcherName))
        new CODispatcher(dispatcherName);
    AddOnce(LockedDirectory()->channels[dispatcherName].receivers, m_id);
}

void CommonObjectBase::Unrequest(const char* dispatcherName)
{
    std::erase(LockedDirectory()->channels[dispatcherName].receivers, m_id);
}

void CommonObjectBase::RequestIdleEvents()
{
    AddOnce(LockedDirectory()->idleReceivers, m_id);
}

void CommonObjectBase::UnrequestIdleEvents()
{
    std::erase(LockedDirectory()->idleReceivers, m_id);
}

COId CommonObjectBase::GetDispatcher(const char* name)
{
    return CommonObjectEventManager::staticGetDispatcher(name);
}

bool CommonObjectBase::SendEvent(COId receiver, std::uint32_t number, const void* data,
                                 std::uint32_t size) const
{
    return CommonObjectEventManager::staticSendEvent(m_id, receiver, number, data, size, 0);
}

CODispatcher::CODispatcher(const char* name) : m_name(name)
{
    if (!m_name.IsEmpty())
        LockedDirectory()->channels[m_name].dispatchers.push_back(GetID());
}

CODispatcher::~CODispatcher()
{
    std::erase(LockedDirectory()->channels[m_name].dispatchers, GetID());
}

bool CODispatcher::HandleEvent(COEvent* event)
{
    return DeliverToAll([name = m_name] { return LockedDirectory()->channels[name].receivers; }, *event);
}

void CommonObjectEventManager::DestroyObjects()
{
    while (!m_objects.empty())
    {
        const auto youngest = std::move(m_objects.back());
        m_objects.pop_back();
    }
}

COId CommonObjectEventManager::staticGetDispatcher(const char* name)
{
    const LockedDirectory directory;
    const auto found = directory->channels.find(name);
    if (found == directory->channels.end() || found->second.dispatchers.empty())
        return 0;
    return found->second.dispatchers.back();
}

bool CommonObjectEventManager::staticSendEvent(COId sender, COId receiver, std::uint32_t number,
                                               const void* data, std::uint32_t size, std::uint32_t flags)
{
    return Deliver(receiver,
                   {sender, receiver, flags, GetTickCount(), number, size, const_cast<void*>(data)});
}

void CommonObjectEventManager::staticDispatchEvents(unsigned long time)
{
    const std::uint32_t now = time ? time : GetTickCount();
    DeliverToAll([] { return LockedDirectory()->idleReceivers; },
                 {.time = now, .number = kIdleEvent, .data = EventValue(now)});
}

bool CommonObjectEventManager::staticWantsIdleEvents()
{
    return !LockedDirectory()->idleReceivers.empty();
}
