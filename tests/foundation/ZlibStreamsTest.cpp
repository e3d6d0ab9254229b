#include "foundation/ZlibStreams.h"

#include "framework/ScopeGuard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace
{

struct StringSink : OutStream
{
    int Write(const void* data, unsigned size) override
    {
        if (bytes.size() + size > room)
            throw std::length_error("full");
        bytes.append(static_cast<const char*>(data), size);
        return 0;
    }

    std::string bytes;
    std::size_t room = std::string::npos;
};

MemoryInStream Over(const std::string& bytes)
{
    return MemoryInStream(bytes.data(), static_cast<unsigned>(bytes.size()));
}

std::string Read(InStream& stream, unsigned size)
{
    std::string bytes(size, '\0');
    return bytes.erase(stream.Read(bytes.data(), size));
}

std::string Numbers()
{
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += std::to_string(i * i);
    return text;
}

std::string Deflated(const std::string& plain)
{
    uLongf size = compressBound(plain.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(plain.data()),
             plain.size());
    return packed.erase(size);
}

TEST(ZlibStreams, MemoryInStreamGivesWhatRemains)
{
    MemoryInStream stream("0123456789", 10);
    for (const char* expected : {"0123", "4567", "89", ""})
        EXPECT_EQ(Read(stream, 4), expected);
}

TEST(ZlibStreams, DestroyingTheDeflaterLeavesAWholeStreamInTheCallersBuffer)
{
    const std::string plain = Numbers();
    void* buffer = &buffer;
    unsigned size = 7;
    MemoryOutStream sink(&buffer, &size);
    ScopeGuard release([&] { std::free(buffer); });
    {
        DeflateOutStream deflater(&sink);
        deflater.Write(plain.data(), 1000);
        deflater.Write(plain.data(), 0);
        deflater.Write(plain.data() + 1000, plain.size() - 1000);
    }
    EXPECT_EQ(std::string(static_cast<char*>(buffer), size), Deflated(plain));
}

TEST(ZlibStreams, InflatesInPiecesAndThenGivesNothing)
{
    const std::string packed = Deflated("abc");
    MemoryInStream source = Over(packed);
    InflateInStream stream(&source);
    EXPECT_EQ(Read(stream, 0), "");
    EXPECT_EQ(Read(stream, 2), "ab");
    EXPECT_FALSE(stream.IsComplete());
    EXPECT_EQ(Read(stream, 9), "c");
    EXPECT_EQ(Read(stream, 9), "");
    EXPECT_TRUE(stream.IsComplete());
}

TEST(ZlibStreams, BadDataEndsQuietlyButIsNotComplete)
{
    const std::string plain = Numbers();
    const std::string whole = Deflated(plain);
    std::string wrongChecksum = whole;
    wrongChecksum.back() ^= 1;

    for (const std::string& packed :
         {std::string(), std::string("garbage"), whole.substr(0, 500), wrongChecksum})
    {
        MemoryInStream source = Over(packed);
        InflateInStream stream(&source);
        EXPECT_TRUE(plain.starts_with(Read(stream, 100'000)));
        EXPECT_EQ(Read(stream, 1), "");
        EXPECT_FALSE(stream.IsComplete());
    }
}

TEST(ZlibStreams, AFailingSinkIsReportedByFinishButNotByTheDestructor)
{
    StringSink sink;
    sink.room = 2;
    EXPECT_NO_THROW(DeflateOutStream(&sink).Write("abc", 3));

    DeflateOutStream deflater(&sink);
    EXPECT_THROW(deflater.Finish(), std::length_error);
    try
    {
        deflater.Write("abc", 3);
        FAIL();
    }
    catch (const BtStreamException& error)
    {
        EXPECT_EQ(error.GetCode(), -11);
        EXPECT_STREQ(error.what(), "Zlib-Fehler");
    }
}

TEST(ZlibStreams, OneCopierServesBothWaysUpToALimit)
{
    const std::string plain = Numbers();
    ZlibStreamCopier copier;
    StringSink packed, head, all;

    MemoryInStream source = Over(plain);
    EXPECT_EQ(copier.DeflateCopy(&packed, &source, 1234), 1234u);
    source = Over(packed.bytes);
    EXPECT_EQ(copier.InflateCopy(&head, &source, 250), 250u);
    source = Over(packed.bytes);
    EXPECT_EQ(copier.InflateCopy(&all, &source, 0), 1234u);

    EXPECT_EQ(head.bytes, plain.substr(0, 250));
    EXPECT_EQ(all.bytes, plain.substr(0, 1234));
}

} // namespace
