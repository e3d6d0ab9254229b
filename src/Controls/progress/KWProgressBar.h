#pragma once

#include "Controls/progress/ProgressBarClient.h"
#include "foundation/Export.h"
#include "framework/String.h"

#include <windows.h>

#include <functional>

class CWnd;
struct ProgressDisplayRecord;

// Something that the application's idle processing can call.
class KW_API DoIdleNotification
{
public:
    virtual void OnIdle(long count) = 0;

protected:
    ~DoIdleNotification() = default;
};

// The handle through which a long operation reports its progress:
//
//     CKWProgressBar progress("TITLE_KEY", "TEXT_KEY", true, count, nullptr, nullptr, true);
//     progress.CreateProgressBar(2500, false, 0);
//     for (int i = 0; i < count && !progress.HasBeenCancelled(); ++i, progress.StepIt())
//         Work(i);
//
// Any thread may have one. In the thread of the application's main window each change opens the
// dialog once it is due, and from then on pumps the waiting messages; another thread's dialog is
// opened by CheckProgressBars. A copy, like a handle after DestroyProgressBar, has no display: its
// operations do nothing and yield 0.
class KW_API CKWProgressBar : public ProgressBarClientImplementation, public DoIdleNotification
{
public:
    // Title and text are localization keys or texts. Without a maximum above 0 there is no bar.
    CKWProgressBar(CString title, CString text, bool cancelable, int maximum, CWnd*, const CWnd*,
                   bool dialogFlag);
    CKWProgressBar(const CKWProgressBar&);
    CKWProgressBar& operator=(const CKWProgressBar&);
    ~CKWProgressBar() override;

    // Lets the dialog appear after the delay in milliseconds.
    bool CreateProgressBar(UINT delay, bool textOnly, int);

    // Ends the display. Called outside the main window's thread, it leaves that to CheckProgressBars.
    void DestroyProgressBar(bool);

    // The dialog refreshes itself, so this has nothing to do.
    void UpdateProgressBar(bool);

    void SetTitle(CString title);
    void SetText(CString text, bool);
    // Makes the dialog set its text again.
    void SetShortenText(bool);

    // Only StepIt keeps the position within the maximum.
    void SetMaxPos(int maximum);
    int GetMaxPos() const;
    void SetPos(int position);
    void AddPos(int distance);
    int GetPos() const;
    void SetStep(int step);
    void StepIt();

    // The time on which the estimate is based.
    void PauseTime();
    void ContinueTime();
    void ResetTime();

    bool HasBeenCancelled();

    // Takes a cancellation back and lets the time run again. With restart, the part that is done leaves
    // the range and the estimate begins anew.
    void ResetAfterCancel(bool restart);

    // A hidden display's time is paused.
    void Hide();
    void Show();

    // Whether changes pump messages. At first they do for a handle made in the main window's thread.
    void DispatchModalMessages(bool dispatch);

    // Displays are freed by their handles, so this has nothing to do.
    static void FreeAll();

    // For the main window's thread to call when idle. It attends to the first display that needs it:
    // opens its dialog when that is due, or removes it when another thread has ended it.
    static void CheckProgressBars();

    void OnIdle(long count) override;

    // The handle counts plain units: it ignores the steps' names and times.
    void SetTime(const char* step, double time, bool learn) override;
    void AddCounts(const char* step, int units) override;
    void RefreshAddedCounts() override;
    void Start(const char* step) override;
    void Stop(const char* step, int unitsDone) override;
    void SetDisplayCounts(int counts) override;
    void SetMaxDisplayCounts(int counts) override;

private:
    // Applies the change to the handle's record under the lock, then pumps. False without a record.
    bool Change(const std::function<void(ProgressDisplayRecord&)>& change);
    void ProgressBarPeekAndPump();

    bool m_cancelable;
};
