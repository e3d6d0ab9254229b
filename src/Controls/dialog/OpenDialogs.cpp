// The process-wide list of dialogs.

#include "Controls/KWDialog.h"

#include "foundation/TraceLog.h"

#include <algorithm>
#include <memory>

int CKWDialog::sm_nIsInDialogMessage = 0;

namespace
{

// Deleting one dialog may delete others, so whoever calls this starts its search again.
void DeleteDialog(CKWDialog* dialog)
{
    CKWDialog::DialogDestroyed(dialog);
    try
    {
        const std::unique_ptr<CKWDialog> owned(dialog);
        owned->DestroyWindow();
    }
    catch (...)
    {
        TraceAt(0, "Exeption during delete of an dialog %s,%d", __FILE__, __LINE__);
    }
}

template <class Predicate>
CKWDialog* FirstListed(Predicate wanted)
{
    const auto found = std::ranges::find_if(CKWDialog::sm_lstDialogs, wanted);
    return found == CKWDialog::sm_lstDialogs.end() ? nullptr : *found;
}

bool IsListed(const CKWDialog* dialog)
{
    return FirstListed([dialog](const CKWDialog* listed) { return listed == dialog; });
}

} // namespace

void CKWDialog::DialogCreated(CKWDialog* dialog)
{
    if (dialog && !IsListed(dialog))
        sm_lstDialogs.push_back(dialog);
}

void CKWDialog::DialogDestroyed(CKWDialog* dialog)
{
    sm_lstDialogs.remove(dialog);
}

bool CKWDialog::IsDialogOpen(int dialogId)
{
    return FindDialog(dialogId) != nullptr;
}

bool CKWDialog::IsDialogOpen(CKWDialog* dialog)
{
    return IsListed(dialog) && dialog->IsWindowVisible();
}

CKWDialog* CKWDialog::FindDialog(int dialogId, CKWDialog* after)
{
    bool searching = after == nullptr;
    for (CKWDialog* const dialog : sm_lstDialogs)
    {
        if (searching && dialog->GetDialogID() == static_cast<UINT>(dialogId) && dialog->IsWindowVisible())
            return dialog;
        searching = searching || dialog == after;
    }
    return nullptr;
}

void CKWDialog::DeleteClosedDialogs()
{
    if (InSendMessage() || sm_nIsInDialogMessage != 0)
        return;
    const auto isDue = [](const CKWDialog* dialog)
    { return dialog->m_closed && dialog->m_selfDeleteAllowed && !dialog->m_modal; };
    while (CKWDialog* const dialog = FirstListed(isDue))
        DeleteDialog(dialog);
}

void CKWDialog::CleanDestroyedDialogs()
{
    // A modal dialog is still in use further up the stack.
    const auto isDue = [](const CKWDialog* dialog) { return dialog->m_destroyOnClean && !dialog->m_modal; };
    while (CKWDialog* const dialog = FirstListed(isDue))
        DeleteDialog(dialog);
}
