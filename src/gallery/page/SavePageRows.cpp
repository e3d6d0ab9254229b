// The save page's rows: how the browser fills them, and what the user does with them.

#include "gallery/page/GalerieSpeichernPage.h"

#include "Controls/save/SaveRules.h"

#include <memory>

// The list takes over the row, and the returned pointer does not own it.
ListElementData* GalerieSpeichernPage::AddFolderRow(const char* text, const char* iconName, long key,
                                                    bool sortByText, bool /*isFileSystem*/,
                                                    bool /*hasSubfolders*/, TreeNode* /*parent*/)
{
    return GetList().AddData(std::make_unique<ListElementFolderData>(text, iconName, key, sortByText));
}

ListElementData* GalerieSpeichernPage::AddFileRow(const char* text, const char* iconName, long key,
                                                  bool /*isFileSystem*/, const FindRecord* /*record*/)
{
    return GetList().AddData(std::make_unique<ListElementFolderData>(text, iconName, key));
}

// The factory is asked for the row's present index, since sorting can put a row elsewhere than
// where it was added.
bool GalerieSpeichernPage::SelectRowByKey(ListElementData* row)
{
    return SelectRow(GetList().GetFactory()->GetIndex(row));
}

bool GalerieSpeichernPage::SelectRowByText(const char* text)
{
    return SelectRow(GetList().GetIndexFromText(text));
}

bool GalerieSpeichernPage::SelectRow(int index)
{
    GetList().SelectElement(index);
    return GetList().GetFactory()->Refresh(kNoRow, /*scrollIntoView=*/true);
}

// One list holds both kinds of row, so the flags make no difference and everything goes.
void GalerieSpeichernPage::ClearRows(bool /*folders*/, bool /*files*/)
{
    GetList().RemoveAllData();
    ScrollToTop();
    GetList().RedrawList();
}

// Brings everything that depends on the browser's level up to date. StartPath is what AcceptFolder
// and NewFolderBut work on, and m_folderCaption is the line that ClearSelection puts back. At the
// desktop the back button goes off, until OnRowSelected turns it on for a selected folder.
void GalerieSpeichernPage::OnPathChanged(bool /*folders*/, bool /*files*/)
{
    GetList().RedrawList();
    GetList().Arrange();
    m_request.StartPath = m_browser.GetDisplayPath(true);
    EnableButton(SaveWindow::kNewFolderButton, m_browser.CanCreateFolder());
    const bool atDesktop = m_browser.IsAtDesktop();
    EnableButton(SaveWindow::kBackButton, !atDesktop);
    m_folderCaption = atDesktop ? StringLocalize("EXPL_HEAD_EXPLORER_ROOT") : m_request.StartPath;
    ShowFolderLine(m_folderCaption);
}

BtString* GalerieSpeichernPage::GetNetworkRootName(BtString* out)
{
    *out = StringLocalize("EXPL_NETWORK_NEIGHBORHOOD").GetString();
    return out;
}

// The cast holds because AddFolderRow and AddFileRow add only this type. The callers test for null
// before they use the row.
const ListElementFolderData* GalerieSpeichernPage::GetRow(int index) const
{
    return static_cast<const ListElementFolderData*>(GetList().GetNthElement(index));
}

// If only a folder is asked for, nothing is recorded, and the answer just tells whether the row is
// a folder. Otherwise a file fills the name edit, and a folder becomes the target of the save.
// With keepFolder, as when the row is reached by key, a folder row changes nothing until Enter is
// pressed.
bool GalerieSpeichernPage::OnRowSelected(int index, bool keepFolder)
{
    const ListElementFolderData* const row = GetRow(index);
    if (!row || m_request.FolderOnly)
        return row && row->IsFolder;

    if (!row->IsFolder)
    {
        SetEditText(kNameEdit, ApplyDefaultExtension(row->GetText()));
        // The file lies in the level on show, and AcceptFile would prefer a folder that was still
        // selected.
        ClearSelection();
    }
    else if (!keepFolder)
    {
        m_selectedKey = row->GetID();
        m_selectedName = row->GetText();
        EnableButton(SaveWindow::kBackButton, true);
        ShowFolderLine(m_browser.MakeChildPath(m_selectedName));
    }
    return true;
}

bool GalerieSpeichernPage::OnRowActivated(int index)
{
    const ListElementFolderData* const row = GetRow(index);
    if (row && row->IsFolder)
    {
        // A name left selected would be joined to the new level: after opening Holiday, AcceptFile
        // would aim at Holiday\Holiday.
        ClearSelection();
        return m_browser.ChDir(row->GetText(), row->GetID());
    }
    if (!row || m_request.FolderOnly)
        return false;
    // OkBut reads the name from the edit, which OnRowSelected fills for a file's row.
    OkBut();
    return true;
}

// The first Enter on a folder selects it, and the second opens it. Where only a folder is asked for,
// there is no selecting, and Enter opens it at once.
bool GalerieSpeichernPage::OnEnter()
{
    const int index = GetList().GetSelectedIndex();
    const ListElementFolderData* const row = GetRow(index);
    if (row && row->IsFolder && (m_request.FolderOnly || IsSelectedFolder(*row)))
        return OnRowActivated(index);
    // On a file, Enter only puts its name into the edit and does not save.
    return OnRowSelected(index, /*keepFolder=*/false);
}

// Rows of many folders share a key, so the name tells them apart.
bool GalerieSpeichernPage::IsSelectedFolder(const ListElementFolderData& row) const
{
    // An empty name means that nothing is selected, whatever the key says.
    return !m_selectedName.IsEmpty() && row.GetID() == m_selectedKey && m_selectedName == row.GetText();
}

CString GalerieSpeichernPage::ApplyDefaultExtension(const char* name) const
{
    return SuggestFileName(name, m_request.DefaultExt);
}

// The line goes back to the caption of the last OnPathChanged. The back button is left alone,
// which is why BackBut calls OnPathChanged afterwards.
void GalerieSpeichernPage::ClearSelection()
{
    m_selectedKey = kNoKey;
    m_selectedName.Empty();
    ShowFolderLine(m_folderCaption);
}
