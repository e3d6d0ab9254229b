#pragma once

#include "Controls/KWButton.h"
#include "Controls/KWDialog.h"
#include "Controls/KWStatic.h"
#include "Controls/progress/ProgressBarClient.h"
#include "framework/Controls.h"

#include <windows.h>

#include <memory>

struct ProgressDisplayRecord;

// The modeless window of a progress display. It reads its display's record once a second, and each time
// reports to the application's main window, in whose thread it lives.
class ProgressDialog : public CKWDialog,
                       public ProgressBarClientImplementation,
                       public std::enable_shared_from_this<ProgressDialog>
{
public:
    // To the dialog: read the record now.
    static constexpr UINT kSyncMessage = WM_USER + 1;
    // To the dialog: hide, and with a first parameter other than 0 go for good.
    static constexpr UINT kDismissMessage = WM_USER + 2;
    // To the main window, with 1 and the address of a Parameter's text. The last report is an empty text.
    static constexpr UINT kReportMessage = WM_USER + 1;

    // The text "NO_CENTER" stands for none, and keeps the dialog from being centred.
    ProgressDialog(CString title, CString text, bool cancelable, int maximum, CWnd* parent,
                   const CWnd* zOrderWindow, bool flag);
    ~ProgressDialog() override;

    bool Create(DWORD, bool, int position);

    // The position stays between 0 and the maximum.
    void SetPos(int position);
    void SetMaxPos(int maximum);
    int GetPercent() const;

    void SyncFromRecords();
    void UpdateRemainingTime(bool redraw);
    void PublishProgress();

    // Whether a screen point lies on a Cancel button that is shown.
    bool IsOnCancelButton(CPoint point) const;

    BOOL PreTranslateMessage(MSG* message) override;
    using CKWDialog::ArrangeControls;
    void ArrangeControls() override;
    void SetDisplayCounts(int counts) override;
    void SetMaxDisplayCounts(int counts) override;

    // Dispatches the waiting messages and drops those of the mouse and the keyboard.
    virtual void PumpMessages();

protected:
    LRESULT WindowProc(UINT id, WPARAM wParam, LPARAM lParam) override;
    void MapMessages(MessageMap& map) override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

    // Marks every display as cancelled. The dialog stays until its owner has noticed.
    void OnCancel() override;

private:
    LRESULT OnSync(WPARAM, LPARAM);
    LRESULT OnDismiss(WPARAM forGood, LPARAM);
    void OnTimer(UINT id);

    void PlaceInitially(bool center);
    void SetUpCancelButton(bool cancelable);
    void ShowText(const CString& key);
    void TakeOver(const ProgressDisplayRecord& record, unsigned changes);

    // The dialog's own record; null without one. It hides the dialog when no display is left at all.
    // The caller holds the display lock.
    std::shared_ptr<ProgressDisplayRecord> FindRecordOrHide();

    HWND m_mainWindow;
    CKWButton m_cancelButton;
    CKWStatic m_textLine;
    CKWStatic m_remainingTimeLine;
    CProgressCtrl m_bar;
    CString m_title;
    CString m_text;
    int m_position = 0;
    int m_maximum;
    bool m_cancelable;
    const CWnd* m_zOrderWindow;
    bool m_pumping = false;
};
