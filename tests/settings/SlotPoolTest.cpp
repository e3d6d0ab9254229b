/*
 * Tests the pool that hands out settings records under a shared name, and the lock that guards the
 * settings. The pool tests open several objects with one name in a single process and check that
 * each sees what the others allocate and free. The lock tests start child processes in the roles
 * declared here, one counting and one holding the lock, and let them compete with threads of this
 * process.
 */
#include "settings/SettingsSlotPool.h"

#include "foundation/Utilities.h"
#include "settings/LockedSettings.h"
#include "support/ChildProcess.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{

// The chunk's header lies directly in front of its first record, so index -1 steps back onto it.
// This holds for the record that opens a chunk and for no other.
SettingsChunk& ChunkOf(SettingsData* record)
{
    return reinterpret_cast<SettingsChunk*>(record)[-1];
}

// The mark of the first record in use, or -1.
int FirstMark(SettingsSlotPool& pool)
{
    SettingsData* record = nullptr;
    // The lock covers the read of the mark too, so the record cannot be freed between finding it
    // and reading it.
    pool.Lock();
    const int mark = pool.NextUsedSlot(&record) ? record->LastProject : -1;
    pool.Unlock();
    return mark;
}

TEST(SlotPool, GrowsByChunksThatOthersCatchUpWith)
{
    SettingsSlotPool pool("TestPool");
    SettingsSlotPool early("TestPool");
    // This object looks at the pool while it is still empty, so it has to notice later on that
    // chunks were added.
    EXPECT_EQ(FirstMark(early), -1);

    pool.Lock();
    SettingsData* first = pool.AllocSlot();
    SettingsData* second = pool.AllocSlot();
    pool.Unlock();
    first->LastProject = 1;
    second->LastProject = 2;
    // The second allocation needed a new chunk, and the first one now links to it by number.
    EXPECT_EQ(ChunkOf(first).nextChunk, 2u);
    EXPECT_EQ(FirstMark(early), 1);

    pool.FreeSlot(first);
    // A highest used index of -1 marks a chunk without records in use. The scans below must pass
    // through it to reach the second record, and the next allocation takes the free place before
    // the pool grows.
    EXPECT_EQ(ChunkOf(first).highestUsed, -1);
    SettingsSlotPool late("TestPool");
    EXPECT_EQ(FirstMark(early), 2);
    EXPECT_EQ(FirstMark(late), 2);
    EXPECT_EQ(pool.AllocSlot(), first);
}

TEST(SlotPool, SurvivesADamagedChain)
{
    // The headers carry a link of 1, a link of 77 and, without any link, numbers at the extremes
    // of int. With each of them the pool must read as empty and still serve two allocations that
    // another object can see.
    for (const SettingsChunk damaged : {SettingsChunk{1, -1, 1}, SettingsChunk{77, -1, 1},
                                        SettingsChunk{0, INT_MAX, INT_MAX}, SettingsChunk{0, INT_MIN, -4}})
    {
        SettingsSlotPool pool("TestPool");
        SettingsData* record = pool.AllocSlot();
        pool.FreeSlot(record);
        ChunkOf(record) = damaged;

        SettingsSlotPool other("TestPool");
        EXPECT_EQ(FirstMark(other), -1);
        other.AllocSlot()->LastProject = 1;
        other.AllocSlot()->LastProject = 2;
        EXPECT_EQ(FirstMark(pool), 1);
    }
}

constexpr int kRounds = 200;

// Loses counts unless the lock excludes everyone else.
int CountUnderTheLock(const ChildRole::Arguments&)
{
    for (int round = 0; round < kRounds; ++round)
    {
        const LockedSettings settings;
        const int before = settings->LastFolder;
        // The argument is 1 in every eighth round and 0 otherwise, so the thread gives up its time
        // between reading and writing, where a missing lock would lose a count.
        Sleep(round % 8 == 0);
        settings->LastFolder = before + 1;
    }
    return 0;
}

const ChildRole g_counter("count-under-lock", CountUnderTheLock);

TEST(SettingsLock, ExcludesThreadsAndProcesses)
{
    const int before = Settings::GetLastFolder();
    const ChildProcess children[] = {g_counter.Start(), g_counter.Start()};
    // Waits until a child has counted at least once, so that the threads below do not run before
    // any child is at work.
    ASSERT_TRUE(WaitUntil([&] { return Settings::GetLastFolder() > before; }));
    std::thread other(CountUnderTheLock, ChildRole::Arguments());
    CountUnderTheLock({});
    other.join();
    for (const ChildProcess& child : children)
        EXPECT_EQ(child.Wait(), 0u);
    // Two children, the thread and this function each add 200, which makes 800.
    EXPECT_EQ(Settings::GetLastFolder(), before + 4 * kRounds);
}

const ChildRole g_holder("hold-lock",
                         [](const ChildRole::Arguments&)
                         {
                             const LockedSettings settings;
                             settings->LastProject = 77;
                             // The event is set after the lock is taken and the value written, so
                             // whoever sees it knows that both are done. The process then sleeps
                             // with the lock held until it is killed.
                             SetEvent(OpenEventA(EVENT_MODIFY_STATE, FALSE, "LockIsHeld"));
                             Sleep(INFINITE);
                             return 0;
                         });

TEST(SettingsLock, IsTakenOverFromAKilledProcessOnly)
{
    // The event must exist before the child starts, since the child just opens it. It is reset by
    // hand, so polling does not use up the signal.
    const UniqueHandle held(CreateEventA(nullptr, TRUE, FALSE, "LockIsHeld"));
    ChildProcess holder = g_holder.Start();
    ASSERT_TRUE(WaitUntil([&] { return WaitForSingleObject(held.Get(), 0) == WAIT_OBJECT_0; }));

    std::atomic<int> seen = 0;
    std::thread waiter([&] { seen = Settings::GetLastProject(); });
    // Once the waiter sleeps on the lock, a value of 0 shows that it was not let in while the
    // holder lives.
    EXPECT_TRUE(WaitUntil([] { return GetSleeperCount() > 0; }));
    EXPECT_EQ(seen, 0);

    holder.Kill();
    waiter.join();
    // The value that the killed process wrote is still in the record when the waiter gets the
    // lock.
    EXPECT_EQ(seen, 77);
    EXPECT_EQ(Settings::GetLastProject(), 77);
}

} // namespace
