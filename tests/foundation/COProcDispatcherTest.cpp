/*
 * Sends numbered events over a named channel, within one process and between two, and checks the
 * result in two ways: by what an EventRecorder receives and by reading the shared blocks directly.
 * Numbered computes an event from its index alone, so a child process can check what it gets
 * without being told what was sent. The child roles play the second process. Sending hands nothing
 * to the recorder by itself: a test sends, then pumps with Deliver or WaitFor, then compares.
 */
#include "foundation/COProcDispatcher.h"

#include "foundation/Utilities.h"
#include "framework/Handle.h"
#include "support/ChildProcess.h"
#include "support/EventRecorder.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <malloc.h>

#include <list>
#include <thread>

namespace
{

using namespace testing;
using Event = EventRecorder::Event;

constexpr const char* kChannel = "TestChannel";
constexpr std::uint32_t kFirstEvent = 0x10000;
// Undelivered, 300 events fill blocks of 20, 40, 80 and 160 slots exactly, so one burst can make
// the chain grow three times.
constexpr int kBurst = 300;

// Places in the shared blocks, in 32-bit words.
constexpr int kLockWord = 2;
constexpr int kCapacityWord = 5;
// Word 6 has two meanings: in the array block it starts the entries, in a queue block it is the
// number of the next block.
constexpr int kFirstEntryWord = 6;
constexpr int kNextWord = 6;
constexpr int kFirstSlotNumberWord = 12;
constexpr int kFirstSlotSizeWord = 13;

// Every third one has no data.
Event Numbered(int index)
{
    // Index 3 gives number 0x10003 with the pointer value -3 and no data.
    if (index % 3 == 0)
        return {kFirstEvent + index, "", EventValue(-index)};
    // Index 4 gives five bytes of value 4. Index 256 gives 57 zero bytes, as the cast wraps, so
    // data has to travel by its size and not as a terminated text. The length is at least 1,
    // because Send takes empty data to mean a bare pointer.
    return {kFirstEvent + index, std::string(1 + index % 100, static_cast<char>(index))};
}

void Send(CODispatcher& dispatcher, const Event& event)
{
    // Without data the pointer value itself is sent, with size 0.
    dispatcher.SendEvent(dispatcher.GetID(), event.number,
                         event.data.empty() ? event.pointer : event.data.data(), event.data.size());
}

std::vector<Event> SendNumbered(CODispatcher& dispatcher, int first, int count)
{
    // Returns the events in the order of sending, ready to be compared with what was delivered.
    std::vector<Event> sent;
    for (int index = first; index < first + count; ++index)
        Send(dispatcher, sent.emplace_back(Numbered(index)));
    return sent;
}

// Looks at the shared blocks from outside, by the names and offsets that other programs use.
class SharedWords
{
public:
    // Does not report a block that isn't there: the view is then empty and Exists() is false. The
    // index operator doesn't check this, so use it only on a block known to exist. Size 0 maps the
    // whole section.
    explicit SharedWords(std::uint32_t number)
        : m_section(OpenFileMappingA(FILE_MAP_WRITE, FALSE, Formatted("%s_Array_%u", kChannel, number))),
          m_view(MapViewOfFile(m_section.Get(), FILE_MAP_WRITE, 0, 0, 0))
    {
    }

    // Word 0 of block 0 holds the number of the block with the array.
    static SharedWords Array() { return SharedWords(SharedWords(0)[0]); }
    static SharedWords Queue(int entry) { return SharedWords(QueueNumber(entry)); }
    // Entries are two words apart, so entry 1 is at word 8. The number is returned by value
    // because the view is unmapped when the temporary goes. A 0 means that nobody holds the entry.
    static std::uint32_t QueueNumber(int entry) { return Array()[kFirstEntryWord + 2 * entry]; }

