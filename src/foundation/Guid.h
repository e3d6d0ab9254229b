#pragma once

#include "engine/BtString.h"

#include <windows.h>

#include <cstdint>

// A GUID as a value, with its text form "6B29FC40-CA47-1067-B31D-00DD010662DA".
class Guid
{
public:
    // A new, unique GUID.
    Guid();

    // A text that is null, empty or malformed gives the null GUID.
    explicit Guid(const char* text);

    // The sixteen bytes as they lie in memory.
    Guid(std::uint32_t word0, std::uint32_t word1, std::uint32_t word2, std::uint32_t word3);

    virtual ~Guid() = default;

    static Guid Null() { return {0, 0, 0, 0}; }

    Guid& operator=(const char* text) { return *this = Guid(text); }
    void Clear() { m_value = {}; }

    const GUID& Get() const { return m_value; }
    BtString ToString() const;

private:
    GUID m_value = {};
};
