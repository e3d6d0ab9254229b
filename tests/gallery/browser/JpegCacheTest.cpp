#include "gallery/JpegCache.h"

#include "foundation/Utilities.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <mmsystem.h>

#include <thread>

namespace
{

bool Add(JpegCache& cache, const char* key, DWORD stamp = 0)
{
    BYTE bytes[] = {1, 2, 3};
    return cache.Add(key, bytes, 3, bytes + 1, 2, stamp, /*extra=*/7, /*copy=*/true, bytes + 2, 1);
}

TEST(JpegCache, KeepsCopiesOfTheFirstBuffersOfAKey)
{
    JpegCache cache;
    ASSERT_TRUE(Add(cache, "a"));
    BYTE other[] = {9};
    EXPECT_FALSE(cache.Add("a", other, 1, nullptr, 0, 0, 0, /*copy=*/false));

    EXPECT_EQ(cache.GetBuffer1("a")[0], 1);
    EXPECT_EQ(cache.GetBuffer2("a")[0], 2);
    EXPECT_EQ(cache.GetBuffer3("a")[0], 3);
    EXPECT_EQ(cache.GetExtra("a"), 7u);
    EXPECT_EQ(cache.CopyBuffer1("a")[2], 3);
    EXPECT_NE(cache.CopyBuffer2("a").get(), cache.GetBuffer2("a"));
    EXPECT_EQ(cache.GetBuffer1("A"), nullptr);
    EXPECT_EQ(cache.GetExtra("A"), 0u);

    cache.Add("hollow", other, 0, nullptr, 5, 0, 0, /*copy=*/true);
    EXPECT_EQ(cache.CopyBuffer1("hollow"), nullptr);
    EXPECT_EQ(cache.CopyBuffer2("hollow"), nullptr);
}

TEST(JpegCache, OnlyTakeRemovesALockedEntry)
{
    JpegCache cache;
    BYTE* const given = std::make_unique<BYTE[]>(4).release();
    cache.Add("a", given, 4, nullptr, 0, /*stamp=*/1, 0, /*copy=*/false);
    cache.Lock("a");
    cache.Remove("a");
    cache.RemoveIfStampDiffers("a", 2);
    cache.PurgeOlderThan(0);
    EXPECT_FALSE(cache.ClearUnlocked());

    JpegCache::Bytes first, second;
    EXPECT_TRUE(cache.Take("a", first, second));
    EXPECT_EQ(first.get(), given);
    EXPECT_FALSE(cache.Take("a", first, second));
    EXPECT_EQ(first, nullptr);
    EXPECT_TRUE(cache.ClearUnlocked());
}

TEST(JpegCache, PurgesByAgeEvenWhenTheClockIsYoungerThanThat)
{
    constexpr DWORD kHour = 3'600'000;
    JpegCache cache;
    Add(cache, "old", 0);
    Add(cache, "new", timeGetTime());

    cache.PurgeOlderThan(timeGetTime() + kHour);
    EXPECT_NE(cache.GetBuffer1("old"), nullptr);
    cache.PurgeOlderThan(timeGetTime() / 2);
    EXPECT_EQ(cache.GetBuffer1("old"), nullptr);
    EXPECT_NE(cache.GetBuffer1("new"), nullptr);
}

TEST(JpegCache, WaitsForALockedEntryButNotForEver)
{
    auto cache = std::make_unique<JpegCache>();
    Add(*cache, "a");
    cache->Lock("a");
    const BYTE* const held = cache->GetBuffer1("a");

    std::thread destroyer([&] { cache.reset(); });
    EXPECT_TRUE(WaitUntil([] { return GetSleeperCount() > 0; }));
    destroyer.join();
    EXPECT_EQ(held[0], 1);
}

} // namespace