    bool Exists() const { return static_cast<bool>(m_view); }
    std::uint32_t& operator[](int word) const { return static_cast<std::uint32_t*>(m_view.Get())[word]; }

private:
    // Has to stand before m_view, whose initializer uses this handle.
    UniqueHandle m_section;
    UniqueView m_view;
};

// The handles and the mapped views of this process.
std::pair<int, int> CountResources()
{
    int handles = 0;
    // Handle values are multiples of 4, so trying each one below 0x2000 counts the open ones in
    // that range. Only the difference between two counts means anything.
    for (DWORD value = 4, flags = 0; value < 0x2000; value += 4)
        handles += GetHandleInformation(ULongToHandle(value), &flags);
    int views = 0;
    MEMORY_BASIC_INFORMATION region;
    // Steps from region to region until VirtualQuery returns 0 at the end of the address space.
    // MEM_MAPPED leaves out loaded modules, which are MEM_IMAGE.
    for (const char* address = nullptr; VirtualQuery(address, &region, sizeof region);
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize)
        views += region.State == MEM_COMMIT && region.Type == MEM_MAPPED;
    return {handles, views};
}

// Checks the first burst, answers with a second one and stays until that has come back and the
// test says that it has arrived there too.
const ChildRole g_partner("dispatcher-partner",
                          [](const ChildRole::Arguments&)
                          {
                              COProcDispatcher dispatcher(kChannel);
                              EventRecorder recorder(kChannel);
                              recorder.WaitFor(kBurst);
                              SendNumbered(dispatcher, kBurst, kBurst);
                              // A dispatcher receives its own events too: 300 from the test, 300
                              // of its own and the closing one make 601. The exit code tells a
                              // wrong event (1) from a wrong count (2).
                              recorder.WaitFor(2 * kBurst + 1);
                              for (int index = 0; index < std::ssize(recorder.events); ++index)
                              {
                                  if (recorder.events[index] != Numbered(index))
                                      return 1;
                              }
                              return recorder.events.size() == 2 * kBurst + 1 ? 0 : 2;
                          });

const ChildRole g_sleeper("dispatcher-sleeper",
                          [](const ChildRole::Arguments&)
                          {
                              // Takes an entry but never delivers, so all that is sent stays
                              // queued for it until it is killed.
                              const COProcDispatcher dispatcher(kChannel);
                              return static_cast<int>(SleepEx(INFINITE, FALSE));
                          });

const ChildRole g_hastySender("dispatcher-hasty-sender",
                              [](const ChildRole::Arguments&)
                              {
                                  COProcDispatcher dispatcher(kChannel);
                                  // Leaves right after sending. Of the indices 0 to 3, 1 and 2
                                  // have data and 0 and 3 are bare pointers.
                                  SendNumbered(dispatcher, 0, 4);
                                  return 0;
                              });

class COProcDispatcherTest : public Test
{
protected:
    // Returns once the child holds entry 1, so that what is sent next is queued for it as well.
    // Entry 0 belongs to the fixture's own dispatcher.
    static ChildProcess Join(const ChildRole& role)
    {
        ChildProcess process = role.Start();
        EXPECT_TRUE(WaitUntil([] { return SharedWords::QueueNumber(1) != 0; }));
        return process;
    }

    // Hands over the recorded events and leaves the recorder empty, so that the next call returns
    // only what is new.
    std::vector<Event> Deliver()
    {
        CommonObjectEventManager::staticDispatchEvents();
        return std::exchange(m_recorder.events, {});
    }

