#include "setup/archive/ArchiveDirectory.h"

#include "setup/archive/EntryName.h"

#include <climits>
#include <optional>

namespace
{

using Bytes = std::span<const std::uint8_t>;

// Reads the fields of a part. After one step out of range it yields only zeros and stays failed.
class FieldReader
{
public:
    explicit FieldReader(Bytes part) : m_part(part) {}

    bool Failed() const { return m_failed; }
    void Seek(std::size_t offset) { m_offset = offset; }

    Bytes Range(std::size_t offset, std::size_t count)
    {
        m_failed = m_failed || offset > m_part.size() || count > m_part.size() - offset;
        return m_failed ? Bytes() : m_part.subspan(offset, count);
    }

    Bytes Take(std::size_t count)
    {
        const Bytes bytes = Range(m_offset, count);
        m_offset += bytes.size();
        return bytes;
    }

    std::uint32_t Number(std::size_t width = sizeof(std::uint32_t))
    {
        const Bytes bytes = Take(width);
        std::uint32_t number = 0;
        for (std::size_t i = bytes.size(); i-- > 0;)
            number = number << CHAR_BIT | bytes[i];
        return number;
    }

private:
    Bytes m_part;
    std::size_t m_offset = 0;
    bool m_failed = false;
};

std::optional<KWArcEntry> ReadRecord(FieldReader& reader)
{
    KWArcEntry entry;
    const Bytes name = reader.Take(reader.Number(1));
    entry.name.assign(name.begin(), name.end());
    const std::uint32_t dataOffset = reader.Number();
    entry.data = reader.Range(dataOffset, reader.Number());
    entry.size = reader.Number();
    entry.times = {reader.Number(), reader.Number(), reader.Number()};

    if (reader.Failed() || name.empty() || name.size() > kMaxEntryNameLength ||
        entry.name.find('\0') != std::string::npos)
        return std::nullopt;
    return entry;
}

std::optional<std::vector<KWArcEntry>> ReadRecords(Bytes part)
{
    FieldReader reader(part);
    const std::uint32_t directoryOffset = reader.Number();
    reader.Seek(directoryOffset);
    const std::uint32_t count = reader.Number();

    // A directory inside the header would make a file of zeros pass for an empty part.
    if (reader.Failed() || directoryOffset < sizeof directoryOffset)
        return std::nullopt;

    std::vector<KWArcEntry> entries;
    while (entries.size() < count)
    {
        std::optional<KWArcEntry> entry = ReadRecord(reader);
        if (!entry)
            return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

std::string FolderOf(const std::string& name)
{
    return name.substr(0, name.rfind('\\') + 1);
}

} // namespace

bool ArchiveDirectory::AddPart(std::span<const std::uint8_t> part)
{
    std::optional<std::vector<KWArcEntry>> entries = ReadRecords(part);
    if (!entries)
        return false;
    for (KWArcEntry& entry : *entries)
        Add(std::move(entry));
    return true;
}

void ArchiveDirectory::Add(KWArcEntry entry)
{
    const auto [slot, isNew] = m_byName.try_emplace(FoldEntryName(entry.name));
    if (!isNew)
        return;
    slot->second = &m_entries.emplace_back(std::move(entry));
    m_byFolder[FolderOf(slot->first)].push_back(slot->second);
}

const KWArcEntry* ArchiveDirectory::Find(std::string_view name) const
{
    const auto found = m_byName.find(FoldEntryName(NormalizeEntryName(name)));
    return found == m_byName.end() ? nullptr : found->second;
}

std::vector<const KWArcEntry*> ArchiveDirectory::List(std::string_view prefix) const
{
    const std::string folded = FoldEntryName(NormalizeEntryName(prefix));
    const auto folder = m_byFolder.find(FolderOf(folded));
    if (folder == m_byFolder.end())
        return {};

    std::vector<const KWArcEntry*> entries = folder->second;
    std::erase_if(entries,
                  [&](const KWArcEntry* entry) { return !FoldEntryName(entry->name).starts_with(folded); });
    return entries;
}
