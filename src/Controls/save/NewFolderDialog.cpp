/*
 * Runs a modal dialog whose texts, limit and answers pass through one record that the caller owns.
 * The constructor clears Accepted, OnInitDialog fills the controls from the record, and OnOK
 * writes the answers back and sets Accepted. The caller therefore looks at Accepted once DoModal
 * has returned. AskForNewFolderName does all this for an ordinary folder name.
 */
#include "Controls/save/NewFolderDialog.h"

#include "Controls/save/SaveRules.h"
#include "engine/Page.h"
#include "foundation/Localizer.h"
#include "resources/SaveDialogIds.h"
#include "skin/PaintManager.h"

#include <algorithm>

namespace
{

constexpr UINT kConfirmTimer = 1001;
constexpr UINT kConfirmDelay = 250;
constexpr int kLongestFolderName = 250;

} // namespace

// The help key is read right here, so the record must not be null and must have that key set
// already.
NewFolderDialog::NewFolderDialog(Parms* parms, CWnd* parent)
    : CKWDialog(IDD_NEW_FOLDER, parent, parms->HelpKey.GetString(), true), m_parms(parms)
{
    m_parms->MaxLength = std::max(m_parms->MaxLength, 0);
    m_parms->Accepted = false;
}

NewFolderDialog::~NewFolderDialog() = default;

CString NewFolderDialog::GetLocalized(CString key)
{
    return m_parms->OwnerPage ? m_parms->OwnerPage->StringLocalize(key) : Localize(key);
}

void NewFolderDialog::MapMessages(MessageMap& map)
{
    map.OnCommand(IDC_NEW_FOLDER_CHECK2, &NewFolderDialog::OnCheck2);
    map.OnCommand(IDC_NEW_FOLDER_CHECK1, &NewFolderDialog::OnCheck1);
    map.On<WM_TIMER>(&NewFolderDialog::OnTimer);
    CKWDialog::MapMessages(map);
}

void NewFolderDialog::DoDataExchange(CDataExchange* exchange)
{
    CKWDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_NEW_FOLDER_CHECK1, m_check1);
    DDX_Control(exchange, IDC_NEW_FOLDER_CHECK2, m_check2);
    DDX_Control(exchange, IDOK, m_ok);
    DDX_Control(exchange, IDCANCEL, m_cancel);
    DDX_Control(exchange, IDC_NEW_FOLDER_LABEL, m_label);
    DDX_Control(exchange, IDC_NEW_FOLDER_NAME, m_name);
}

BOOL NewFolderDialog::OnInitDialog()
{
    CKWDialog::OnInitDialog();
    SetWindowTextA(GetLocalized(m_parms->TitleKey.GetString()));
    m_ok.SetButtonType(0, "ok", true);
    AddModalButton(&m_ok, "COMMON_OK");
    m_cancel.SetButtonType(0, "cancel", true);
    AddModalButton(&m_cancel, "COMMON_CANCEL");
    m_label.SetWindowTextA(GetLocalized(m_parms->LabelKey.GetString()));
    AddChildCtrl(&m_label);
    AddChildCtrl(&m_name);

    // Each call measures from the bottom of the control above to the bottom of its own box, so the
    // heights add up. With bottoms at 60, 85 and 110 and both keys empty, the dialog shrinks by 25
    // + 25 = 50.
    int spareHeight =
        SetUpOption(m_check1, IDC_NEW_FOLDER_TEXT1, m_name, m_parms->Check1Key, m_parms->Check1);
    spareHeight += SetUpOption(m_check2, IDC_NEW_FOLDER_TEXT2, m_check1, m_parms->Check2Key, m_parms->Check2);
    ResizeDialogWindow(0, -spareHeight);
    // Comes after the resize, so that it works with the final height.
    ArrangeModalButtons();

    // The limit holds for what the user types; a longer name from the record is still shown whole.
    m_name.LimitText(m_parms->MaxLength);
    m_name.SetWindowTextA(m_parms->Name);
    // The whole name is selected, so typing replaces it.
    m_name.SetSel(0, -1);
    m_name.SetFocus();
    if (m_parms->AutoConfirm)
        SetTimer(kConfirmTimer, kConfirmDelay);
    // FALSE keeps the dialog manager from moving the focus away from the name.
    return FALSE;
}

int NewFolderDialog::SetUpOption(CKWCheckBox& box, int textId, const CWnd& above, const BtString& key,
                                 bool checked)
{
    AddChildCtrl(&box);
    CWnd& text = *GetDlgItem(textId);
    if (key.IsEmpty())
    {
        box.ShowWindow(SW_HIDE);
        text.ShowWindow(SW_HIDE);
        // Hiding a window does not move it, so its place can still be measured.
        return box.GetWindowRect().bottom - above.GetWindowRect().bottom;
    }

    // The box has no room for its caption, so the text beside it shows it.
    const CString caption = GetLocalized(key.GetString());
    box.SetWindowTextA(caption);
    text.SetWindowTextA(caption);
    box.SetCheck(checked);
    const CSize size = box.GetWindowRect().Size();
    // Only the size changes: SWP_NOMOVE makes the two zeros count for nothing. The width is raised
    // when the template has the box narrower than kBoxSize.
    box.SetWindowPos(nullptr, 0, 0, std::max(size.cx, CExtPaintManager::kBoxSize.cx), size.cy,
                     SWP_NOMOVE | SWP_NOZORDER);
    return 0;
}

void NewFolderDialog::OnOK()
{
    // The controls are read before the base call, which ends the dialog.
    m_parms->Name = Trimmed(m_name.GetWindowTextA());
    // Any state but unchecked counts as chosen.
    m_parms->Check1 = m_check1.GetCheck() != BST_UNCHECKED;
    m_parms->Check2 = m_check2.GetCheck() != BST_UNCHECKED;
    m_parms->Accepted = true;
    CKWDialog::OnOK();
}

void NewFolderDialog::OnTimer(UINT id)
{
    if (id == kConfirmTimer)
    {
        // A window timer repeats until it is killed, so it goes first and OnOK runs once for it.
        KillTimer(kConfirmTimer);
        OnOK();
    }
    CKWDialog::OnTimer(id);
}

void NewFolderDialog::OnCheck1()
{
    UpdateData(TRUE);
}

void NewFolderDialog::OnCheck2()
{
    UpdateData(TRUE);
}

CString AskForNewFolderName(Page* page, CWnd* parent)
{
    NewFolderDialog::Parms parms;
    parms.TitleKey = "NFOLD_HEADLINE";
    parms.LabelKey = "NFOLD_NAME";
    parms.HelpKey = "HLP_NEWFOLDER";
    parms.MaxLength = kLongestFolderName;
    parms.OwnerPage = page;
    // The dialog is a temporary that is gone after this statement, while the record stays and
    // holds the answer.
    NewFolderDialog(&parms, parent).DoModal();
    // An accepted name that is empty looks to the caller just like a cancelled dialog.
    return parms.Accepted ? CleanFolderName(parms.Name.GetString()) : CString();
}
