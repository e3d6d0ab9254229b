#pragma once

#include "foundation/ByteStreams.h"
#include "setup/archive/ArchiveDirectory.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

// Writes one archive part (see docs/archive-format.md) to an empty binary stream that can seek.
// Whatever the format or the stream cannot take throws std::runtime_error.
class ArchiveWriter
{
public:
    explicit ArchiveWriter(std::ostream& part);

    void Add(std::string_view name, InStream& content, const EntryTimes& times);
    void Add(std::string_view name, std::string_view content, const EntryTimes& times);

    // Writes the directory; the part is not valid before.
    void Finish();

private:
    std::ostream& m_part;
    std::string m_records;
    std::uint32_t m_count = 0;
};
