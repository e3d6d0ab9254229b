/*
 * Writes an archive part front to back: a four-byte placeholder, the deflated contents one after
 * another, then the directory. The directory's records gather in memory while the contents go
 * straight to the stream. Finish belongs after the last Add, since it writes the records and then
 * puts the directory's offset over the placeholder.
 */
#include "packer/ArchiveWriter.h"

#include "foundation/ZlibStreams.h"

#include <climits>
#include <stdexcept>
#include <vector>

namespace
{

constexpr unsigned kBlockSize = 64 * 1024;

// Four bytes, lowest first: 0x1234 becomes 34 12 00 00.
std::string Field(std::uint64_t number)
{
    if (number > UINT32_MAX)
        throw std::runtime_error("a file or an archive part is limited to 4 GB");
    std::string bytes;
    for (; bytes.size() < sizeof(std::uint32_t); number >>= CHAR_BIT)
        bytes += static_cast<char>(number);
    return bytes;
}

void RequireWritten(const std::ostream& part)
{
    if (!part)
        throw std::runtime_error("the archive part cannot be written");
}

// Checks first because tellp gives -1 on a failed stream, which the cast would turn into a huge
// offset.
std::uint64_t PositionOf(std::ostream& part)
{
    RequireWritten(part);
    return static_cast<std::uint64_t>(part.tellp());
}

class PartSink : public OutStream
{
public:
    explicit PartSink(std::ostream& part) : m_part(part) {}

    int Write(const void* data, unsigned size) override
    {
        // A failed write leaves by exception, so the result is 0 whenever there is one.
        RequireWritten(m_part.write(static_cast<const char*>(data), size));
        return 0;
    }

private:
    std::ostream& m_part;
};

// Returns the size of the content.
std::uint64_t Deflate(InStream& content, std::ostream& part)
{
    PartSink sink(part);
    DeflateOutStream deflater(&sink);
    std::vector<char> block(kBlockSize);
    std::uint64_t size = 0;
    // Only a read of 0 bytes ends the content; a short block does not.
    while (const unsigned count = content.Read(block.data(), kBlockSize))
    {
        deflater.Write(block.data(), count);
        size += count;
    }
    // Must come before the caller asks for the position again, or bytes still held in the deflater
    // would be missing from the packed size.
    deflater.Finish();
    return size;
}

} // namespace

ArchiveWriter::ArchiveWriter(std::ostream& part) : m_part(part)
{
    m_part << Field(0);
}

void ArchiveWriter::Add(std::string_view name, InStream& content, const EntryTimes& times)
{
    if (name.empty() || name.size() > kMaxEntryNameLength)
        throw std::runtime_error("an entry's name is empty or too long: " + std::string(name));

    // The packed size is the distance between two positions: the first entry starts at 4, and if
    // it ends at 104 its packed size is 100.
    const std::uint64_t offset = PositionOf(m_part);
    const std::uint64_t size = Deflate(content, m_part);
    m_records += static_cast<char>(name.size());
    m_records += name;
    m_records += Field(offset) + Field(PositionOf(m_part) - offset) + Field(size);
    m_records += Field(times.creation) + Field(times.modification) + Field(times.access);
    ++m_count;
}

void ArchiveWriter::Add(std::string_view name, std::string_view content, const EntryTimes& times)
{
    MemoryInStream stream(content.data(), static_cast<unsigned>(content.size()));
    Add(name, stream, times);
}

void ArchiveWriter::Finish()
{
    // Taken before the directory is written, as it marks its start. With no entries the part is 04
    // 00 00 00 and a count of zero.
    const std::string directoryOffset = Field(PositionOf(m_part));
    m_part << Field(m_count) << m_records;
    m_part.seekp(0) << directoryOffset;
    RequireWritten(m_part.flush());
}
