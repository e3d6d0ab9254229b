#include "foundation/Guid.h"

#include "framework/String.h"

#include <objbase.h>

#include <array>
#include <bit>

Guid::Guid()
{
    CoCreateGuid(&m_value);
}

Guid::Guid(const char* text)
{
    if (FAILED(IIDFromString(("{" + CString(text) + "}").ToWide().c_str(), &m_value)))
        Clear();
}

Guid::Guid(std::uint32_t word0, std::uint32_t word1, std::uint32_t word2, std::uint32_t word3)
    : m_value(std::bit_cast<GUID>(std::array{word0, word1, word2, word3}))
{
}

BtString Guid::ToString() const
{
    const auto& bytes = m_value.Data4;
    return Formatted("%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", m_value.Data1, m_value.Data2,
                     m_value.Data3, bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6],
                     bytes[7]);
}
