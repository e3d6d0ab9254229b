#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

inline constexpr std::size_t kMaxEntryNameLength = 127;

// Seconds since 1970-01-01 00:00 UTC.
struct EntryTimes
{
    std::uint32_t creation = 0;
    std::uint32_t modification = 0;
    std::uint32_t access = 0;
};

struct KWArcEntry
{
    std::string name;
    std::span<const std::uint8_t> data; // One zlib stream, inside the bytes of the entry's part.
    std::uint32_t size = 0;             // Once inflated.
    EntryTimes times;
};

// The entries of all parts of an archive (see docs/archive-format.md). Names are compared without
// regard to case, and the first entry of a name hides all later ones.
class ArchiveDirectory
{
public:
    // Adds the entries of a part, whose bytes must outlive the directory. A part with any offset,
    // count or length out of range adds nothing and yields false.
    [[nodiscard]] bool AddPart(std::span<const std::uint8_t> part);

    // The entry with exactly this name, or null.
    const KWArcEntry* Find(std::string_view name) const;

    // The entries whose names begin with the prefix and have no backslash after it, in archive order.
    std::vector<const KWArcEntry*> List(std::string_view prefix) const;

private:
    void Add(KWArcEntry entry);

    std::deque<KWArcEntry> m_entries;
    std::unordered_map<std::string, const KWArcEntry*> m_byName;
    std::unordered_map<std::string, std::vector<const KWArcEntry*>> m_byFolder;
};