    COProcDispatcher m_dispatcher{kChannel};
    EventRecorder m_recorder{kChannel};
};

TEST_F(COProcDispatcherTest, EventsReachBothProcessesOnceAndInOrder)
{
    const ChildProcess partner = Join(g_partner);
    std::vector<Event> expected = SendNumbered(m_dispatcher, 0, kBurst);
    EXPECT_THAT(m_recorder.events, IsEmpty());
    ASSERT_TRUE(m_recorder.WaitFor(2 * kBurst));
    // Index 600 releases the partner. It is sent only after the partner's burst has arrived here,
    // since data ends with its sender.
    Send(m_dispatcher, Numbered(2 * kBurst));
    EXPECT_EQ(partner.Wait(), 0u);

    for (int index = kBurst; index <= 2 * kBurst; ++index)
        expected.push_back(Numbered(index));
    EXPECT_EQ(Deliver(), expected);
    EXPECT_EQ(SharedWords::QueueNumber(1), 0u);
}

TEST_F(COProcDispatcherTest, TheChainGrowsByDoublingAndIsCutBack)
{
    // These are 1261 events. The last one opens a seventh block, which again has 640 slots:
    // doubling stops there.
    const std::vector<Event> sent = SendNumbered(m_dispatcher, 0, 20 + 40 + 80 + 160 + 320 + 640 + 1);

    std::vector<std::uint32_t> capacities;
    std::uint32_t last = 0;
    for (std::uint32_t number = SharedWords::QueueNumber(0); number; number = SharedWords(number)[kNextWord])
    {
        // The view closes with each turn of the loop. One left open would keep the block alive and
        // spoil the check that the last one has gone.
        const SharedWords block(last = number);
        EXPECT_THAT((std::array{block[0], block[1], block[kLockWord]}), ElementsAre(592, number, ~0u));
        capacities.push_back(block[kCapacityWord]);
    }
    EXPECT_THAT(capacities, ElementsAre(20, 40, 80, 160, 320, 640, 640));
    EXPECT_EQ(SharedWords::Queue(0)[kFirstSlotNumberWord], kFirstEvent);

    EXPECT_EQ(Deliver(), sent);
    EXPECT_EQ(SharedWords::Queue(0)[kNextWord], 0u);
    EXPECT_FALSE(SharedWords(last).Exists());
}

TEST_F(COProcDispatcherTest, ThreadsMaySendWhileEventsAreDelivered)
{
    const std::jthread first([&] { SendNumbered(m_dispatcher, 0, kBurst); });
    const std::jthread second([&] { SendNumbered(m_dispatcher, kBurst, kBurst); });
    ASSERT_TRUE(m_recorder.WaitFor(2 * kBurst));

    // The two senders may interleave in any way, but each one's events must keep their order. The
    // stable partition puts the first sender's events in front without reordering either group, so
    // a swap within a group still shows.
    std::ranges::stable_partition(m_recorder.events,
                                  [](const Event& event) { return event.number < kFirstEvent + kBurst; });
    for (int index = 0; index < 2 * kBurst; ++index)
        ASSERT_EQ(m_recorder.events[index], Numbered(index));
}

TEST_F(COProcDispatcherTest, APointerWithoutDataComesBackWhole)
{
    // The greatest value has every bit set but the sign, so a pointer shortened on its way would
    // not compare equal.
    const Event event{kFirstEvent, "", EventValue(std::numeric_limits<std::intptr_t>::max())};
    Send(m_dispatcher, event);
    EXPECT_THAT(Deliver(), ElementsAre(event));
}

TEST_F(COProcDispatcherTest, AKilledReceiverIsDroppedWithAllThatWasKeptForIt)
{
    ChildProcess sleeper = Join(g_sleeper);
    const auto before = CountResources();
    // Thirty events outgrow the sleeper's first block of 20 slots, so there is a further block to
    // be given up as well.
    const std::vector<Event> sent = SendNumbered(m_dispatcher, 0, 30);
    EXPECT_EQ(Deliver(), sent);
    EXPECT_NE(CountResources(), before);

    // It dies holding its queue's lock, perhaps while the sender is waiting for that.
    SharedWords::Queue(1)[kLockWord] = 0;
    {
        // The lock word reads as all ones when free, so the 0 written above makes the sender wait.
        // It is joined at the end of this scope, which is reached only if the death of the lock's
        // holder lets it go on.
        const std::jthread sender([&] { Send(m_dispatcher, Numbered(1)); });
        EXPECT_TRUE(WaitUntil([] { return GetSleeperCount() > 0; }));
        sleeper.Kill();
    }

    EXPECT_THAT(Deliver(), ElementsAre(Numbered(1)));
    EXPECT_EQ(SharedWords::QueueNumber(1), 0u);
    EXPECT_EQ(CountResources(), before);
}

TEST_F(COProcDispatcherTest, EventsWhoseDataEndedWithTheSenderAreDropped)
{
    ASSERT_EQ(g_hastySender.Start().Wait(), 0u);
    EXPECT_THAT(Deliver(), ElementsAre(Numbered(0), Numbered(3)));
}

TEST_F(COProcDispatcherTest, DamagedSizesAndLinksDoNoHarm)
{
    const SharedWords queue = SharedWords::Queue(0);
    // The second size is 4294967285, so adding more than 10 to it wraps around in 32 bits. Each
    // round counts on the emptied queue starting again at its first slot. Only the event whose
    // size was damaged is lost.
    for (const std::uint32_t size : {1'000'000u, ~0u - 10})
    {
        SendNumbered(m_dispatcher, 1, 2);
        queue[kFirstSlotSizeWord] = size;
        EXPECT_THAT(Deliver(), ElementsAre(Numbered(2)));
    }

    // A chain that loops, and one that leads to the array: first for a sender, then for the owner.
    for (const std::uint32_t link : {SharedWords::QueueNumber(0), SharedWords(0)[0]})
    {
        queue[kNextWord] = link;
        // More than the 20 slots of the first block, so the sender has to deal with the bad link.
        // The block that it puts there instead is then given the same bad link for the delivery to
        // meet.
        const std::vector<Event> sent = SendNumbered(m_dispatcher, 0, 25);
        SharedWords{queue[kNextWord]}[kNextWord] = link;
        EXPECT_EQ(Deliver(), sent);
    }

    queue[kCapacityWord] = SharedWords::Array()[kCapacityWord] = ~0u;
    const std::vector<Event> sent = SendNumbered(m_dispatcher, 0, 200);
    EXPECT_EQ(Deliver(), sent);
}

TEST_F(COProcDispatcherTest, TheTwentyFirstReceivesNothing)
{
    std::list<COProcDispatcher> others;
    // The fixture's dispatcher is the first, so these make 21. The last one gets no queue but can
    // still send: the other 20 each deliver its event to the one recorder.
    for (int count = 2; count <= 21; ++count)
        others.emplace_back(kChannel);
    Send(others.back(), Numbered(1));

    others.back().OnIdle(0);
    EXPECT_THAT(m_recorder.events, IsEmpty());
    EXPECT_THAT(Deliver(), SizeIs(20));
}

TEST_F(COProcDispatcherTest, AReferenceKeepsDataBeyondItsDelivery)
{
    const auto before = CountResources();
    void* data = nullptr;
    // The reference is taken inside the callback, while the data is still held for the delivery.
    m_recorder.onEvent = [&](const COEvent& event)
    { COProcDispatcher::staticAddRefSharedMemory(data = event.data); };
    Send(m_dispatcher, {kFirstEvent, "kept"});
    Deliver();

    EXPECT_EQ(std::string_view(static_cast<char*>(data), 4), "kept");
    EXPECT_EQ(COProcDispatcher::staticGetHeader(data)->size, 24u);
    EXPECT_TRUE(COProcDispatcher::staticLockSharedMemory(data, 0));
    // Fails while the first lock is held, although the same thread asks again.
    EXPECT_FALSE(COProcDispatcher::staticLockSharedMemory(data, 20));
    COProcDispatcher::staticUnlockSharedMemory(data);

    EXPECT_EQ(COProcDispatcher::staticUnrefSharedMemory(data), -1);
    Deliver();
    EXPECT_EQ(CountResources(), before);
}

TEST_F(COProcDispatcherTest, AReceiverMayDestroyTheDispatcher)
{
    auto dispatcher = std::make_unique<COProcDispatcher>("Fleeting");
    EventRecorder recorder("Fleeting");
    // The first event destroys its dispatcher in the middle of the delivery, so the second must
    // not arrive.
    recorder.onEvent = [&](const COEvent&) { dispatcher.reset(); };
    SendNumbered(*dispatcher, 1, 2);
    Deliver();
    EXPECT_THAT(recorder.events, ElementsAre(Numbered(1)));
}

// The bytes that the C runtime's heap has handed out.
std::size_t HeapBytes()
{
    std::size_t bytes = 0;
    // The zeroed entry makes the walk start at the first block of the heap.
    for (_HEAPINFO entry{}; _heapwalk(&entry) == _HEAPOK;)
        bytes += entry._useflag == _USEDENTRY ? entry._size : 0;
    return bytes;
}

TEST_F(COProcDispatcherTest, MemoryAndHandlesStayLevelOverAHundredThousandEvents)
{
    // Each round makes the chain grow and shrink once. Data costs many calls, so few events have any.
    constexpr int kRounds = 500;
    constexpr int kEventsPerRound = 200;
    constexpr int kFirstBlockSlots = 20;
    constexpr int kBatch = 5;
    // The first delivery comes at event 25, when the chain has passed its first 20 slots, and
    // takes 25 events. After that 35 deliveries take 5 each, which makes 200.
    const auto round = [&]
    {
        SendNumbered(m_dispatcher, 1, 2);
        std::size_t delivered = 0;
        for (int sent = 3; sent <= kEventsPerRound; ++sent)
        {
            Send(m_dispatcher, Numbered(0));
            if (sent > kFirstBlockSlots && sent % kBatch == 0)
                delivered += Deliver().size();
        }
        return delivered;
    };
    // One round goes uncounted, so that what is set up on first use does not look like growth.
    round();
    const auto resources = CountResources();
    const std::size_t heapBytes = HeapBytes();

    for (int count = 0; count < kRounds; ++count)
        ASSERT_EQ(round(), std::size_t{kEventsPerRound});

    EXPECT_EQ(CountResources(), resources);
    // Over 500 rounds, even 9 bytes lost in each would come to 4500 and exceed the slack.
    EXPECT_LT(HeapBytes(), heapBytes + 4096);
}

} // namespace
