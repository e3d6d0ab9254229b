/*
 * Tests progress dialogs, whose handles and windows are separate. A CKWProgressBar handle keeps
 * its state in a record of the list g_progressDisplays, reached through Lock, and the dialog reads
 * its record on a timer. Windows are opened and removed by the main thread, also for handles that
 * a worker made. Refreshed sends the timer message itself, so a test need not wait for it, and the
 * fixture's destructor checks that no record is left.
 */
#include "Controls/dialog/SampleDialog.h"
#include "Controls/progress/KWProgressBar.h"
#include "Controls/progress/ProgressDialog.h"
#include "Controls/progress/ProgressDisplays.h"
#include "resources/ProgressDialogIds.h"
#include "support/Screenshot.h"

#include <mmsystem.h>

#include <climits>
#include <thread>

namespace
{

struct Handle : CKWProgressBar
{
    explicit Handle(int maximum, bool cancelable = false, const char* title = "TITLE")
        : CKWProgressBar(title, "TEXT", cancelable, maximum, nullptr, nullptr, true)
    {
    }
};

class ReportWindow : public CWnd
{
public:
    std::vector<std::string> reports;

protected:
    LRESULT WindowProc(UINT id, WPARAM wParam, LPARAM lParam) override
    {
        // The text belongs to the sender, so it is copied before the message returns.
        if (id == WM_USER + 1 && wParam == 1)
            reports.push_back(reinterpret_cast<const char*>(lParam));
        return CWnd::WindowProc(id, wParam, lParam);
    }
};

class ProgressDisplay : public DialogTest
{
protected:
    explicit ProgressDisplay(const std::string& done = "%d%% done")
        : DialogTest(
              "TITLE = Opening the folder\nTEXT = Reading the pictures of Summer holidays\n"
              "PB_XMINUTES = minutes\nPB_MINUTE = a minute\nPB_XSECONDS = seconds\nPB_SECOND = a second\n"
              "PB_DONE = " +
              done)
    {
    }
    ~ProgressDisplay() override { EXPECT_EQ(Displays(), 0u); }

    static std::size_t Displays() { return g_progressDisplays.Lock().Records().size(); }
    static HWND Find(const char* title = "Opening the folder") { return FindWindowA("#32770", title); }

    // The dialog after it has read its record.
    static DialogOperator Refreshed(HWND dialog = Find())
    {
        EXPECT_NE(dialog, nullptr);
        SendMessageA(dialog, WM_TIMER, 47111, 0);
        return DialogOperator(dialog);
    }

