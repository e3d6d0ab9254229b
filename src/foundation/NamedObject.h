#pragma once

#include "foundation/Export.h"

// The root of the small service classes: an object that knows its short name and can be deleted
// through any of its interfaces. It is inherited virtually, so the most derived class names it.
class KW_API NamedObject
{
public:
    NamedObject(const NamedObject&) = delete;
    NamedObject& operator=(const NamedObject&) = delete;
    virtual ~NamedObject() = default;

    const char* GetObjectName() const { return m_name; }
    void* GetCompleteObject() { return dynamic_cast<void*>(this); }

protected:
    // The name is not copied.
    explicit NamedObject(const char* name) : m_name(name) {}

private:
    const char* m_name;
};
