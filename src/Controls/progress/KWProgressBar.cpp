#include "Controls/progress/KWProgressBar.h"

#include "Controls/progress/ProgressDialog.h"
#include "Controls/progress/ProgressDisplays.h"
#include "Controls/progress/ProgressMath.h"
#include "foundation/TraceLog.h"
#include "framework/Application.h"
#include "framework/ScopeGuard.h"

#include <mmsystem.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace
{

using Record = ProgressDisplayRecord;

// Only the main window's thread pumps.
bool g_pumping = false;

bool IsOfThisThread(HWND window)
{
    return window && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
}

bool InMainThread()
{
    return IsOfThisThread(GetApplicationWindow());
}

template <class T>
T Read(const Record& record, T Record::*field)
{
    const auto displays = g_progressDisplays.Lock();
    return record.*field;
}

// Null in any thread but the main window's, which alone may touch it.
std::shared_ptr<ProgressDialog> DialogOf(const CKWProgressBar* handle)
{
    const auto record = InMainThread() ? g_progressDisplays.Lock().OfHandle(handle) : nullptr;
    return record ? Read(*record, &Record::dialog) : nullptr;
}

void OpenDialogWhenDue(Record& record)
{
    const auto displays = g_progressDisplays.Lock();
    if (record.dialog || record.IsOrphan() || !record.IsDue())
        return;
    const auto dialog =
        std::make_shared<ProgressDialog>("", "", false, 0, nullptr, nullptr, record.dialogFlag);
    dialog->Create(0, false, 0);
    record.dialog = dialog;
    dialog->SyncFromRecords();
    dialog->ShowWindow(SW_SHOW);
}

void KeepFocusIn(ProgressDialog& dialog)
{
    const HWND focus = GetFocus();
    if (dialog.IsWindowVisible() && focus != dialog.m_hWnd && (!focus || GetParent(focus) != dialog.m_hWnd))
        dialog.SetFocus();
}

void PumpWaitingMessages(const Record& record, ProgressDialog& dialog)
{
    MSG message;
    while (AfxGetApp() && PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE) &&
           !Read(record, &Record::cancelled))
    {
        if (!AfxGetApp()->PumpMessage())
        {
            PostQuitMessage(0);
            break;
        }
        // The press may have gone astray while the thread was busy, so the release alone counts.
        if (message.message == WM_LBUTTONUP && dialog.IsOnCancelButton(message.pt))
            dialog.CancelDialog();
    }
}

// It works on the record, since the handle may end meanwhile: in its own thread, or by a pumped message.
void PeekAndPump(const ProgressDisplays::Record& record)
{
    if (!record || !InMainThread() || std::exchange(g_pumping, true))
        return;
    const ScopeGuard endPumping([] { g_pumping = false; });

    OpenDialogWhenDue(*record);
    const auto dialog = Read(*record, &Record::dialog);
    if (!dialog || !Read(*record, &Record::pumpMessages))
        return;
    KeepFocusIn(*dialog);
    PumpWaitingMessages(*record, *dialog);
}

void RemoveDisplay(const ProgressDisplays::Record& record)
{
    std::shared_ptr<ProgressDialog> dialog; // Ends after the lock has been released.
    const auto displays = g_progressDisplays.Lock();
    dialog = std::move(record->dialog);
    record->handle = nullptr;
    std::erase(displays.Records(), record);
}

// Takes the handle's name off a record that the calling thread cannot end. True when it has done so.
bool LeaveAsOrphan(Record& record)
{
    const auto displays = g_progressDisplays.Lock();
    const HWND window = GetApplicationWindow() ? GetApplicationWindow() : HandleOf(record.dialog.get());
    if (!window || IsOfThisThread(window))
        return false;
    record.handle = nullptr;
    return true;
}

} // namespace

CKWProgressBar::CKWProgressBar(CString title, CString text, bool cancelable, int maximum, CWnd*, const CWnd*,
                               bool dialogFlag)
    : m_cancelable(cancelable)
{
    auto record = std::make_shared<Record>();
    record->handle = this;
    record->title = std::move(title);
    record->text = std::move(text);
    record->maximum = maximum;
    record->cancelable = cancelable;
    record->dialogFlag = dialogFlag;
    record->pumpMessages = InMainThread();
    record->ResetTime();
    g_progressDisplays.Lock().Records().push_back(std::move(record));
}

CKWProgressBar::CKWProgressBar(const CKWProgressBar&) = default;
CKWProgressBar& CKWProgressBar::operator=(const CKWProgressBar&) = default;

CKWProgressBar::~CKWProgressBar()
{
    DestroyProgressBar(false);
}

bool CKWProgressBar::CreateProgressBar(UINT delay, bool textOnly, int)
{
    return Change(
        [&](Record& record)
        {
            record.showDelay = TickDelay{timeGetTime(), delay};
            record.cancelable = m_cancelable;
            record.textOnly = textOnly;
        });
}

void CKWProgressBar::DestroyProgressBar(bool)
{
    Trace("Destroy Progbar starts");
    const auto record = g_progressDisplays.Lock().OfHandle(this);
    if (!record || LeaveAsOrphan(*record))
        return;

    // The pump lets the windows behind the dialog repaint.
    if (const auto dialog = Read(*record, &Record::dialog))
    {
        dialog->EndDialog(IDOK);
        PeekAndPump(record);
    }
    RemoveDisplay(record);
    Trace("Destroy Progbar done");
}

