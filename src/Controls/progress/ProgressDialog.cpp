#include "Controls/progress/ProgressDialog.h"

#include "Controls/dialog/InputMessages.h"
#include "Controls/progress/ProgressDisplays.h"
#include "Controls/progress/ProgressMath.h"
#include "engine/Parameter.h"
#include "foundation/Localizer.h"
#include "framework/Application.h"
#include "framework/ScopeGuard.h"
#include "resources/ProgressDialogIds.h"

#include <mmsystem.h>

#include <algorithm>
#include <utility>

namespace
{

constexpr UINT kRefreshTimer = 47111;
constexpr UINT kRefreshPeriod = 1000;

// The layout, in pixels.
constexpr int kTopMargin = 5;
constexpr int kLineGap = 7;
constexpr int kBarGap = 3;
constexpr int kFrameHeight = 33;
constexpr int kFrameHeightWithButton = 66;
constexpr int kCornerDistance = 30;

// Whether a display has been shown since the list of displays was last found empty.
bool g_shown = false;

// Reports are posted, so their text has to outlive the dialog.
char g_report[1024];

bool NoDisplayIsLeft()
{
    return g_progressDisplays.Lock().Records().empty();
}

void ShowIf(CWnd& control, bool show)
{
    control.ShowWindow(show ? SW_SHOWNA : SW_HIDE);
}

void Report(HWND mainWindow, const char* text)
{
    if (mainWindow)
        PostMessageA(mainWindow, ProgressDialog::kReportMessage, 1, reinterpret_cast<LPARAM>(text));
}

} // namespace

ProgressDialog::ProgressDialog(CString title, CString text, bool cancelable, int maximum, CWnd* parent,
                               const CWnd* zOrderWindow, bool flag)
    : CKWDialog(IDD_PROGRESS, parent, "", flag),
      m_mainWindow(GetApplicationWindow()),
      m_title(std::move(title)),
      m_text(text.IsEmpty() && maximum <= 0 ? CString(" ") : std::move(text)),
      m_maximum(maximum),
      m_cancelable(cancelable),
      m_zOrderWindow(zOrderWindow)
{
    // The dialog belongs to its display, so the list of open dialogs must not delete it.
    IgnoreDestroyOnClean();
}

ProgressDialog::~ProgressDialog()
{
    m_position = 0;
    m_maximum = 0;
    PublishProgress();
    Report(m_mainWindow, "");
}

bool ProgressDialog::Create(DWORD, bool, int position)
{
    if (!CKWDialog::Create(IDD_PROGRESS, nullptr))
        return false;
    SetParent(nullptr);
    SetPos(position);
    return true;
}

void ProgressDialog::SetPos(int position)
{
    const int clamped = std::max(0, std::min(position, m_maximum));
    if (std::exchange(m_position, clamped) != clamped)
        PumpMessages();
}

void ProgressDialog::SetMaxPos(int maximum)
{
    m_maximum = std::max(0, maximum);
    m_position = std::min(m_position, m_maximum);
}

int ProgressDialog::GetPercent() const
{
    return RoundedPercent(m_position, m_maximum);
}

void ProgressDialog::SyncFromRecords()
{
    const auto displays = g_progressDisplays.Lock();
    if (displays.Records().empty() && std::exchange(g_shown, false))
    {
        PublishProgress();
        ShowWindow(SW_HIDE);
    }

    const auto record = displays.OfDialog(this);
    if (!record)
        return;
    m_position = record->position;
    m_maximum = record->maximum;
    if (!HasWindow() || !record->IsDue())
        return;

    if (std::exchange(record->firstShowPending, false))
    {
        SetUpCancelButton(record->cancelable);
        record->changes = ProgressDisplayRecord::kEverything;
        g_shown = true;
    }
    TakeOver(*record, std::exchange(record->changes, 0));
}

