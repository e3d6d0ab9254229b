#include "foundation/ByteStreams.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

MemoryInStream::MemoryInStream(const void* data, unsigned size)
    : m_next(static_cast<const char*>(data)), m_remaining(size)
{
}

unsigned MemoryInStream::Read(void* buffer, unsigned size)
{
    const unsigned count = std::min(size, m_remaining);
    std::copy_n(m_next, count, static_cast<char*>(buffer));
    m_next += count;
    m_remaining -= count;
    return count;
}

MemoryOutStream::MemoryOutStream(void** buffer, unsigned* size) : m_buffer(*buffer), m_size(*size)
{
    m_buffer = nullptr;
    m_size = 0;
}

int MemoryOutStream::Write(const void* data, unsigned size)
{
    if (!data || size == 0)
        return 0;

    void* const grown = size <= UINT_MAX - m_size ? std::realloc(m_buffer, m_size + size) : nullptr;
    if (!grown)
        throw std::bad_alloc();
    std::memcpy(static_cast<char*>(grown) + m_size, data, size);
    m_buffer = grown;
    m_size += size;
    return 0;
}
