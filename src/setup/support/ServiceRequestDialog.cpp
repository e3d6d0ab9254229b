#include "setup/support/ServiceRequestDialog.h"

#include "components/LoadedModules.h"
#include "engine/Page.h"
#include "foundation/Localizer.h"
#include "foundation/TraceLog.h"
#include "resources/ServiceRequestIds.h"

namespace
{

constexpr int kLineY = 247;

// An edit control breaks its lines only at a carriage return with a line feed.
CString WithEditLineEnds(CString text)
{
    text.Replace("\r\n", "\n");
    text.Replace("\n", "\r\n");
    return text;
}

// So that the log which goes with the request tells what the process is made of.
void LogLoadedModules()
{
    Trace("Dumping all modules");
    CString modules;
    TraceLog().WriteLine(DumpLoadedModules(modules));
}

} // namespace

ServiceRequestDialog::ServiceRequestDialog(ServiceRequestData* data, Page* page, CWnd* parent)
    : CKWDialog(IDD_SERVICE_REQUEST, parent, page ? "" : "HLP_SERVICEREQUEST"), m_data(data), m_page(page)
{
}

CString ServiceRequestDialog::GetLocalized(CString key)
{
    return m_page ? m_page->StringLocalize(key) : Localize(key);
}

void ServiceRequestDialog::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDOK, m_ok);
    DDX_Control(exchange, IDCANCEL, m_cancel);
    DDX_Control(exchange, IDC_SERVICE_DESCRIPTION_LABEL, m_descriptionLabel);
    DDX_Control(exchange, IDC_SERVICE_PHONE_LABEL, m_phoneLabel);
    DDX_Control(exchange, IDC_SERVICE_TIME_LABEL, m_timeLabel);
    DDX_Control(exchange, IDC_SERVICE_NOTE, m_note);
    DDX_Control(exchange, IDC_SERVICE_DESCRIPTION, m_description);
    DDX_Control(exchange, IDC_SERVICE_PHONE, m_phone);
    DDX_Control(exchange, IDC_SERVICE_TIME, m_time);
    DDX_Control(exchange, IDC_SERVICE_INCLUDE_LOGS, m_includeLogs);
}

BOOL ServiceRequestDialog::OnInitDialog()
{
    CKWDialog::OnInitDialog();
    SetWindowTextA(GetLocalized("SR_ACTIVE"));
    AddHorizontalLine(kLineY);
    m_descriptionLabel.SetWindowTextA(GetLocalized("SR_SHORTDESC"));
    m_phoneLabel.SetWindowTextA(GetLocalized("SR_PHONENUMBER"));
    m_timeLabel.SetWindowTextA(GetLocalized("SR_TIMEANDDAY"));
    m_note.SetWindowTextA(GetLocalized("SR_TEXT"));
    m_includeLogs.SetWindowTextA(GetLocalized("SR_INCLUDELOGS"));
    AddButton(m_ok, "ok", "COMMON_OK");
    AddButton(m_cancel, "cancel", "COMMON_CANCEL");
    ArrangeModalButtons();

    m_description.SetWindowTextA(WithEditLineEnds(m_data->Description));
    m_includeLogs.SetCheck(m_data->IncludeLogs);
    m_includeLogs.EnableWindow(m_data->IncludeLogs || !m_data->LockIncludeLogs);
    LogLoadedModules();
    return TRUE;
}

void ServiceRequestDialog::AddButton(CKWButton& button, const char* type, const char* key)
{
    button.SetButtonType(0, type, true);
    AddModalButton(&button, key);
}

void ServiceRequestDialog::OnOK()
{
    m_data->Accepted = true;
    m_data->IncludeLogs = m_includeLogs.GetCheck() == BST_CHECKED;
    m_data->TimeAndDay = m_time.GetWindowTextA();
    m_data->PhoneNumber = m_phone.GetWindowTextA();
    m_data->Description = m_description.GetWindowTextA();
    CKWDialog::OnOK();
}

void ServiceRequestDialog::OnCancel()
{
    m_data->Accepted = false;
    CKWDialog::OnCancel();
}
