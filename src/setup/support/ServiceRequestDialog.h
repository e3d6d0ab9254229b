#pragma once

#include "Controls/KWButton.h"
#include "Controls/KWCheckBox.h"
#include "Controls/KWDialog.h"
#include "Controls/KWEdit.h"
#include "Controls/KWStatic.h"
#include "framework/String.h"

class Page;

struct ServiceRequestData
{
    bool Accepted = false;
    bool LockIncludeLogs = false; // A check box that starts cleared cannot be checked.
    bool IncludeLogs = true;
    CString TimeAndDay;
    CString PhoneNumber;
    CString Description;
};

// Asks for a description of a problem, and for when and where support may call back.
class ServiceRequestDialog : public CKWDialog
{
public:
    // The record has to outlive the dialog; only OK changes its texts. The page translates the keys,
    // and without one the localizer does.
    ServiceRequestDialog(ServiceRequestData* data, Page* page, CWnd* parent);

    CString GetLocalized(CString key) override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void AddButton(CKWButton& button, const char* type, const char* key);

    ServiceRequestData* m_data;
    Page* m_page;
    CKWButton m_ok;
    CKWButton m_cancel;
    CKWStatic m_descriptionLabel;
    CKWStatic m_phoneLabel;
    CKWStatic m_timeLabel;
    CKWStatic m_note;
    CKWEdit m_description;
    CKWEdit m_phone;
    CKWEdit m_time;
    CKWCheckBox m_includeLogs;
};
