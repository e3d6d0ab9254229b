#include "foundation/SharedMemoryHeap.h"

#include "foundation/Guid.h"
#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <array>

namespace
{

struct Client : SharedMemoryHeapClient
{
    void Attach(bool isFirst, void* block, SharedMemoryHeap*) override
    {
        first = isFirst;
        words = static_cast<std::uint32_t*>(block);
    }

    bool first = false;
    std::uint32_t* words = nullptr;
};

// Doubles the last word of the block that block 0 names, and ends with the number of a new block.
const ChildRole g_visitor("visit-heap",
                          [](const ChildRole::Arguments&)
                          {
                              Client client;
                              SharedMemoryHeap heap("TestHeap", &client, 0);
                              static_cast<int*>(heap.Attach(client.words[0]))[9999] *= 2;
                              return client.first ? -1 : static_cast<int>(heap.GetBlockId(heap.Alloc(4)));
                          });

TEST(SharedMemoryHeap, ASecondProcessSharesBlocksAndNumbers)
{
    Client client;
    SharedMemoryHeap heap("TestHeap", &client, 0);
    ASSERT_TRUE(client.first);
    int* block = static_cast<int*>(heap.Alloc(10000 * sizeof(int)));
    block[9999] = 21;
    client.words[0] = heap.GetBlockId(block);

    EXPECT_EQ(g_visitor.Start().Wait(), 2u);
    EXPECT_EQ(block[9999], 42);

    const UniqueHandle header(OpenFileMappingA(FILE_MAP_READ, FALSE, "TestHeap"));
    const UniqueView view(MapViewOfFile(header.Get(), FILE_MAP_READ, 0, 0, 0));
    ASSERT_TRUE(view);
    EXPECT_EQ((*static_cast<std::array<std::int32_t, 2>*>(view.Get())), (std::array{3, -1}));
    EXPECT_TRUE(UniqueHandle(OpenFileMappingA(FILE_MAP_READ, FALSE, "TestHeap_1")));
}

TEST(SharedMemoryHeap, ABlockGoesWithItsLastMappingAndThenReadsAsZero)
{
    SharedMemoryHeap heap("TestHeap", nullptr, 0);
    heap.Alloc(4);
    int* block = static_cast<int*>(heap.Alloc(100000));
    *block = 5;

    SharedBlockRecord* record = nullptr;
    int* again = static_cast<int*>(heap.Attach(1, &record));
    heap.Free(block);
    EXPECT_EQ(heap.GetBlockId(block), 0u);
    EXPECT_EQ(*again, 5);
    EXPECT_GE(heap.GetMappedSize(again), 100004u);

    heap.FreeBlockRecord(record);
    int* gone = static_cast<int*>(heap.Attach(1));
    EXPECT_EQ(*gone, 0);
    EXPECT_LT(heap.GetMappedSize(gone), 100000u);

    // A section of the next name that is too small must not pass for the new block.
    heap.Attach(2);
    EXPECT_EQ(heap.Alloc(100000), nullptr);
}

TEST(SharedMemoryHeap, DoesNothingWithoutItsMutex)
{
    const UniqueHandle squatter(CreateEventA(nullptr, FALSE, FALSE, "TestHeapMutex"));
    Client client;
    SharedMemoryHeap heap("TestHeap", &client, 0);
    EXPECT_EQ(client.words, nullptr);
    EXPECT_EQ(heap.Alloc(4), nullptr);
    EXPECT_EQ(heap.Attach(0), nullptr);
}

TEST(Guid, PrintsAndParsesInTextOrder)
{
    const Guid known(0x6B29FC40, 0x1067CA47, 0xDD001DB3, 0xDA620601);
    EXPECT_STREQ(known.ToString(), "6B29FC40-CA47-1067-B31D-00DD010662DA");
    EXPECT_EQ(Guid("6b29fc40-ca47-1067-b31d-00dd010662da").Get(), known.Get());

    Guid fresh;
    EXPECT_NE(fresh.Get(), Guid().Get());
    for (const char* text : {"", "6B29FC40-CA47", static_cast<const char*>(nullptr)})
        EXPECT_EQ((fresh = text).Get(), Guid::Null().Get());
}

} // namespace
