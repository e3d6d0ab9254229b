/*
 * Runs the wizard page on which the program folder and the data folder are typed, browsed for or
 * kept from an earlier installation. A Field of member pointers describes each folder, so that the
 * same handlers serve both, and the first letter of a callback's argument picks the Field.
 * Entering the page fills both paths and the flags that guard them from the proposal. After that
 * the member paths are what counts: typing is copied into them at once, and edits that were
 * removed for a message box are filled from them again.
 */
#include "setup/pages/folders/DrivesPage.h"

#include "components/InstallationStatus.h"
#include "components/InternetExplorerVersion.h"
#include "components/ProgramVersions.h"
#include "foundation/CheckedFormat.h"
#include "foundation/TraceLog.h"
#include "setup/description/IniFolderRegistration.h"
#include "setup/description/SetupContext.h"
#include "setup/description/SetupStartup.h"
#include "setup/pages/SetupMessageBox.h"
#include "setup/pages/WizardSteps.h"
#include "setup/pages/folders/FolderProposal.h"
#include "setup/pages/folders/FolderRules.h"

#include <windows.h>

namespace
{

// The page that leads here on this system.
const char* FindPrecedingPage()
{
    constexpr int kRequiredMdac = 25;
    constexpr int kRequiredExplorer = 4;
    constexpr int kCurrentExplorer = 6;
    constexpr int kCurrentAcrobat = 500;
    constexpr int kCurrentNetscape = 600;

    // With a setup archive the installed components play no part, so none of their versions is
    // queried.
    if (g_SetupArchive)
        return wizard::kAgreementPage;

    const int explorer = InternetExplorerVersion().GetMajorVersion();
    // The null test must stand before GetMajorVersion, and a missing MDAC version counts as too
    // old. With MDAC 25 and Explorer 5 this test passes, but the next one still picks the optional
    // page, since 5 is below 6.
    if (BTADO_Client_GetADOInstallationStatus(nullptr, nullptr) != ADOInstallationOK || !g_pMdacVersion ||
        g_pMdacVersion->GetMajorVersion() < kRequiredMdac || explorer < kRequiredExplorer)
        return wizard::kRequiredComponentsPage;
    if (explorer < kCurrentExplorer || AdobeAcrobatVersion().GetVersionNumber() < kCurrentAcrobat ||
        NetscapeNavigatorVersion().GetVersionNumber() < kCurrentNetscape)
        return wizard::kOptionalComponentsPage;
    return wizard::kAgreementPage;
}

} // namespace

// The handlers tell the two folders apart by the address of these objects, so a Field must be
// passed by reference or pointer and never copied. The previous path is a pointer to a global, so
// a Field sees at once when the proposal refills it or ForgetPreviousFolders empties it.
const DrivesPage::Field DrivesPage::kProgramField = {"ed_programpath", &DrivesPage::m_ProgramPath,
                                                     &DrivesPage::m_AskPrevInstall, &g_PreviousProgramPath,
                                                     "DRV_PREVIOUSINSTALLATION"};
const DrivesPage::Field DrivesPage::kDataField = {"ed_datapath", &DrivesPage::m_DataPath,
                                                  &DrivesPage::m_AskPrevData, &g_PreviousDataPath,
                                                  "DRV_PREVIOUSDATA"};

PageCallbacks DrivesPage::Callbacks()
{
    return {{"edit_path_changed", &DrivesPage::edit_path_changed},
            {"edit_path_nofocus", &DrivesPage::edit_path_nofocus},
            {"bu_browse_clk", &DrivesPage::bu_browse_clk},
            {"bu_cancel_clk", &DrivesPage::bu_cancel_clk},
            {"bu_back_clk", &DrivesPage::bu_back_clk},
            {"bu_ok_clk", &DrivesPage::bu_ok_clk}};
}

DrivesPage::DrivesPage(const PageArguments& arguments) : Page(arguments)
{
    Trace(kTraceSource, "   --> Drives Enter");
    SetCurrentDirectoryA(g_SetupFolder);
    InitWithSubclass();
    CentrePageOnBackground(*this);
    Object("Background");
    Object("Back");
    Text("txt_SelectDataPath",
         StringLocalize(IsPhotoProduct() ? "DRV_SELECTDATA_LUMBRA" : "DRV_SELECTDATA_NETRA"));
    // Comes after the page is set up, because it writes the edits and the free space texts.
    CheckOnEntry();
    ::SetFocus(GetHWnd());
}

DrivesPage::~DrivesPage()
{
    // The current directory belongs to the whole process, so it is set back here whatever has
    // changed it while the page was open.
    SetCurrentDirectoryA(g_SetupFolder);
}

void DrivesPage::edit_path_changed(const char* argument)
{
    const Field* const field = FieldOf(argument);
    if (!field)
        return;

    CString& path = this->*field->path;
    // The old root has to be read before the path is overwritten. Typing on from "C:\Kest" to
    // "C:\Kestw" leaves the root the same, so the drives are not asked for their room at every
    // keystroke.
    const CString oldRoot = GetDriveRoot(path);
    path = GetEditText(field->edit);
    UpdateFreeSpace(GetDriveRoot(path) != oldRoot);
}

void DrivesPage::edit_path_nofocus(const char* argument)
{
    const Field* const field = FieldOf(argument);
    if (!field)
        return;

    if (IsLeavingPrevious(*field))
        AskAboutTypedFolder(*field);
    // This looks at the other folder's edit, not at the one that lost the focus. Nothing is
    // written when that edit already shows its path.
    RestoreEdit(field == &kDataField ? kProgramField : kDataField);
}

