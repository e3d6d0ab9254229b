#pragma once

#include "framework/Inline.h"
#include "framework/String.h"

#include <cstdint>

// Small records of the engine that the family's programs copy and pass on.

struct GiTypeInfo
{
    GiTypeInfo() = default;
    KINORA_INLINE GiTypeInfo(const GiTypeInfo& other)
        : name(other.name), id(other.id), version(other.version), flags(other.flags)
    {
    }
    KINORA_INLINE GiTypeInfo& operator=(const GiTypeInfo& other)
    {
        name = other.name;
        id = other.id;
        version = other.version;
        flags = other.flags;
        return *this;
    }

    CString name;
    int id = 0;
    int version = 0;
    int flags = 0;
};

class GiType
{
public:
    explicit GiType(const GiTypeInfo& info) : m_info(info) {}

    KINORA_INLINE const GiTypeInfo& GetTypeInfo() const { return m_info; }

private:
    GiTypeInfo m_info;
};

// The base of typed pointers; it holds nothing but its own type.
class IGiPtr
{
public:
    KINORA_INLINE IGiPtr() {}
    KINORA_INLINE IGiPtr(const IGiPtr& /*other*/) {}
    KINORA_INLINE IGiPtr& operator=(const IGiPtr& /*other*/) { return *this; }
    KINORA_INLINE virtual ~IGiPtr() {}
};

struct ProcessorUsage
{
    KINORA_INLINE ProcessorUsage& operator=(const ProcessorUsage& other)
    {
        idle = other.idle;
        kernel = other.kernel;
        user = other.user;
        return *this;
    }

    std::uint32_t idle = 0;
    std::uint32_t kernel = 0;
    std::uint32_t user = 0;
};
