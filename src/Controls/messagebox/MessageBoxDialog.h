#pragma once

#include "Controls/KWButton.h"
#include "Controls/KWCheckBox.h"
#include "Controls/KWDialog.h"
#include "Controls/KWStatic.h"
#include "framework/String.h"

#include <windows.h>

#include <array>

class Page;

// The skinned counterpart of the system's message box: it takes the same types and yields the same
// results. While it is up, it keeps the calling page's run loop turning.
class MessageBoxDialog : public CKWDialog
{
public:
    // Either may be null.
    MessageBoxDialog(CWnd* parent, Page* page);

    // The caption of the button at position 0, 1 or 2, for the next Show only.
    void SetButtonText(int position, const char* caption);

    // Without a text there is no check box.
    void SetCheckBox(const char* text, bool state);
    bool IsChecked() const { return m_checkState != BST_UNCHECKED; }

    // Escape and the close box stand for the second button, or for the only one.
    int Show(const char* message, const char* title, UINT type);

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    void MapMessages(MessageMap& map) override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

private:
    static constexpr int kMostButtons = 3;

    struct Choice
    {
        CKWButton button;
        CString caption; // Empty keeps the template's.
        int result = IDCANCEL;
    };

    template <int Position>
    void OnButton()
    {
        EndDialog(m_choices[Position].result);
    }
    void OnCheckBox();
    void OnTimer(UINT id);

    // Yields the width that the buttons need.
    int SetUpButtons();
    void GrowToFit(int buttonRowWidth);
    int GetCheckBoxWidth(const CRect& room) const;
    void ResizeMessage(const CRect& room, CSize size, int extraHeight);
    void PlaceCheckBox();
    CString NameOfAnswer(int result) const;

    std::array<Choice, kMostButtons> m_choices;
    CKWCheckBox m_checkBox;
    CKWStatic m_icon;
    CKWStatic m_messageControl;
    CString m_message;
    CString m_title;
    CString m_checkText;
    int m_checkState = BST_UNCHECKED;
    UINT m_type = MB_OK;
    Page* m_page;
};