void ProgressDialog::UpdateRemainingTime(bool redraw)
{
    const auto displays = g_progressDisplays.Lock();
    const auto record = FindRecordOrHide();
    if (record && record->maximum > 0 && !record->pauseStart)
    {
        const DWORD now = timeGetTime();
        const CString text = RemainingTimeText(record->position, record->maximum, now - record->startTime);
        if (IsTooEarlyForEstimate(record->position, record->maximum))
            record->timeTextStamp.reset();

        ShowIf(m_remainingTimeLine, true);
        const bool mayChange = !record->timeTextStamp || now - *record->timeTextStamp >= kRefreshPeriod;
        if (mayChange && text != m_remainingTimeLine.GetWindowTextA())
        {
            record->timeTextStamp = now;
            m_remainingTimeLine.SetWindowTextA(text);
            redraw = true;
        }
    }
    if (redraw)
        UpdateWindow();
}

void ProgressDialog::PublishProgress()
{
    if (!HasWindow())
        return;

    // The text is meant to follow a caption that the main window chooses itself.
    const bool withText = m_maximum > 0 && !NoDisplayIsLeft();
    Parameter report("");
    report.Set("percent", GetPercent());
    report.Set("text", withText ? Formatted(" (%d%%)", GetPercent()) : CString());
    lstrcpynA(g_report, report, sizeof g_report);
    Report(m_mainWindow, g_report);
}

bool ProgressDialog::IsOnCancelButton(CPoint point) const
{
    return m_cancelButton.IsWindowVisible() && m_cancelButton.GetWindowRect().PtInRect(point);
}

BOOL ProgressDialog::PreTranslateMessage(MSG*)
{
    return FALSE;
}

void ProgressDialog::ArrangeControls()
{
    const auto displays = g_progressDisplays.Lock();
    const auto record = FindRecordOrHide();
    if (!record)
        return;

    int y = kTopMargin;
    const auto place = [&](CWnd& control, int height, int gap)
    {
        const CRect old = control.GetRectIn(*this);
        control.MoveWindow(old.left, y, old.Width(), height, false);
        y += height + gap;
    };

    if (record->text.IsEmpty())
        y += kTopMargin;
    else
        place(m_textLine, m_textLine.CalcHeight(nullptr, true, nullptr), kLineGap);
    if (record->HasBar())
        place(m_bar, m_bar.GetWindowRect().Height(), kBarGap);
    if (record->maximum > 0)
        place(m_remainingTimeLine, m_remainingTimeLine.GetWindowRect().Height(), kLineGap);

    const int height = y + (record->cancelable ? kFrameHeightWithButton : kFrameHeight);
    SetWindowPos(m_zOrderWindow, 0, 0, GetWindowRect().Width(), height,
                 SWP_NOMOVE | SWP_NOACTIVATE | (m_zOrderWindow ? 0 : SWP_NOZORDER));
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}

void ProgressDialog::SetDisplayCounts(int counts)
{
    SetPos(counts);
}

void ProgressDialog::SetMaxDisplayCounts(int counts)
{
    if (counts > 0)
        SetMaxPos(counts);
}

void ProgressDialog::PumpMessages()
{
    if (std::exchange(m_pumping, true))
        return;
    const ScopeGuard endPumping([this] { m_pumping = false; });

    MSG message;
    while (AfxGetApp() && PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE) &&
           message.message != WM_DESTROY && message.message != WM_QUIT)
    {
        if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) || IsKeyOrMouseMessage(message.message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

LRESULT ProgressDialog::WindowProc(UINT id, WPARAM wParam, LPARAM lParam)
{
    // A message may make the display let go of the dialog.
    const auto alive = weak_from_this().lock();
    return CKWDialog::WindowProc(id, wParam, lParam);
}

void ProgressDialog::MapMessages(MessageMap& map)
{
    map.OnMessage(kSyncMessage, &ProgressDialog::OnSync);
    map.OnMessage(kDismissMessage, &ProgressDialog::OnDismiss);
    map.On<WM_TIMER>(&ProgressDialog::OnTimer);
    CKWDialog::MapMessages(map);
}

void ProgressDialog::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDCANCEL, m_cancelButton);
    DDX_Control(exchange, IDC_PROGRESS_TEXT, m_textLine);
    DDX_Control(exchange, IDC_PROGRESS_REMAINING_TIME, m_remainingTimeLine);
    DDX_Control(exchange, IDC_PROGRESS_BAR, m_bar);
}

