/*
 * Builds an archive part in memory and reads or replaces single 32-bit numbers in it. The offset
 * that OffsetOf finds in a part is what NumberAt and WithNumber take.
 */
#pragma once

#include "packer/ArchiveWriter.h"

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// For test programs that link archive_writer.

inline constexpr EntryTimes kPackedTimes{1'000'000'000, 1'100'000'000, 1'200'000'000};

using NamedContents = std::vector<std::pair<std::string, std::string>>;

inline std::string MakePart(const NamedContents& files, const EntryTimes& times = kPackedTimes)
{
    std::ostringstream part;
    ArchiveWriter writer(part);
    for (const auto& [name, content] : files)
        writer.Add(name, content, times);
    writer.Finish();
    return part.str();
}

// The numbers that follow the name in a record.
enum class RecordField
{
    DataOffset,
    CompressedSize,
    Size,
};

inline std::size_t OffsetOf(const std::string& part, const std::string& name, RecordField field)
{
    // The last occurrence of the name is taken, and it has to exist. For a name of 5 letters at
    // offset 100, Size lies at 100 + 5 + 4 * 2 = 113.
    return part.rfind(name) + name.size() + sizeof(std::uint32_t) * static_cast<int>(field);
}

inline std::uint32_t NumberAt(const std::string& part, std::size_t offset)
{
    std::uint32_t number;
    // The bytes are copied because the offset need not be aligned. All four must lie within the
    // part.
    std::memcpy(&number, &part.at(offset), sizeof number);
    return number;
}

// Works on its own copy, so the caller's part stays as it was.
inline std::string WithNumber(std::string part, std::size_t offset, std::uint32_t number)
{
    std::memcpy(&part.at(offset), &number, sizeof number);
    return part;
}