void DrivesPage::AskAboutTypedFolder(const Field& field)
{
    for (const char* const name : {kDataField.edit, kProgramField.edit})
    {
        if (TextEdit* const edit = SearchEdit(name))
            edit->Deactivate();
    }
    if (!AgreesToLeavePrevious(field))
    {
        // Only this folder goes back, and the other keeps what was typed. A no in
        // ConfirmLeavingPrevious goes through CheckOnEntry instead and resets both.
        this->*field.path = *field.previousPath;
        UpdateFreeSpace(true);
    }
}

void DrivesPage::bu_cancel_clk(const char*)
{
    Trace(kTraceSource, "   --> Drives Cancel");
    ForgetPreviousFolders();
    CancelWizard(*this);
}

void DrivesPage::bu_back_clk(const char*)
{
    Trace(kTraceSource, "   --> Drives Back");
    // Entering the page again fills the two globals afresh through ProposeFolders.
    ForgetPreviousFolders();
    Goto(FindPrecedingPage());
}

// An empty argument has no first letter and so gives null, which the callers must test before they
// use the result.
const DrivesPage::Field* DrivesPage::FieldOf(const char* argument)
{
    const CString letter = CString(argument).Left(1);
    return letter == "i" ? &kProgramField : letter == "d" ? &kDataField : nullptr;
}

void DrivesPage::CheckOnEntry()
{
    DetectPreviousInstallation();
    UpdateFreeSpace(true);
}

void DrivesPage::DetectPreviousInstallation()
{
    // Coming back withdraws a confirmation: the earlier installation is to be found again, and is
    // intact if the wizard is cancelled here or on a page before; a first installation leaves no
    // registration behind.
    WithdrawIniFolder();

    const FolderProposal proposal = ProposeFolders();
    m_ProgramPath = proposal.program;
    m_DataPath = proposal.data;
    // Both flags start with the same value and may part later, since agreeing to leave one folder
    // lowers only that folder's flag.
    m_AskPrevInstall = m_AskPrevData = proposal.askBeforeLeaving;
    m_PrevBase = FindEarlierBaseFolder();
}

// The edits are checked at every call, while the drives are queried only with refresh.
void DrivesPage::UpdateFreeSpace(bool refresh)
{
    RestoreEdits();
    if (!refresh)
        return;

    Text("txt_FreeSpaceInstall", DescribeFreeSpace(FormatFreeSpace(GetDriveRoot(m_ProgramPath))));
    // The room behind a network path is not measured but shown as unknown. Without this case a
    // result of 0 would be shown as an invalid path.
    Text("txt_FreeSpaceData",
         DescribeFreeSpace(IsNetworkPath(m_DataPath) ? StringLocalize("DRV_FREESPACE_UNKNOWN")
                                                     : FormatFreeSpace(GetDriveRoot(m_DataPath))));
}

CString DrivesPage::FormatFreeSpace(const CString& root) const
{
    const double bytes = GetDriveFreeSpace(root);
    // A full drive and a missing one both give 0. The empty string carries that to
    // DescribeFreeSpace, which shows the text for an invalid path in place of a size.
    if (bytes == 0)
        return {};
    const ScaledSize size = ScaleSize(bytes);
    return size.number + ' ' + StringLocalize(size.unitKey);
}

CString DrivesPage::DescribeFreeSpace(const CString& room) const
{
    return room.IsEmpty() ? StringLocalize("DRV_FREESPACE_INVALIDPATH")
                          : FormatChecked(StringLocalize("DRV_FREESPACE"), room);
}

// Nothing typed is lost with the edits, because edit_path_changed has already copied it into the
// member paths.
void DrivesPage::RemoveEdits()
{
    KillEdit(kDataField.edit);
    KillEdit(kProgramField.edit);
}

void DrivesPage::RestoreEdit(const Field& field)
{
    // Setting an edit's text moves its caret.
    if (!SearchEdit(field.edit) || GetEditText(field.edit) != this->*field.path)
        SetEditText(field.edit, this->*field.path);
}

void DrivesPage::RestoreEdits()
{
    RestoreEdit(kProgramField);
    RestoreEdit(kDataField);
}

bool DrivesPage::Ask(const char* text, const char* firstKey, const char* secondKey)
{
    RemoveEdits();
    const int answer = SetupMessageBox(this, text, firstKey, secondKey);
    RestoreEdits();
    return answer == 0;
}

// Once the user has agreed, the flag stays down and the folder may change freely until the page
// proposes its folders again.
bool DrivesPage::IsLeavingPrevious(const Field& field) const
{
    return this->*field.askBeforeLeaving && this->*field.path != *field.previousPath;
}

bool DrivesPage::AgreesToLeavePrevious(const Field& field)
{
    // The flag is down while the question is open, so that nothing asks it a second time.
    this->*field.askBeforeLeaving = false;
    const bool agrees = SetupMessageBox(this, field.leavingQuestion, "COMMON_OK", "COMMON_CANCEL") == 0;
    // After a no the flag is up again, so the next attempt to leave the folder asks once more.
    this->*field.askBeforeLeaving = !agrees;
    return agrees;
}

void DrivesPage::RefuseEarlierDataFolder()
{
    // Neither answer accepts the folder. The first button shows the member paths as they stand, so
    // a typed folder can be corrected; the other one drops both choices for a new proposal.
    if (SetupMessageBox(this, "DRV_WARNING_OVERWRITE_DATA", "COMMON_OK", "COMMON_BACK") == 0)
        UpdateFreeSpace(true);
    else
        CheckOnEntry();
}