BOOL ProgressDialog::OnInitDialog()
{
    CKWDialog::OnInitDialog();
    const bool noCenter = m_text == "NO_CENTER";
    if (noCenter)
        m_text = m_maximum > 0 ? "" : " ";

    SetWindowTextA(Localize(m_title));
    m_textLine.SetTextAlign(CKWStatic::kLeft);
    ShowText(m_text);
    m_remainingTimeLine.SetWindowTextA("");
    m_bar.SetRange32(0, 100);
    ShowIf(m_bar, m_maximum > 0);
    ShowIf(m_remainingTimeLine, m_maximum > 0);

    if (m_cancelable)
    {
        m_cancelButton.SetText(Localize("COMMON_CANCEL"), CKWButton::kCentered);
        m_cancelButton.SetButtonType(0, "cancel", false);
    }
    ShowIf(m_cancelButton, m_cancelable);

    ArrangeControls();
    PlaceInitially((m_cancelable || m_maximum <= 0) && !noCenter);
    SetTimer(kRefreshTimer, kRefreshPeriod);
    return TRUE;
}

void ProgressDialog::OnCancel()
{
    for (const auto displays = g_progressDisplays.Lock(); const auto& record : displays.Records())
    {
        record->cancelled = true;
        record->PauseTime();
    }
    m_cancelButton.EnableWindow(FALSE);
    PublishProgress();
}

LRESULT ProgressDialog::OnSync(WPARAM, LPARAM)
{
    SyncFromRecords();
    return 0;
}

LRESULT ProgressDialog::OnDismiss(WPARAM forGood, LPARAM)
{
    ShowWindow(SW_HIDE);
    PublishProgress();
    const auto displays = g_progressDisplays.Lock();
    if (const auto record = displays.OfDialog(this); record && forGood)
    {
        record->dialog.reset();
        record->showDelay.reset();
        record->firstShowPending = true;
    }
    return 0;
}

void ProgressDialog::OnTimer(UINT id)
{
    if (id == kRefreshTimer)
    {
        SyncFromRecords();
        UpdateRemainingTime(false);
        PublishProgress();
    }
    if (NoDisplayIsLeft())
    {
        KillTimer(kRefreshTimer);
        EndDialog(IDOK);
    }
    CKWDialog::OnTimer(id);
}

void ProgressDialog::PlaceInitially(bool center)
{
    if (center)
    {
        CenterWindow();
        return;
    }
    CRect main;
    if (!GetParent() || !::GetWindowRect(m_mainWindow, &main))
        return;
    if (GetStyle() & WS_CHILD)
        GetParent()->ScreenToClient(&main);
    const CSize size = GetWindowRect().Size();
    MoveWindow(main.right - kCornerDistance - size.cx, main.bottom - kCornerDistance - size.cy, size.cx,
               size.cy);
}

void ProgressDialog::SetUpCancelButton(bool cancelable)
{
    if (cancelable)
        AddModalButton(&m_cancelButton, "COMMON_CANCEL");
    else
        RemoveModalButtons();
    ShowIf(m_cancelButton, cancelable);
    m_cancelButton.EnableWindow();
    ArrangeModalButtons();
}

void ProgressDialog::ShowText(const CString& key)
{
    m_textLine.SetWindowTextA(key.IsEmpty() ? key : Localize(key));
    ShowIf(m_textLine, !key.IsEmpty());
    m_textLine.UpdateWindow();
}

void ProgressDialog::TakeOver(const ProgressDisplayRecord& record, unsigned changes)
{
    using Record = ProgressDisplayRecord;
    if (changes & Record::kTitle)
        SetWindowTextA(Localize(record.title));
    if (changes & Record::kText)
        ShowText(record.text);
    if (changes & Record::kMaximum)
    {
        ShowIf(m_bar, record.HasBar());
        if (record.maximum <= 0)
            ShowIf(m_remainingTimeLine, false);
    }
    if (changes & (Record::kPosition | Record::kMaximum))
    {
        m_bar.SetPos(std::min(GetPercent(), 100));
        m_bar.UpdateWindow();
    }
    if (changes & (Record::kText | Record::kMaximum))
        ArrangeControls();
}

std::shared_ptr<ProgressDisplayRecord> ProgressDialog::FindRecordOrHide()
{
    if (!HasWindow())
        return nullptr;
    if (NoDisplayIsLeft())
        ShowWindow(SW_HIDE);
    return g_progressDisplays.Lock().OfDialog(this);
}
