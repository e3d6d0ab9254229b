#pragma once

#include "engine/COEvent.h"
#include "framework/Inline.h"

#include <cstring>
#include <map>
#include <string>
#include <string_view>

class CommonObjectEventManager;
class Parameter;

// What a program attaches to an object. The engine only keeps the pointer.
class COHook
{
public:
    virtual ~COHook() = default;

    KINORA_INLINE virtual bool IsObjectType(const char* type) const
    {
        return std::strcmp(type, "COHook") == 0;
    }
};

// Anything that can receive events. It is reachable under its id for as long as it lives, and may
// be destroyed while an event is being delivered, to itself or to others.
class CommonObjectBase
{
public:
    // An object that belongs to no page needs no manager.
    explicit CommonObjectBase(CommonObjectEventManager* manager = nullptr);
    CommonObjectBase(const CommonObjectBase&) = delete;
    CommonObjectBase& operator=(const CommonObjectBase&) = delete;
    virtual ~CommonObjectBase();

    KINORA_INLINE COId GetID() const { return m_id; }
    // Where others send what they have to tell this object.
    KINORA_INLINE virtual COId GetNotifyID() const { return m_id; }
    KINORA_INLINE CommonObjectEventManager* GetManager() const { return m_manager; }
    KINORA_INLINE COHook* GetHook() const { return m_hook; }
    KINORA_INLINE CommonObjectBase* GetParent() const { return m_parent; }

    // The parent is not owned.
    void SetParent(CommonObjectBase* parent) { m_parent = parent; }

    // Named bytes that others attach to the object, such as hints for a layout; empty when missing.
    void SetAdditionalData(const char* key, const void* data, size_t size);
    std::string_view GetAdditionalData(const char* key) const;

    // True when the event was handled. This one passes the idle event to OnIdle.
    virtual bool HandleEvent(COEvent* event);
    KINORA_INLINE virtual bool OnIdle(unsigned long /*time*/) { return false; }

    // Lets an object save its state; most have none to save.
    KINORA_INLINE virtual void ExportObject(Parameter* /*target*/) {}

    // Starts and stops receiving the events of a named dispatcher. Where there is none of that
    // name, the engine makes one that delivers within this process.
    void Request(const char* dispatcherName);
    void Unrequest(const char* dispatcherName);

    void RequestIdleEvents();
    void UnrequestIdleEvents();

    // The id of the dispatcher of that name, or 0.
    static COId GetDispatcher(const char* name);

    // Sends an event in this object's name; true when it was handled.
    bool SendEvent(COId receiver, std::uint32_t number, const void* data = nullptr,
                   std::uint32_t size = 0) const;

private:
    COId m_id;
    CommonObjectEventManager* m_manager;
    COHook* m_hook = nullptr;
    CommonObjectBase* m_parent = nullptr;
    std::map<std::string, std::string> m_additionalData;
};
