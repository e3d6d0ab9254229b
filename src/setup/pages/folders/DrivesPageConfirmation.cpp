// What the folders page does when the user goes on.

#include "setup/pages/folders/DrivesPage.h"

#include "Controls/save/SaveRules.h"
#include "foundation/AccessRights.h"
#include "foundation/CheckedFormat.h"
#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "framework/ScopeGuard.h"
#include "settings/Settings.h"
#include "setup/copy/FolderPath.h"
#include "setup/copy/InstallationRights.h"
#include "setup/description/IniFolderRegistration.h"
#include "setup/description/SetupContext.h"
#include "setup/description/SetupKey.h"
#include "setup/pages/WizardSteps.h"
#include "setup/pages/folders/DataFolder.h"
#include "setup/pages/folders/FolderProposal.h"
#include "setup/pages/folders/FolderRules.h"
#include "setup/pages/folders/InstalledVersion.h"

#include <windows.h>

#include <tuple>
#include <utility>

namespace
{

// Every user may have written an installation that an earlier version made, its version library
// among it: it becomes the administrators' before anything of it is read. Only the registered
// installation is: any other folder that holds a version library keeps its rights. True when nothing is
// left in the folder that others may still change.
bool ProtectInstalledProduct(const CString& folder, bool isRegistered)
{
    TraceDropped(g_ProductStore.ProtectProductKeys(), "ProtectProductKeys");
    return isRegistered && FolderExists(folder) && PathExists(folder + "KWVer.dll") &&
           ProtectInstallationFolder(folder);
}

CString GetInstalledProgram(const CString& folder)
{
    return folder + (IsPhotoProduct() ? "KWLumbra.exe" : "KW.exe");
}

// What is known of the installed program before this run gave its folder any rights: giving them new
// rights does not make what is in them the administrators'.
struct InstalledProgram
{
    bool isRegistered = false;      // in the folder that the product's key names
    bool wasAdministrators = false; // it and its folder were the administrators' alone
    bool isProtected = false;       // nothing in its folder is left to others
};

// As this run first found the path, before it gave it any rights. A path that is not there is judged
// anew: once its folder is protected, only the administrators can make it.
bool WasAdministratorsAlone(const CString& path)
{
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
        return IsAdministratorsAlone(path);
    const auto [entry, isNew] = g_WasAdministratorsAlone.try_emplace(GetCanonicalPath(path).GetString());
    if (isNew)
        entry->second = IsAdministratorsAlone(path);
    return entry->second;
}

// Only a program that no one but the administrators may have changed.
void StartInstalledProduct(const CString& folder, const InstalledProgram& installed)
{
    Trace(DrivesPage::kTraceSource, "   --> Drives setup exit by call KW");
    const CString program = GetInstalledProgram(folder);
    if (!installed.isRegistered)
        Trace(DrivesPage::kTraceSource, "       %s is not started: it is not the registered installation's",
              program);
    else if (!installed.wasAdministrators)
        Trace(DrivesPage::kTraceSource,
              "       %s is not started: other users could change it or its folder before this setup",
              program);
    else if (!installed.isProtected)
        Trace(DrivesPage::kTraceSource, "       %s is not started: other users may have changed it", program);
    else
        StartProductAtTheEnd(QuotePath(program));
}

void HandOver(const CString& programFolder, const DataLocations& data)
{
    WriteInstallFolders({.program = programFolder,
                         .dataRoot = data.root,
                         .galleries = data.galleries,
                         .database = data.database,
                         .web = data.web,
                         .lex = data.lex,
                         .log = data.log,
                         .cache = data.cache,
                         .images = data.images,
                         .isPrimo = IsPrimoRequested()});
}

void ForgetIfKept(CString& previous, const CString& chosen)
{
    if (previous.CompareNoCase(chosen) == 0)
        previous.Empty();
}

} // namespace

void DrivesPage::bu_ok_clk(const char*)
{
    Trace(kTraceSource, "   --> Drives Exit");
    m_ProgramPath = WithBackslash(m_ProgramPath);
    m_DataPath = WithBackslash(m_DataPath);
    if (!ConfirmInstalledVersion() || !ConfirmLeavingPrevious(kProgramField) || !ConfirmDataFolderIsFree())
        return;

    Trace(kTraceSource, "   --> Program Path: %s\\", m_ProgramPath);
    Trace(kTraceSource, "   --> Data Path   : %s\\", m_DataPath);
    if (!ConfirmLeavingPrevious(kDataField) || !ConfirmFolderRules() || !SetUpFolders())
        return;

    ForgetIfKept(g_PreviousProgramPath, m_ProgramPath);
    ForgetIfKept(g_PreviousDataPath, m_DataPath);
    Goto(IsPhotoProduct() ? wizard::kPhotoContentsPage : wizard::kContentsPage);
}

