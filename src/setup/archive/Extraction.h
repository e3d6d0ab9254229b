#pragma once

#include "foundation/ByteStreams.h"
#include "foundation/ZlibStreams.h"
#include "setup/archive/ArchiveDirectory.h"

#include <cstdint>
#include <span>

// The inflated bytes of one entry.
class EntryReader
{
public:
    explicit EntryReader(const KWArcEntry& entry)
        : m_compressed(entry.data.data(), static_cast<unsigned>(entry.data.size())),
          m_inflated(&m_compressed, kBlockSize)
    {
    }

    InflateInStream& Stream() { return m_inflated; }

private:
    // zlib leaves its fast loop near the end of each block of input.
    static constexpr unsigned kBlockSize = 32 * 1024;

    MemoryInStream m_compressed;
    InflateInStream m_inflated;
};

// Copies a source through the buffer. False when it holds fewer or more bytes than the size; the
// sink never gets more than that.
[[nodiscard]] bool CopyExactly(InStream& source, std::uint64_t size, OutStream& sink, std::span<char> buffer);

// Inflates an entry through the buffer. False when its size or its checksum is wrong.
[[nodiscard]] bool ExtractEntry(const KWArcEntry& entry, OutStream& sink, std::span<char> buffer);
