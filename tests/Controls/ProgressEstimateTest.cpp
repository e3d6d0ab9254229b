/*
 * Checks rounded percentages, delays over a wrapping tick count, and the estimator that turns
 * finished counts into a display position. The estimator reports through two virtual hooks, and
 * the derived struct here records both in one list, so a test sees the order of the reports as
 * well as their values. Time is real, so the tests measure what passed and derive bounds from it
 * instead of expecting exact milliseconds.
 */
#include "Controls/progress/ProgressBarClient.h"
#include "Controls/progress/ProgressMath.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <mmsystem.h>

#include <climits>
#include <string>
#include <vector>

namespace
{

using testing::ElementsAre;

struct Estimator : ProgressBarClientImplementation
{
    void SetDisplayCounts(int counts) override { shown.push_back("at " + std::to_string(counts)); }
    void SetMaxDisplayCounts(int counts) override { shown.push_back("of " + std::to_string(counts)); }

    std::vector<std::string> shown;
};

// Lets time pass, and yields how much did.
DWORD Work(DWORD atLeast)
{
    // Unsigned subtraction gives the right span even when the tick count wraps during the wait.
    const DWORD start = timeGetTime();
    WaitUntil([&] { return timeGetTime() - start >= atLeast; });
    return timeGetTime() - start;
}

TEST(ProgressMath, PercentagesRoundAndDoNotOverflow)
{
    // 1 of 200 is exactly 0.5 % and rounds up, while 1 of 201 is just below and gives 0. A zero
    // maximum or a negative position gives 0. Results above 100 are kept, and only the range of
    // int limits them.
    const int cases[][3] = {{1, 200, 1},
                            {1, 201, 0},
                            {5, 0, 0},
                            {-5, 10, 0},
                            {INT_MAX / 2, INT_MAX, 50},
                            {INT_MAX, INT_MAX, 100},
                            {30, 10, 300},
                            {INT_MAX, 1, INT_MAX}};
    for (const auto& [position, maximum, percent] : cases)
        EXPECT_EQ(RoundedPercent(position, maximum), percent) << position << " of " << maximum;
}

TEST(ProgressMath, DelaysSurviveTheWrapOfTheTickCount)
{
    const TickDelay delay{0xFFFFFF00, 0x200};
    EXPECT_FALSE(delay.IsOverAt(0xFFFFFF01));
    // From 0xFFFFFF00 to 0xFF is 0x1FF ticks, one short of the delay; 0x100 completes the 0x200.
    EXPECT_FALSE(delay.IsOverAt(0xFF));
    EXPECT_TRUE(delay.IsOverAt(0x100));
    EXPECT_TRUE((TickDelay{0xFFFFFF00, 0xFF}.IsOverAt(5)));
}

TEST(ProgressEstimator, ReportsAtMostOnceASecondAndEndsAtOneHundred)
{
    Estimator estimator;
    estimator.RefreshAddedCounts();
    estimator.AddCounts("copy", 100);
    estimator.RefreshAddedCounts();
    // The first piece reports at once; the second may only when more than a second has passed.
    DWORD started[2], stopped[2];
    for (int piece = 0; piece < 2; ++piece)
    {
        estimator.Start("copy");
        started[piece] = timeGetTime();
        estimator.Stop("copy", piece == 0 ? 25 : 5);
        stopped[piece] = timeGetTime();
    }
    ASSERT_GE(estimator.shown.size(), 3u);
    EXPECT_THAT(std::vector(estimator.shown.begin(), estimator.shown.begin() + 3),
                ElementsAre("of 10000", "of 10000", "at 2500"));
    // A second report must lie between the first Start and the second Stop, so that widest span
    // has to exceed 1000 ms. Without one, the narrowest span, from the first Stop to the second
    // Start, may not exceed it.
    if (estimator.shown.size() > 3)
    {
        EXPECT_EQ(estimator.shown.size(), 5u);
        EXPECT_GT(stopped[1] - started[0], 1000u);
    }
    else
    {
        EXPECT_LE(started[1] - stopped[0], 1000u);
    }

    estimator.shown.clear();
    estimator.Start("copy");
    Work(1001);
    estimator.Stop("copy", 70);
    EXPECT_THAT(estimator.shown, ElementsAre("of 100", "at 100"));

    // The 100 counts already added would overflow the sum, so the total has to stop at INT_MAX.
    estimator.AddCounts("copy", INT_MAX);
    EXPECT_EQ(estimator.TotalDisplayCounts(), INT_MAX);
}

TEST(ProgressEstimator, LearnsFromTheSecondPieceOnWithoutTheTimeOfInnerSteps)
{
    Estimator estimator;
    estimator.SetTime("outer", 0, true);
    estimator.AddCounts("outer", 80); // A piece of 2 units and t ms makes this t counts.
    estimator.Start("outer");
    Work(20);
    estimator.Stop("outer", 1);
    EXPECT_EQ(estimator.TotalDisplayCounts(), 0);

    const DWORD start = timeGetTime();
    estimator.Start("outer");
    DWORD outer = Work(30);
    estimator.Start("inner");
    estimator.Stop("outer", 50);
    const DWORD inner = Work(200);
    estimator.Stop("inner", 0);
    outer += Work(30);
    estimator.Stop("outer", 2);
    const DWORD whole = timeGetTime() - start;

    const int total = estimator.TotalDisplayCounts();
    EXPECT_GE(total, int(outer));
    EXPECT_LE(total, int(whole - inner));
    // The units done are 1 + 2 of 80. The 50 passed to Stop while the inner step was still running
    // must not count.
    EXPECT_NEAR(estimator.DoneDisplayCounts(), total * 3 / 80.0, 1);
}

} // namespace
