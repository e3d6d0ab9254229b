#pragma once

#include "Controls/KWButton.h"
#include "Controls/KWCheckBox.h"
#include "Controls/KWDialog.h"
#include "Controls/KWEdit.h"
#include "Controls/KWStatic.h"
#include "engine/BtString.h"
#include "foundation/Export.h"
#include "framework/String.h"

#include <cstdint>

class Page;

// Asks for the name of a new folder, and for up to two options. It checks nothing and creates nothing.
class KW_API NewFolderDialog : public CKWDialog
{
public:
    struct Parms
    {
        BtString TitleKey;
        BtString LabelKey;
        BtString HelpKey;
        BtString Name;      // Comes back trimmed.
        BtString Check1Key; // An empty key hides the check box.
        BtString Check2Key;
        bool Accepted = false;
        bool Check1 = false;
        bool Check2 = false;
        std::int32_t MaxLength = 0; // 0 leaves the edit control's own limit.
        Page* OwnerPage = nullptr;  // Translates the keys; without one the localizer does.
        std::int32_t reserved[3] = {0, -1, -1};
        bool reservedFlag = false;
        bool AutoConfirm = false; // The dialog confirms itself after a moment.
    };

    // The record has to outlive the dialog. Only OK changes its name and its options.
    NewFolderDialog(Parms* parms, CWnd* parent);
    ~NewFolderDialog() override;

    CString GetLocalized(CString key) override;

protected:
    void MapMessages(MessageMap& map) override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnTimer(UINT id);
    void OnCheck1();
    void OnCheck2();

private:
    // Yields the height that the dialog can do without.
    int SetUpOption(CKWCheckBox& box, int textId, const CWnd& above, const BtString& key, bool checked);

    CKWCheckBox m_check1;
    CKWCheckBox m_check2;
    CKWButton m_ok;
    CKWButton m_cancel;
    CKWStatic m_label;
    CKWEdit m_name;
    Parms* m_parms;
};

// Runs the dialog with its standard texts and yields the cleaned name; empty when it was cancelled.
// The name may still be one that IsPlainName refuses.
CString AskForNewFolderName(Page* page, CWnd* parent);