    static int BarOf(const DialogOperator& user)
    {
        return SendMessageA(user.Control(IDC_PROGRESS_BAR), PBM_GETPOS, 0, 0);
    }
};

TEST_F(ProgressDisplay, NamesTheRemainingTime)
{
    struct Case
    {
        int position, maximum;
        DWORD elapsed;
        const char* text;
    };
    // The remaining time is the elapsed time multiplied by what is left and divided by what is
    // done: 6 of 100 in 600 ms leaves 600 * 94 / 6 = 9400 ms, so 9 seconds. At 5.9 percent the
    // text is still the percentage, cut to 5. Times round at the half: 1499 ms is a second, 1500
    // ms is 2 seconds. A position past the maximum gives no text. The last row exceeds 32 bits on
    // the way, with 27,000,000,000 ms or 450000 minutes.
    const Case cases[] = {
        {0, 100, 9000, "0% done"},
        {59, 1000, 9000, "5% done"},
        {6, 100, 600, "9 seconds"},
        {50, 100, 1499, "a second"},
        {50, 100, 1500, "2 seconds"},
        {50, 100, 59999, "60 seconds"},
        {50, 100, 60000, "a minute"},
        {50, 100, 89999, "a minute"},
        {50, 100, 90000, "2 minutes"},
        {100, 100, 5000, "a second"},
        {101, 100, 5000, ""},
        {INT_MAX / 2 + 1, INT_MAX, 40000, "40 seconds"},
        {10, 100, 3'000'000'000, "450000 minutes"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(RemainingTimeText(each.position, each.maximum, each.elapsed), each.text);
}

struct ProgressWithBadFormat : ProgressDisplay
{
    // As a printf format this would treat a number as a pointer, so the text has to appear without
    // being formatted.
    ProgressWithBadFormat() : ProgressDisplay("%s %n done") {}
};

TEST_F(ProgressWithBadFormat, ShowsTheFormatAsItIs)
{
    EXPECT_EQ(RemainingTimeText(3, 100, 0), "%s %n done");
}

TEST_F(ProgressDisplay, OnlyStepsAreClampedAndACopyHasNoDisplay)
{
    Handle progress(10);
    progress.SetStep(4);
    // The third step would reach 12 and stops at the maximum of 10. Stop and AddCounts have no
    // such limit: 10 + 5 gives 15, above the new maximum of 10 + 2. AddPos stops at INT_MAX
    // instead of overflowing.
    for (const int expected : {4, 8, 10})
    {
        progress.StepIt();
        EXPECT_EQ(progress.GetPos(), expected);
    }
    progress.Stop("step", 5);
    progress.AddCounts("step", 2);
    EXPECT_EQ(progress.GetPos(), 15);
    EXPECT_EQ(progress.GetMaxPos(), 12);
    progress.AddPos(INT_MAX);
    EXPECT_EQ(progress.GetPos(), INT_MAX);
    EXPECT_EQ(Find(), nullptr);

    progress.CreateProgressBar(0, false, 0);
    // The temporary copy cannot open a display, and its destruction must leave the display of the
    // original alone.
    EXPECT_FALSE(CKWProgressBar(progress).CreateProgressBar(0, false, 0));
    EXPECT_TRUE(IsWindowVisible(Find()));

    progress.DestroyProgressBar(true);
    progress.SetPos(3);
    EXPECT_EQ(progress.GetPos(), 0);
    EXPECT_EQ(Find(), nullptr);
}

TEST_F(ProgressDisplay, AppearsAfterItsDelayAndReportsToTheMainWindow)
{
    ReportWindow main;
    main.CreateEx(0, nullptr, "", WS_POPUP, CRect(), nullptr, 0);
    application.m_pMainWnd = &main;
    {
        Handle progress(200);
        const DWORD start = timeGetTime();
        progress.CreateProgressBar(400, false, 0);
        ASSERT_TRUE(WaitUntil([&] { return progress.SetPos(7), Find(); }));
        EXPECT_GE(timeGetTime() - start, 400u);

        // Only the handle pumps here.
        while (main.reports.empty())
            progress.SetPos(7);
        // 7 of 200 is 3.5 percent: the report rounds it to 4, while the dialog's text cuts it to
        // 3.
        EXPECT_EQ(main.reports[0], "percent=4 text=\" (4%)\"");
        EXPECT_EQ(DialogOperator(Find()).Text(IDC_PROGRESS_REMAINING_TIME), "3% done");
    }
    PumpMessages();
    EXPECT_EQ(main.reports.back(), "");
}

TEST_F(ProgressDisplay, ShowsOnlyTheControlsThatItNeeds)
{
    struct Case
    {
        int maximum;
        bool cancelable, textOnly, bar;
    };
    std::vector<int> heights;
    for (const Case& each : {Case{10, false, false, true}, Case{10, true, false, true},
                             Case{10, false, true, false}, Case{0, false, false, false}})
    {
        Handle progress(each.maximum, each.cancelable);
        progress.CreateProgressBar(0, each.textOnly, 0);
        const DialogOperator user = Refreshed();
        EXPECT_EQ(user.Text(IDC_PROGRESS_TEXT), "Reading the pictures of Summer holidays");
        EXPECT_EQ(user.Shows(IDC_PROGRESS_BAR), each.bar);
        EXPECT_EQ(user.Shows(IDC_PROGRESS_REMAINING_TIME), each.maximum > 0);
        EXPECT_EQ(user.Shows(IDCANCEL), each.cancelable);
        heights.push_back(user.Rect().Height());

        user.Click(IDCANCEL);
        EXPECT_EQ(progress.HasBeenCancelled(), each.cancelable);
    }
    EXPECT_EQ(heights[1], heights[0] + 33);
    EXPECT_LT(heights[3], heights[2]);
}

TEST_F(ProgressDisplay, ADialogThatIsNotCentredKeepsToTheMainWindowsCorner)
{
    // Puts a record into the list, so that the dialog below, built without a handle, does not meet
    // an empty one.
    const Handle keepsTheListFilled(0);
    ProgressDialog dialog("TITLE", "NO_CENTER", true, 10, nullptr, nullptr, false);
    ASSERT_TRUE(dialog.Create(0, false, 25));
    EXPECT_EQ(dialog.GetPercent(), 100);
    EXPECT_EQ(dialog.GetWindowRect().right, mainWindow.GetWindowRect().right - 30);
    EXPECT_EQ(dialog.GetWindowRect().bottom, mainWindow.GetWindowRect().bottom - 30);
    EXPECT_EQ(dialog.GetDlgItem(IDC_PROGRESS_TEXT)->GetWindowTextA(), "");
}

TEST_F(ProgressDisplay, AReleaseOverCancelCancelsUntilThatIsTakenBack)
{
    Handle progress(100, true);
    progress.CreateProgressBar(0, false, 0);
    progress.SetPos(40);
    // Moves the start back by 80 seconds. With 40 of 100 done, 80 * 60 / 40 = 120 seconds remain,
    // which reads as minutes.
    g_progressDisplays.Lock().Records()[0]->startTime -= 80'000;
    const DialogOperator user = Refreshed();
    EXPECT_THAT(user.Text(IDC_PROGRESS_REMAINING_TIME).GetString(), testing::EndsWith(" minutes"));
    KeepScreenshot(user.Window(), "progress-dialog", 12);

    user.MouseDown(user.InClient(3, 3));
    user.MoveMouse(user.Rect(IDCANCEL).CenterPoint());
    // The button was pressed elsewhere and is released over Cancel. The release enters the
    // system's input queue, so it has an effect only once messages are handled, here during
    // StepIt.
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    progress.StepIt();
    EXPECT_TRUE(progress.HasBeenCancelled());
    EXPECT_FALSE(IsWindowEnabled(user.Control(IDCANCEL)));
    EXPECT_TRUE(user.IsOpen());

    progress.ResetAfterCancel(true);
    EXPECT_FALSE(progress.HasBeenCancelled());
    // 59 is what was left of 100 after the 40 set and the one step.
    EXPECT_EQ(progress.GetMaxPos(), 59);
    EXPECT_TRUE(IsWindowEnabled(Refreshed().Control(IDCANCEL)));
}

TEST_F(ProgressDisplay, EachDialogShowsItsOwnRecord)
{
    ReportWindow main;
    main.CreateEx(0, nullptr, "", WS_POPUP, CRect(), nullptr, 0);
    application.m_pMainWnd = &main;
    Handle first(10, false, "First");
    Handle second(INT_MAX, false, "Second");
    first.CreateProgressBar(0, false, 0);
    second.CreateProgressBar(0, false, 0);
    first.SetPos(2);
    // Divides first to stay within int. The position is just under 90 percent, which the bar
    // rounds to 90; multiplying it by 100 would overflow 32 bits.
    second.SetPos(INT_MAX / 10 * 9);

    EXPECT_EQ(BarOf(Refreshed(Find("First"))), 20);
    EXPECT_THAT(main.reports, testing::Contains(testing::StartsWith("percent=20 ")));
    EXPECT_EQ(BarOf(Refreshed(Find("Second"))), 90);

    second.Hide();
    EXPECT_FALSE(IsWindowVisible(Find("Second")));
    SendMessageA(Find("First"), ProgressDialog::kDismissMessage, 1, 0);
    first.StepIt();
    EXPECT_EQ(Find("First"), nullptr);
}

TEST_F(ProgressDisplay, AWorkersDisplayIsOpenedAndRemovedByTheMainThread)
{
    std::optional<Handle> progress;
    const auto inWorker = [](auto work) { std::thread(work).join(); };
    inWorker([&] { progress.emplace(10).CreateProgressBar(0, false, 0); });
    EXPECT_EQ(Find(), nullptr);
    CKWProgressBar::CheckProgressBars();
    EXPECT_NE(Find(), nullptr);

    // The second handle has the address of the first.
    inWorker([&] { progress->SetPos(5), progress.emplace(20); });
    // A record looked up by the handle's address would still hold the 5 of the first one.
    EXPECT_EQ(progress->GetPos(), 0);
    EXPECT_EQ(progress->GetMaxPos(), 20);
    inWorker([&] { progress.reset(); });

    // A window can be destroyed only by the thread that created it, so the records of the worker's
    // handles wait for the main thread. Each CheckProgressBars removes one: 2, 1, then none.
    for (const std::size_t left : {2, 1})
    {
        EXPECT_EQ(Displays(), left);
        CKWProgressBar::CheckProgressBars();
    }
    EXPECT_EQ(Find(), nullptr);
}

TEST_F(ProgressDisplay, LeavesNothingBehindWithoutAMainWindow)
{
    Handle early(10, false, "Early");
    early.CreateProgressBar(0, false, 0);
    application.m_pMainWnd = nullptr;
    // Without a main window no new dialog opens, but the one that is open already must still go.
    Handle late(10);
    late.CreateProgressBar(0, false, 0);
    EXPECT_EQ(Find(), nullptr);

    early.DestroyProgressBar(true);
    EXPECT_EQ(Find("Early"), nullptr);
}

} // namespace
