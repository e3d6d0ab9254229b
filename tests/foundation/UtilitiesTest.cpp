#include "foundation/Utilities.h"

#include "foundation/RecursiveLock.h"

#include <gtest/gtest.h>

#include <future>
#include <string>

namespace
{

template <class Change, class... Arguments>
std::string After(Change change, std::string text, Arguments... arguments)
{
    return change(text.data(), arguments...);
}

TEST(Utilities, MakesFileNamesSafe)
{
    const struct
    {
        const char* text;
        const char* safe;
        const char* flat;
    } cases[] = {
        {"Über Öl/Straße", "uber-ol\\strase", "uber-ol-strase"},
        {".Bilder\\Juni.", "dbilder\\juni.", "dbilder-juni-"},
        {"_a:b[é]@Z9", "ma-b----z9", "ma-b----z9"},
        {"/x", "\\x", "mx"},
        {"", "", ""},
    };
    for (const auto& [text, safe, flat] : cases)
    {
        EXPECT_EQ(After(MakeSafeFileName, text), safe);
        EXPECT_EQ(After(MakeSafeFlatFileName, text), flat);
    }
}

TEST(Utilities, TrimsAndReplacesInPlace)
{
    EXPECT_EQ(After(TrimChar, "--a-b--", '-'), "a-b");
    EXPECT_EQ(After(TrimChar, "---", '-'), "");
    EXPECT_EQ(After(ReplaceCharsInRange, "aäbÿ", 0xE4, 0xFF, '_'), "a_b_");
    EXPECT_EQ(After(BackslashesToSlashes, "a\\b\\"), "a/b/");
    EXPECT_EQ(ReplaceCharsInSet(nullptr, "a", 'b'), nullptr);
}

TEST(Utilities, ComparesWithoutCaseAndAccents)
{
    EXPECT_EQ(CompareFolded("Élan Øß", "elan oS"), 0);
    EXPECT_EQ(CompareFolded("Äc", "aA"), 'c' - 'a');
    EXPECT_LT(CompareFolded("a", "ab"), 0);
    EXPECT_GT(CompareFolded("×", "z"), 0);
}

TEST(Utilities, AssignsACopyAlsoFromTheOldBuffer)
{
    char* text = nullptr;
    AssignStringCopy(&text, "gallery", false);
    EXPECT_STREQ(AssignStringCopy(&text, text + 3, false), "lery");
    EXPECT_STREQ(AssignStringCopy(&text, nullptr, false), "");
    delete[] text;
}

TEST(RecursiveLock, KeepsOtherThreadsOutUntilTheLastUnlock)
{
    RecursiveLock lock;
    const auto anotherGetsIt = [&]
    { return std::async(std::launch::async, [&] { return RecursiveLockGuard(lock, true).IsHeld(); }).get(); };

    RecursiveLockGuard outer(lock);
    EXPECT_TRUE(RecursiveLockGuard(lock, true).IsHeld());
    EXPECT_FALSE(anotherGetsIt());
    EXPECT_EQ(lock.GetDepth(), 1);
    outer.Unlock();
    EXPECT_EQ(lock.GetOwner(), GetCurrentThreadId());
    EXPECT_TRUE(anotherGetsIt());
    outer.Relock();
    EXPECT_FALSE(anotherGetsIt());
}

} // namespace
