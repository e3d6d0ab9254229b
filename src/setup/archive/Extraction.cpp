#include "setup/archive/Extraction.h"

#include <algorithm>

bool CopyExactly(InStream& source, std::uint64_t size, OutStream& sink, std::span<char> buffer)
{
    while (size != 0)
    {
        const auto wanted = static_cast<unsigned>(std::min<std::uint64_t>(size, buffer.size()));
        const unsigned count = source.Read(buffer.data(), wanted);
        if (count == 0)
            return false;
        sink.Write(buffer.data(), count);
        size -= count;
    }
    return source.Read(buffer.data(), 1) == 0;
}

bool ExtractEntry(const KWArcEntry& entry, OutStream& sink, std::span<char> buffer)
{
    EntryReader reader(entry);
    return CopyExactly(reader.Stream(), entry.size, sink, buffer) && reader.Stream().IsComplete();
}
