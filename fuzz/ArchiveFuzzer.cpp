// Takes any bytes for an archive part, and lists, looks up and extracts what it holds.

#include "Require.h"
#include "setup/archive/ArchiveDirectory.h"
#include "setup/archive/EntryName.h"
#include "setup/archive/Extraction.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

namespace
{

// Keeps what is written, so that CheckExtraction can compare it with zlib's own result.
struct CollectingSink : OutStream
{
    int Write(const void* data, unsigned size) override
    {
        bytes.append(static_cast<const char*>(data), size);
        return 0;
    }

    std::string bytes;
};

// A second opinion on a name, from the standard library's rules for paths.
bool StaysInsideItsFolder(std::string name)
{
    // Without this, "..\x" would be one plain file name where only a slash separates folders.
    std::ranges::replace(name, '\\', '/');
    const std::string path = (std::filesystem::path("/target") / name).lexically_normal();
    // "a\..\..\b" becomes "/b" and fails, as does an empty name, which leaves "/target/". A colon
    // is refused because it can mark a drive or a stream on Windows.
    return path.starts_with("/target/") && !path.ends_with('/') && name.find(':') == name.npos;
}

void CheckName(const std::string& name)
{
    // This works one way: a name that IsSafeEntryName refuses may still pass the second opinion.
    Require(!IsSafeEntryName(name) || StaysInsideItsFolder(name), "a safe name stays inside its folder");
}

void CheckExtraction(const KWArcEntry& entry)
{
    std::array<char, 1000> buffer;
    CollectingSink sink;
    const bool extracted = ExtractEntry(entry, sink, buffer);
    // Stands before the return, so that a failed extraction is held to the limit too.
    Require(sink.bytes.size() <= entry.size, "no more than the entry's size is written");
    if (!extracted)
        return;

    std::string expected(entry.size, '\0');
    // uncompress reads the room from here and puts the actual length in its place. Data that
    // inflates to 7 bytes for an entry of 10 still gives Z_OK, so the length is compared as well.
    uLongf size = entry.size;
    const int result =
        uncompress(reinterpret_cast<Bytef*>(expected.data()), &size, entry.data.data(), entry.data.size());
    Require(result == Z_OK && size == entry.size && sink.bytes == expected, "an extracted entry is whole");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ArchiveDirectory directory;
    if (!directory.AddPart({data, size}))
    {
        Require(directory.List("").empty(), "a damaged part adds nothing");
        return 0;
    }

    // The folders of the seed that scripts/fuzz packs.
    for (const char* folder : {"", "a\\", "a\\b\\"})
    {
        for (const KWArcEntry* entry : directory.List(folder))
        {
            // Find is held to names already in normal form. Comparing pointers demands the very
            // entry listed, not an equal one.
            if (NormalizeEntryName(entry->name) == entry->name)
                Require(directory.Find(entry->name) == entry, "a listed entry is found by its name");
            CheckName(entry->name);
            CheckExtraction(*entry);
        }
    }
    return 0;
}
