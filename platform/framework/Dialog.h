#pragma once

#include "framework/DataExchange.h"
#include "framework/Window.h"

#include <vector>

// A window made from a dialog template, which is looked for along the resource chain. A template
// that does not place the dialog leaves it centred on its owner.
class CDialog : public CWnd
{
public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_templateId(templateId), m_parent(parent) {}

    // Runs the dialog with its owner disabled and yields what EndDialog was given. The owner is the
    // parent's top-level window; without a parent, the main window's last active pop-up. The result
    // is -1 when the dialog cannot be made, is destroyed from outside or the thread is told to quit.
    virtual int DoModal();

    // Makes a modeless dialog. Without a parent it belongs to the main window.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);

    // Ends a modal dialog; a modeless one is only hidden.
    void EndDialog(int result);

    // The keyboard interface of a dialog: Tab, mnemonics, Enter and Escape.
    BOOL PreTranslateMessage(MSG* message) override;

    // The id of the default push button, or 0.
    int GetDefID() const;

protected:
    // Fills the controls from the members. True gives the focus to the first control, unless one has it.
    virtual BOOL OnInitDialog();
    // Reads the controls and ends with IDOK.
    virtual void OnOK();
    virtual void OnCancel();

    void MapMessages(MessageMap& map) override;

    UINT m_templateId = 0;
    CWnd* m_parent = nullptr;

private:
    static constexpr int kFailed = -1;

    bool CreateFromTemplate(HWND owner);
    LRESULT HandleInitDialog(WPARAM, LPARAM);
    void RunModalLoop();
    void EnableOwner();

    std::vector<HWND> m_disabledOwners;
    bool m_ended = false;
    int m_result = kFailed;
};