bool DrivesPage::ConfirmInstalledVersion()
{
    InstalledProgram program;
    program.isRegistered = !m_ProgramPath.IsEmpty() &&
                           GetCanonicalPath(m_ProgramPath) == GetCanonicalPath(ReadRegisteredIniFolder());
    program.wasAdministrators = program.isRegistered && WasAdministratorsAlone(m_ProgramPath) &&
                                WasAdministratorsAlone(GetInstalledProgram(m_ProgramPath));
    g_ProgramFolderWasOpen =
        program.isRegistered && FolderExists(m_ProgramPath) && !WasAdministratorsAlone(m_ProgramPath);
    program.isProtected = ProtectInstalledProduct(m_ProgramPath, program.isRegistered);
    const CString installed = m_ProgramPath.IsEmpty() ? CString() : GetProductFileVersion(m_ProgramPath);
    const CString brought = GetProductFileVersion("");
    if (installed.IsEmpty() || brought.IsEmpty() || ParseVersion(installed) < ParseVersion(brought))
        return true;

    const bool isSame = ParseVersion(installed) == ParseVersion(brought);
    const char* const question = isSame ? "DRV_PREVIOUSINSTALLATIONSAME" : "DRV_PREVIOUSINSTALLATIONNEWER";
    if (!Ask(FormatChecked(StringLocalize(question), installed, brought), "COMMON_EXIT", "COMMON_CONTINUE"))
        return true;

    if (isSame)
        StartInstalledProduct(m_ProgramPath, program);
    bu_cancel_clk("");
    return false;
}

bool DrivesPage::ConfirmLeavingPrevious(const Field& field)
{
    if (!IsLeavingPrevious(field))
        return true;

    RemoveEdits();
    const bool agrees = AgreesToLeavePrevious(field);
    RestoreEdits();
    if (!agrees)
        CheckOnEntry();
    return agrees;
}

bool DrivesPage::ConfirmDataFolderIsFree()
{
    // The earlier gallery's data may be taken over only together with its program folder.
    if (m_ProgramPath.CompareNoCase(m_PrevBase) == 0 || !IsEarlierDataFolder(m_PrevBase, m_DataPath))
        return true;
    RefuseEarlierDataFolder();
    return false;
}

bool DrivesPage::ConfirmFolderRules()
{
    const char* const brokenRule = FindBrokenFolderRule(m_ProgramPath, m_DataPath);
    return !brokenRule || Refuse(brokenRule);
}

// What can fail comes before what changes the settings, and a failure leaves no new folder behind.
bool DrivesPage::SetUpFolders()
{
    PathList newProgramFolders;
    PathList newDataFolders;
    const ScopeGuard removeUnused(
        [&]
        {
            RemoveCreatedFolders(newDataFolders);
            RemoveCreatedFolders(newProgramFolders);
        });

    for (const auto& [folder, made, rights] :
         {std::tuple(m_ProgramPath, &newProgramFolders, FolderRights::kProgram),
          std::tuple(m_DataPath, &newDataFolders, FolderRights::kShared)})
    {
        if (MakeDirPath(folder, made, rights) != ERROR_SUCCESS)
            return Refuse(FormatChecked(StringLocalize("GS_CANTCREATEFOLDER"), folder));
        if (!CanWriteToFolder(folder))
            return Refuse("GS_CANTWRITETOFOLDER");
    }
    if (!SetupKey::Create(SetupKey::kProgram) || !RegisterIniFolder(m_ProgramPath))
        return Refuse("GS_CANTWRITETOFOLDER");

    if (!Settings::IsLoaded())
        Settings::InitTheSettings();
    const std::optional<DataLocations> data = RegisterDataFolder(m_DataPath);
    // The re-check takes the registration back.
    if (!data)
        return Refuse("DRV_INVALID_DATAPATHNAME");
    HandOver(m_ProgramPath, *data);

    // Neither a roll-back nor the uninstaller is to remove the data folder.
    newDataFolders.clear();
    g_CreatedFolders.splice(g_CreatedFolders.end(), newProgramFolders);
    return true;
}

bool DrivesPage::Refuse(const char* text)
{
    Ask(text, "COMMON_OK", nullptr);
    CheckOnEntry();
    return false;
}
