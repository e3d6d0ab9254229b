// What the save dialog does for the user: moving about, making a folder, and checking the choice.

#include "Controls/save/SpeichernDialog.h"

#include "Controls/messagebox/MessageBoxDialog.h"
#include "Controls/save/NewFolderDialog.h"
#include "Controls/save/SaveRules.h"
#include "foundation/CheckedFormat.h"
#include "foundation/Paths.h"
#include "skin/Menu.h"

// For an item outside the file system, the path and the file list keep showing the last real
// folder and no new folder can be made. An item without a parent disables the way back.
void SpeichernDialog::OnFolderSelected(NMHDR* header, LRESULT* result)
{
    const bool inFileSystem = m_tree.OnSelectionChanged(header, result, m_folder);
    if (inFileSystem)
    {
        m_pathDisplay.SetWindowTextA(m_folder);
        UpdatePathToolTip();
        m_files.ShowFolder(m_folder);
    }
    m_newFolder.EnableWindow(inFileSystem);
    m_back.EnableWindow(m_tree.GetParentItem(m_tree.GetSelectedItem()) != nullptr);
}

void SpeichernDialog::OnFileSelected(NMHDR* header, LRESULT*)
{
    const auto& change = *reinterpret_cast<const NMLISTVIEW*>(header);
    // The control reports every change of state. Only an item that gains focus and selection
    // together counts, so deselecting or merely moving the focus leaves the name alone.
    if (change.uNewState != (LVIS_FOCUSED | LVIS_SELECTED))
        return;
    const CString file = m_files.GetItemText(change.iItem);
    if (!file.IsEmpty() && file != m_name.GetWindowTextA())
        m_name.SetWindowTextA(m_request->FolderOnly ? file : SuggestFileName(file, m_request->DefaultExt));
}

void SpeichernDialog::OnTreeContextMenu(NMHDR*, LRESULT*)
{
    constexpr UINT kNewFolderCommand = 1;
    CPoint cursor;
    GetCursorPos(&cursor);
    // The hit test needs client coordinates and the menu needs screen coordinates, so both points
    // are kept.
    CPoint inTree = cursor;
    m_tree.ScreenToClient(&inTree);
    const HTREEITEM item = m_tree.HitTest(inTree);
    if (!item)
        return;
    m_tree.SelectItem(item);
    // SelectItem has already run OnFolderSelected, so the button's state now tells whether this
    // item lies in the file system. The selection is compared because the change can be refused.
    if (m_tree.GetSelectedItem() != item || !m_newFolder.IsWindowEnabled())
        return;

    CNewMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, kNewFolderCommand, Text("GS_NEWFOLDER"));
    // TPM_RETURNCMD makes the call return the chosen id, or 0 when the menu is dismissed.
    if (menu.TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, cursor.x, cursor.y, m_hWnd) == kNewFolderCommand)
        OnNewFolder();
}

void SpeichernDialog::OnNewFolder()
{
    const HTREEITEM parent = m_tree.GetSelectedItem();
    if (!parent)
        return;
    const CString name = AskForNewFolderName(m_page, this);
    CString folder;
    // An empty name ends the action without a message, as does a selection that yields no path.
    if (name.IsEmpty() || !m_tree.GetSelectedPath(folder))
        return;

    const NewFolder made = MakeNewFolder(name, folder, /*folderUsable=*/true);
    if (made.outcome == NewFolder::kExists)
        return Warn(FormatChecked(Text("GS_FOLDEREXISTS_FOLDER"), made.path));
    if (made.outcome == NewFolder::kCannotMake)
        return Warn(FormatChecked(Text("GS_CANTCREATEFOLDER"), made.path));
    // The tree needs the new node before ShowTree can go to it.
    m_tree.AddChildFolder(parent, made.name);
    m_tree.ShowTree(made.path);
}

void SpeichernDialog::OnOneStepBack()
{
    if (const HTREEITEM parent = m_tree.GetParentItem(m_tree.GetSelectedItem()))
        m_tree.SelectItem(parent);
}

bool SpeichernDialog::AcceptFolder()
{
    m_request->StartPath = m_folder;
    if (!CanWriteToFolder(m_folder))
    {
        Warn(Text("GS_CANTWRITETOFOLDER"));
        return false;
    }
    m_request->ResultDirID = m_dirId;
    return true;
}

// AcceptFileName calls MayReplace during the check, and MayReplace does its own talking. Only the
// unwritable folder is reported here, and any other refusal just returns false.
bool SpeichernDialog::AcceptFile()
{
    const FileAcceptance accepted =
        AcceptFileName(m_name.GetWindowTextA(), m_request->DefaultExt, m_folder, !m_folder.IsEmpty(),
                       [this](const CString& name) { return MayReplace(name); });
    if (accepted.outcome == FileAcceptance::kCannotWrite)
        Warn(Text("GS_CANTWRITETOFOLDER"));
    if (accepted.outcome != FileAcceptance::kAccepted)
        return false;
    // Until here Overwrite is the caller's permission, which MayReplace reads. It is written only
    // on acceptance, so after a refusal the permission still holds for the next try.
    m_request->Overwrite = accepted.replacing;
    m_request->FileName = accepted.name;
    m_request->StartPath = m_folder;
    return true;
}

// Without permission the user is only told that the file exists. Otherwise the user is asked, and
// any answer but Yes refuses.
bool SpeichernDialog::MayReplace(const CString& name)
{
    const CString item = QuoteItem(Text(m_request->GalleryKey), name);
    if (!m_request->Overwrite)
    {
        Warn(FormatChecked(Text("GS_ALREADYEXISTS"), item));
        return false;
    }
    MessageBoxDialog question(nullptr, nullptr);
    question.SetButtonText(0, Text("COMMON_YES"));
    question.SetButtonText(1, Text("COMMON_NO"));
    return question.Show(FormatChecked(Text("GS_OVERWRITE"), item), "", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void SpeichernDialog::Warn(const CString& message)
{
    MessageBoxDialog(nullptr, nullptr).Show(message, "", MB_OK | MB_ICONEXCLAMATION);
}
