#include "setup/support/ServiceRequestDialog.h"

#include "components/LoadedModules.h"
#include "engine/Page.h"
#include "foundation/Localizer.h"
#include "foundation/TraceLog.h"
#include "resources/ServiceRequestIds.h"

namespace
{

// In dialog units, so that the line keeps clear of the note with any font. It is 247 pixels with the usual
// one.
constexpr int kLineY = 152;

// The pixels that the skin's panel and its row of buttons take from the template's room.
constexpr CSize kSkinAllowance{5, 20};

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
    ResizeDialogWindow(kSkinAllowance.cx, kSkinAllowance.cy);
    CRect line(0, kLineY, 0, kLineY);
    ::MapDialogRect(m_hWnd, &line);
    AddHorizontalLine(line.top);
    m_descriptionLabel.SetWindowTextA(GetLocalized("SR_SHORTDESC"));
    m_phoneLabel.SetWindowTextA(GetLocalized("SR_PHONENUMBER"));
    m_timeLabel.SetWindowTextA(GetLocalized("SR_TIMEANDDAY"));
    m_note.SetWindowTextA(GetLocalized("SR_TEXT"));
    m_includeLogs.SetWindowTextA(GetLocalized("SR_INCLUDELOGS"));
    AddButton(m_ok, "ok", "COMMON_OK");
    AddButton(m_cancel, "cancel", "COMMON_CANCEL");
    ArrangeModalButtons();

    const CString description = WithEditLineEnds(m_data->Description);
    m_description.SetWindowTextA(description);
    m_description.SetSel(description.GetLength(), description.GetLength());
    m_description.SetFocus();
    m_includeLogs.SetCheck(m_data->IncludeLogs);
    m_includeLogs.EnableWindow(m_data->IncludeLogs || !m_data->LockIncludeLogs);
    LogLoadedModules();
    return FALSE;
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
