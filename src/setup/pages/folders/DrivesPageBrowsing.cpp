// The browse buttons of the folders page.

#include "setup/pages/folders/DrivesPage.h"

#include "Controls/save/SpeichernDialog.h"
#include "foundation/CheckedFormat.h"
#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "setup/pages/SetupMessageBox.h"
#include "setup/pages/folders/FolderProposal.h"
#include "setup/pages/folders/FolderRules.h"
#include "setup/pages/folders/InstalledVersion.h"

#include <windows.h>

// Nothing is stored until the picked folder has passed its checks, so a cancelled dialog or a
// refusal does not put the picked folder into the path.
void DrivesPage::bu_browse_clk(const char* argument)
{
    const Field* const field = FieldOf(argument);
    const bool isProgram = field == &kProgramField;
    // The question about leaving the earlier program folder comes before the dialog opens. For the
    // data folder it is left to the loss of focus or to the confirmation.
    if (!field || (isProgram && m_AskPrevInstall && !AgreesToLeavePrevious(kProgramField)))
        return;

    CString& path = this->*field->path;
    Trace(kTraceSource, "   --> Drives Browse (%s: %s)", isProgram ? "Program" : "Data", path);
    const std::optional<CString> picked =
        PickFolder(path, isProgram ? "DRV_BROWSEPATH_INSTALL" : "DRV_BROWSEPATH_DATA");
    if (!picked)
        return;

    Trace(kTraceSource, "       Selected: %s\\", *picked);
    const CString folder = WithBackslash(*picked);
    if (!(isProgram ? AcceptsProgramFolder(folder) : AcceptsDataFolder(folder)))
        return;

    path = folder;
    Trace(kTraceSource, "       Accepted: %s\\", folder);
    UpdateFreeSpace(true);
}

std::optional<CString> DrivesPage::PickFolder(const CString& start, const char* headKey)
{
    SpeichernDialogParam request = MakeDefaultSaveRequest();
    request.HeadKey = headKey;
    request.FolderOnly = true;
    request.StartPath = start;

    // The dialog can only start in a folder that exists.
    const bool isTemporary = CreateDirectoryA(start, nullptr);
    RemoveEdits();
    SpeichernDialog(&request, "", GetOutermostPage(), nullptr).DoModal();
    RestoreEdits();
    // CreateDirectoryA fails for a folder that is already there, so only one made for the dialog
    // is removed. RemoveDirectoryA takes only empty folders, so one in which the user has made a
    // subfolder stays.
    if (isTemporary)
        RemoveDirectoryA(start);
    return request.Accepted ? std::optional(request.StartPath) : std::nullopt;
}

bool DrivesPage::AcceptsProgramFolder(const CString& folder)
{
    if (!IsValidProgramDrive(folder))
    {
        SetupMessageBox(this, "DRV_NOFIXEDDRIVE", "COMMON_OK");
        return false;
    }

    const CString version = GetProductFileVersion(folder);
    // The question is asked only for a different folder that holds a product older than version 3.
    // An empty version means that no product was found and has returned before front() is used.
    if (folder == m_ProgramPath || version.IsEmpty() || IsVersion3OrLater(version))
        return true;
    const CString question =
        FormatChecked(StringLocalize("DRV_WARNING_OVERWRITE_PROG"), ParseVersion(version).front());
    return SetupMessageBox(this, question, "COMMON_YES", "COMMON_NO") == 0;
}

// The first rule that fails shows its message and ends the check. RefuseEarlierDataFolder may
// reset both paths, so the result must then be false, or the caller would write the refused folder
// over the new proposal.
bool DrivesPage::AcceptsDataFolder(const CString& folder)
{
    if (!IsValidDataDrive(folder))
        SetupMessageBox(this, "DRV_NOFIXEDDRIVE", "COMMON_OK");
    else if (IsEarlierDataFolder(m_PrevBase, folder))
        RefuseEarlierDataFolder();
    else if (!IsValidDataPathName(folder))
        SetupMessageBox(this, "DRV_INVALID_DATAPATHNAME", "COMMON_OK");
    else
        return true;
    return false;
}
