// The plain accessors and empty hooks of a dialog. Written inline, they would be missing from the
// library's exports.

#include "Controls/KWDialog.h"

UINT CKWDialog::GetDialogID() const
{
    return m_templateId;
}

bool CKWDialog::IsModal() const
{
    return m_modal;
}

bool CKWDialog::IsActive() const
{
    return m_active;
}

void CKWDialog::SetActive(bool active)
{
    m_active = active;
}

void CKWDialog::TranslateDialogMessages(bool translate)
{
    m_translateDialogMessages = translate;
}

void CKWDialog::SetFilterID(const char* id)
{
    m_filterId = id;
}

const char* CKWDialog::GetFilterID() const
{
    return m_filterId;
}

void CKWDialog::SetHelp(CString key)
{
    m_helpKey = key;
}

int CKWDialog::GetLogVal(int value) const
{
    return static_cast<int>(1LL * value * m_screenPercent / 100);
}

WindowPosManager* CKWDialog::GetWPM() const
{
    return nullptr;
}

void CKWDialog::AllowSelfDelete()
{
    m_selfDeleteAllowed = true;
}

void CKWDialog::IgnoreDestroyOnClean()
{
    m_destroyOnClean = false;
}

void CKWDialog::ArrangeControls(int, int) {}

void CKWDialog::ArrangeControls() {}

void CKWDialog::OnBeginDragCopy() {}

bool CKWDialog::IsDataLocked() const
{
    return m_dataLocked;
}

void CKWDialog::SetCopyButtonContextMenuResetText(CString key)
{
    m_copyMenuResetKey = key;
}

void CKWDialog::SetDockBar(CWnd* bar)
{
    m_dockBar = bar;
}

void CKWDialog::UseStandardNCPaintStuff(int held)
{
    m_titleButtonHeld = held != 0;
}

void CKWDialog::SetBkColor(COLORREF color)
{
    m_backgroundColor = color;
}

void CKWDialog::SetDlgItemLineColor(COLORREF color)
{
    m_lineColor = color;
}

int CKWDialog::ModalButtonsCount() const
{
    return static_cast<int>(m_modalButtons.size());
}

void CKWDialog::DoDataExchange(CDataExchange*) {}