void CKWProgressBar::UpdateProgressBar(bool) {}

void CKWProgressBar::SetTitle(CString title)
{
    Change(
        [&](Record& record)
        {
            record.title = title;
            record.changes |= Record::kTitle;
        });
}

void CKWProgressBar::SetText(CString text, bool)
{
    Change(
        [&](Record& record)
        {
            record.text = text;
            record.changes |= Record::kText;
        });
}

void CKWProgressBar::SetShortenText(bool)
{
    Change([](Record& record) { record.changes |= Record::kText; });
}

void CKWProgressBar::SetMaxPos(int maximum)
{
    Change([&](Record& record) { record.SetMaximum(maximum); });
}

int CKWProgressBar::GetMaxPos() const
{
    const auto record = g_progressDisplays.Lock().OfHandle(this);
    return record ? Read(*record, &Record::maximum) : 0;
}

void CKWProgressBar::SetPos(int position)
{
    Change([&](Record& record) { record.SetPosition(position); });
}

void CKWProgressBar::AddPos(int distance)
{
    SetPos(SaturatedSum(GetPos(), distance));
}

int CKWProgressBar::GetPos() const
{
    const auto record = g_progressDisplays.Lock().OfHandle(this);
    return record ? Read(*record, &Record::position) : 0;
}

void CKWProgressBar::SetStep(int step)
{
    Change(
        [&](Record& record)
        {
            record.step = step;
            record.changes |= Record::kPosition;
        });
}

void CKWProgressBar::StepIt()
{
    Change([](Record& record)
           { record.SetPosition(std::min(SaturatedSum(record.position, record.step), record.maximum)); });
}

void CKWProgressBar::PauseTime()
{
    Change(&Record::PauseTime);
}

void CKWProgressBar::ContinueTime()
{
    Change(&Record::ContinueTime);
}

void CKWProgressBar::ResetTime()
{
    Change(&Record::ResetTime);
}

bool CKWProgressBar::HasBeenCancelled()
{
    bool cancelled = false;
    Change([&](Record& record) { cancelled = record.cancelled; });
    return cancelled;
}

void CKWProgressBar::ResetAfterCancel(bool restart)
{
    Change(
        [&](Record& record)
        {
            record.cancelled = false;
            record.firstShowPending = true; // Brings the Cancel button back.
            record.ContinueTime();
            if (!restart)
                return;
            if (record.maximum > 0)
                record.SetMaximum(record.maximum - std::clamp(record.position, 0, record.maximum));
            record.SetPosition(0);
            record.ResetTime();
        });
}

void CKWProgressBar::Hide()
{
    PauseTime();
    if (const auto dialog = DialogOf(this))
        dialog->ShowWindow(SW_HIDE);
}

void CKWProgressBar::Show()
{
    ContinueTime();
    if (const auto dialog = DialogOf(this))
        dialog->ShowWindow(SW_SHOW);
}

void CKWProgressBar::DispatchModalMessages(bool dispatch)
{
    const auto displays = g_progressDisplays.Lock();
    if (const auto record = displays.OfHandle(this))
        record->pumpMessages = dispatch;
}

void CKWProgressBar::FreeAll() {}

void CKWProgressBar::CheckProgressBars()
{
    ProgressDisplays::Record record;
    bool orphan = false;
    {
        const auto displays = g_progressDisplays.Lock();
        const auto found =
            std::ranges::find_if(displays.Records(), [](const auto& each)
                                 { return each->IsOrphan() || (!each->dialog && each->IsDue()); });
        if (found == displays.Records().end())
            return;
        record = *found;
        orphan = record->IsOrphan();
    }

    if (!orphan)
        PeekAndPump(record);
    else if (!LeaveAsOrphan(*record))
        RemoveDisplay(record);
}

void CKWProgressBar::OnIdle(long) {}

void CKWProgressBar::SetTime(const char*, double, bool) {}

void CKWProgressBar::AddCounts(const char*, int units)
{
    SetMaxPos(SaturatedSum(GetMaxPos(), units));
}

void CKWProgressBar::RefreshAddedCounts()
{
    if (const auto dialog = DialogOf(this))
    {
        dialog->RefreshAddedCounts();
        ProgressBarPeekAndPump();
    }
}

void CKWProgressBar::Start(const char*) {}

void CKWProgressBar::Stop(const char*, int unitsDone)
{
    AddPos(unitsDone);
}

void CKWProgressBar::SetDisplayCounts(int counts)
{
    SetPos(counts);
}

void CKWProgressBar::SetMaxDisplayCounts(int counts)
{
    SetMaxPos(counts);
}

bool CKWProgressBar::Change(const std::function<void(Record&)>& change)
{
    {
        const auto displays = g_progressDisplays.Lock();
        const auto record = displays.OfHandle(this);
        if (!record)
            return false;
        change(*record);
    }
    ProgressBarPeekAndPump();
    return true;
}

void CKWProgressBar::ProgressBarPeekAndPump()
{
    const auto record = g_progressDisplays.Lock().OfHandle(this);
    PeekAndPump(record);
}
