// What the save page's buttons do.

#include "gallery/page/GalerieSpeichernPage.h"

#include "Controls/messagebox/LVXMessageBox.h"
#include "Controls/save/NewFolderDialog.h"
#include "Controls/save/SaveRules.h"
#include "foundation/CheckedFormat.h"
#include "foundation/Paths.h"
#include "gallery/browser/PathForms.h"
#include "gallery/page/PageRequest.h"

namespace
{

// MayReplace compares the message's answer with this, having passed COMMON_YES as the first key.
constexpr int kYes = 0;

} // namespace

// The checks can show messages, so the button stays disabled until they are through. It comes back
// only after a refusal, because acceptance ends the page in Finish. OnRowActivated calls this too,
// so a file opened in the list takes the same way.
void GalerieSpeichernPage::OkBut(const char* /*argument*/)
{
    EnableButton(SaveWindow::kOkButton, false);
    if (m_request.FolderOnly ? AcceptFolder() : AcceptFile())
        Finish(true);
    else
        EnableButton(SaveWindow::kOkButton, true);
}

// A level such as the computer has only a name, which the system would take for a relative path.
bool GalerieSpeichernPage::AcceptFolder()
{
    // StartPath follows the browser through OnPathChanged, so this tests the level on show. The
    // write test runs only if the first test has passed.
    if (!IsDirectoryPath(m_request.StartPath) || !CanWriteToFolder(m_request.StartPath))
    {
        LVXMessageBox(this, "GS_CANTWRITETOFOLDER", "COMMON_OK");
        return false;
    }
    m_request.ResultDirID = DirID;
    return true;
}

// The name comes from the edit, and the folder from the selected row or else from the browser.
// With Holiday selected in C:\Pictures, the file goes to C:\Pictures\Holiday. The request changes
// only after acceptance, so a refused try leaves it as it was.
bool GalerieSpeichernPage::AcceptFile()
{
    const CString typed = GetEditText(kNameEdit);
    const CString folder = m_selectedName.IsEmpty() ? CString(m_browser.GetDisplayPath(true))
                                                    : m_browser.MakeChildPath(m_selectedName);
    const FileAcceptance accepted =
        AcceptFileName(typed, m_request.DefaultExt, folder, IsDirectoryPath(folder),
                       [this](const CString& name) { return MayReplace(name); });
    // With its extension, an empty name would pass at the next try.
    if (accepted.outcome == FileAcceptance::kCannotWrite)
        AskAboutName(accepted.plain ? accepted.name : typed, "GS_CANTWRITETOFOLDER", "COMMON_OK");
    if (accepted.outcome != FileAcceptance::kAccepted)
        return false;
    // Until now Overwrite was the permission that MayReplace reads. From here on it carries the
    // outcome to the requester.
    m_request.Overwrite = accepted.replacing;
    m_request.FileName = accepted.name;
    m_request.StartPath = folder;
    return true;
}

// Without the permission in Overwrite, the user is only told that the item exists, and the answer
// is no. With it, the user decides.
bool GalerieSpeichernPage::MayReplace(const CString& name)
{
    const CString item = QuoteItem(StringLocalize(m_request.GalleryKey), name);
    if (!m_request.Overwrite)
    {
        AskAboutName(name, FormatChecked(StringLocalize("GS_ALREADYEXISTS"), item), "COMMON_OK");
        return false;
    }
    const CString question = FormatChecked(StringLocalize("GS_OVERWRITE"), item);
    return AskAboutName(name, question, "COMMON_YES", "COMMON_NO") == kYes;
}

// The edit is closed for the time of the message, and comes back with the name.
int GalerieSpeichernPage::AskAboutName(const CString& name, const char* text, const char* firstKey,
                                       const char* secondKey)
{
    KillEdit(kNameEdit);
    const int answer = LVXMessageBox(this, text, firstKey, secondKey);
    SetEditText(kNameEdit, name);
    return answer;
}

void GalerieSpeichernPage::CancelBut(const char* /*argument*/)
{
    Finish(false);
}

// Both endings come through here, so the folder is remembered and the result sent even after a
// cancel; the requester has to look at Accepted. Return stays last, after the result has gone out.
void GalerieSpeichernPage::Finish(bool accepted)
{
    m_request.Accepted = accepted;
    RememberFolder(s_SpeichernParameter, GetArgument(), DirID, m_browser.GetDisplayPath(true));
    ClearRows(true, true);
    SendPageResult(m_request, kSavePageName);
    Return(0);
}

void GalerieSpeichernPage::NewFolderBut(const char* /*argument*/)
{
    // An empty name leaves before ClearSelection, so the selection survives.
    const CString name = AskForNewFolderName(this, nullptr);
    if (name.IsEmpty())
        return;
    ClearSelection();

    // The new folder goes into the level on show, not into the folder that was selected. If only a
    // folder is asked for, the page then enters it; otherwise a new scan brings up its row.
    const NewFolder made = MakeNewFolder(name, m_request.StartPath, IsDirectoryPath(m_request.StartPath));
    if (made.outcome == NewFolder::kExists)
        LVXMessageBox(this, "GS_FOLDEREXISTS", "COMMON_OK");
    else if (made.outcome == NewFolder::kCannotMake)
        LVXMessageBox(this, FormatChecked(StringLocalize("GS_CANTCREATEFOLDER"), made.path), "COMMON_OK");
    else if (m_request.FolderOnly)
        m_browser.ChDir(made.name);
    else
        m_browser.ScanDir(true, true);
}

// The first step back is out of the selected folder.
void GalerieSpeichernPage::BackBut(const char* /*argument*/)
{
    // The key and the name are read before ClearSelection wipes both.
    if (m_selectedKey > 0)
        DirID = m_selectedKey;
    const bool hadSelection = !m_selectedName.IsEmpty();
    ClearSelection();
    // Leaving a selection does not move the browser; OnPathChanged only renews the folder line and
    // the buttons. With Holiday selected in C:\Pictures, the first press shows C:\Pictures again
    // and the second goes up to C:\. At the desktop there is no level above, so a refresh is all
    // that happens.
    if (hadSelection || m_browser.IsAtDesktop())
        OnPathChanged(true, true);
    else
        m_browser.ChDir("..");
    GetList().DeselectAll();
}
