#include "setup/copy/CopyFiles.h"

#include "foundation/CheckedFormat.h"
#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "framework/ScopeGuard.h"
#include "setup/copy/EarlierGallery.h"
#include "setup/copy/ExtraComponents.h"
#include "setup/copy/RunningPrograms.h"
#include "setup/description/IniFolderRegistration.h"
#include "setup/description/ProductNames.h"
#include "setup/description/SetupContext.h"
#include "setup/description/SetupDescription.h"
#include "setup/description/SetupStartup.h"
#include "setup/description/SetupVariables.h"
#include "setup/pages/SetupMessageBox.h"
#include "setup/postcopy/ComponentInstallers.h"
#include "setup/postcopy/PostCopyPrograms.h"

namespace
{

constexpr int kFirstButton = 0;

InstallFolders TakeOverFolders()
{
    Trace("   --> CopyFiles Enter");
    const std::optional<InstallFolders> folders = ReadInstallFolders();
    if (!folders)
    {
        Trace("       ERROR: No Directories are set in the Registry!!");
        return {};
    }
    Trace("       Program Files: %s", folders->program);
    Trace("       Data RootDir : %s", folders->dataRoot);
    Trace("        - Galleries : %s", folders->galleries);
    Trace("        - DB        : %s", folders->database);
    Trace("        - Web       : %s", folders->web);
    Trace("        - Lex       : %s", folders->lex);
    Trace("        - Log       : %s", folders->log);
    Trace("        - Cache     : %s", folders->cache);
    Trace("        - Images    : %s", folders->images);
    return *folders;
}

} // namespace

PageCallbacks CopyFiles::Callbacks()
{
    return {
        {"CopyAllStuff", &CopyFiles::CopyAllStuff},
        {"CopyDir", &CopyFiles::CopyDir},
        {"CopyFile", &CopyFiles::CopyOneListedFile},
        {"SetCurrDir", &CopyFiles::SetCurrDir},
        {"Stop", &CopyFiles::Stop},
        {"Break", &CopyFiles::Break},
        {"SetCopyFilesText", &CopyFiles::SetCopyFilesText},
        {"GoOn", &CopyFiles::GoOn},
        {"ModifyAmbroIni", &CopyFiles::ModifyAmbroIni},
        {"ShowReallyFinishText", &CopyFiles::ShowReallyFinishText},
    };
}

CopyFiles::CopyFiles(const PageArguments& arguments)
    : Page(arguments),
      m_folders(TakeOverFolders()),
      m_engine({g_SetupArchive.get(), g_SourceFolder, m_folders.program}, g_CreatedFolders)
{
    if (m_engine.FindObstacle().IsEmpty())
    {
        // The copy tells of a folder that it cannot write to.
        TraceDropped(MakeDirPath(m_folders.program, &g_CreatedFolders), "MakeDirPath", m_folders.program);
        TraceDropped(MakeDirPath(m_folders.dataRoot, &g_CreatedFolders, FolderRights::kShared), "MakeDirPath",
                     m_folders.dataRoot);
    }
    InitWithSubclass();
    CentrePageOnBackground(*this);
    Object("Background");
}

void CopyFiles::PostInitHook()
{
    if (const CString obstacle = m_engine.FindObstacle(); !obstacle.IsEmpty())
        return FailWith(obstacle);
    if (!InstallComponents())
        return;

    ShowCopyControls();
    const std::optional<ProductKey> outdatedKey = FindOutdatedProductKey(m_folders.program, g_SetupFolder);
    g_AppName = ReadSetupInfo("AppName");
    g_ProductDisplayName = GetEditionDisplayName(g_ProductShortName, m_folders.isPrimo, g_ProductShortName);

    CopyAllStuff("");
    if (m_engine.IsStopped())
        return;
    if (outdatedKey)
        DeleteProductKey(*outdatedKey);
    DropFromGalleryDataPaths(m_folders);
}

// False when the setup ends here: for a restart of Windows, or because the user has stopped it.
bool CopyFiles::InstallComponents()
{
    Object("ob_fensterkleinohnebar");
    ComponentInstallers installers(*this);
    installers.InstallContribComponents();
    Text("txt_Contrib", "");
    KillObject("ob_fensterkleinohnebar");
    return !installers.IsRestartPending() && !m_engine.IsStopped();
}

void CopyFiles::ShowCopyControls()
{
    CreateProgressBitmap();
    for (const char* name : {"box", "SliderTop", "Back"})
        Object(name);
    Button("Stop");
    Text("txt_Stop", StringLocalize("COMMON_STOP"));
    SetCopyFilesText("");
}

void CopyFiles::CopyAllStuff(const char* /*argument*/)
{
    if (m_stage != Stage::Preparing || m_isAsking || m_engine.IsStopped())
        return;

    const std::vector<CString> programs = ReadSetupList(SetupSectionName("CheckIsRunning"), "File");
    if (!WaitUntilFree("INSTANCES_RUNNING_ERROR_PROCESS", "Program running",
                       [&] { return FindRunningProgram(programs); }))
        return Abandon();

    if (!QueueSetupDescription())
        return FailWith(FormatChecked(StringLocalize("COPY_NO_SOURCES"),
                                      g_SetupArchive ? g_ResourceFile : g_SourceFolder));
    m_wantsDesktopShortcut = QueueExtraComponents(m_engine);
    if (!WaitUntilFree("INSTANCES_RUNNING_ERROR_FILE", "File in use", [&] { return FindFileInUse(); }))
        return Abandon();

    m_engine.GoOn();
    m_engine.Start();
    m_stage = Stage::Copying;
    ScheduleTick();
}

// False when the description lists sources and not one of them is there. A single one may be missing,
// but an installation of nothing must neither be called a success nor replace an earlier one.
bool CopyFiles::QueueSetupDescription()
{
    for (CString& folder : ReadSetupList(SetupSectionName("SetupMakeDirs"), "MakeDir"))
    {
        const bool mayRollBack = ExpandSetupVariables(folder, m_folders);
        // The data folder's grant goes only to a folder that lies in it, also by its links.
        const bool isData = IsPathInFolder(folder, m_folders.dataRoot);
        const CString& place = isData ? m_folders.dataRoot : m_folders.program;
        const bool hasPlace = isData || IsPathInFolder(folder, m_folders.program);
        const int result = MakeDirPath(folder, mayRollBack ? &g_CreatedFolders : nullptr,
                                       isData ? FolderRights::kShared : FolderRights::kProgram,
                                       hasPlace ? place.GetString() : nullptr);
        if (result == ERROR_CANT_RESOLVE_FILENAME)
            Trace("       %s is not made: a link below %s leads elsewhere", folder, place);
        else
            TraceDropped(result, "MakeDirPath", folder);
    }

    const std::vector<CString> folders = ReadSetupList(SetupSectionName("SetupDirs"), "Dir");
    const std::vector<CString> files =
        ReadSetupList(EditionSectionName("SetupFiles", m_folders.isPrimo), "File");
    for (const CString& text : folders)
        m_engine.CopyDirectory(text, false);
    for (const CString& text : files)
        m_engine.QueueFileJob(text);
    if (!m_engine.HasJobs())
        return folders.empty() && files.empty();

    for (const CString& path : ReadSetupList(SetupSectionName("NoOverwriteFile"), "File"))
        m_engine.KeepExistingFile(WithSetupVariables(path, m_folders));

    // Another user may have left a file of the same size and time, which the setup would then run.
    for (const CString& path : FindPostCopyProgramFiles(m_folders))
        m_engine.RewriteExistingFile(path);
    // Or any file at all, where every user could write the program folder until this run.
    if (g_ProgramFolderWasOpen)
    {
        Trace("       Every file is written anew: other users could change the program folder before");
        m_engine.RewriteEveryExistingFile();
    }
    return true;
}

CString CopyFiles::FindFileInUse() const
{
    if (const CString destination = m_engine.FindFileInUse(); !destination.IsEmpty())
        return destination;

    // No job writes the product's settings, but the steps after the copy do.
    const CString settings = m_folders.program + "ambro.ini";
    return IsFileInUse(settings, GENERIC_READ | GENERIC_WRITE) ? settings : CString();
}

// Asks for as long as the search names a program or a file. False when the user gives up.
bool CopyFiles::WaitUntilFree(const char* kindKey, const char* traceName,
                              const std::function<CString()>& findBusy)
{
    for (CString busy = findBusy(); !busy.IsEmpty(); busy = findBusy())
    {
        Trace("   --> CopyFiles %s: %s", traceName, busy);
        const CString question =
            FormatChecked(StringLocalize("INSTANCES_RUNNING_ERROR"), StringLocalize(kindKey), busy);
        const bool retries = Ask(question, "COMMON_RETRY", "COMMON_CANCEL") == kFirstButton;
        Trace("   --> CopyFiles %s", retries ? "Retry" : "Cancel");
        if (!retries)
            return false;
    }
    return true;
}

int CopyFiles::Ask(const char* text, const char* firstButton, const char* secondButton)
{
    m_isAsking = true;
    const ScopeGuard answered([this] { m_isAsking = false; });
    return SetupMessageBox(this, text, firstButton, secondButton);
}

void CopyFiles::FailWith(const char* errorText)
{
    Trace("       ERROR: %s", errorText);
    Ask(errorText, "COMMON_CANCEL");
    Abandon();
}

void CopyFiles::Abandon()
{
    Trace("   --> CopyFiles Abandon: the setup ends");
    // Once every file is copied, a first installation stays installed, and so does its settings folder.
    LeaveWizard(/*filesStay=*/m_stage == Stage::Finishing || m_stage == Stage::Complete);
}

void CopyFiles::LeaveWizard(bool filesStay)
{
    m_engine.Stop();
    AbandonIniFolder(filesStay);
    Goto("KestwynPage");
}

void CopyFiles::CopyDir(const char* text)
{
    m_engine.QueueDirJob(text);
}

void CopyFiles::CopyOneListedFile(const char* text)
{
    m_engine.QueueFileJob(text);
}

void CopyFiles::SetCurrDir(const char* folder)
{
    SetCurrentDirectoryA(folder);
}

void CopyFiles::Stop(const char* /*argument*/)
{
    Trace("   --> CopyFiles Stop");
    m_engine.RollBack();
    // The roll-back takes every file away, even at the full bar; only once the steps after the copy
    // have listed them for the uninstaller is there nothing left for it.
    LeaveWizard(/*filesStay=*/m_stage == Stage::Complete);
}

void CopyFiles::Break(const char* /*argument*/)
{
    m_engine.Break();
}

void CopyFiles::SetCopyFilesText(const char* /*argument*/)
{
    Text("Copying", TextAboutProduct("COPY_FILES"));
}

void CopyFiles::GoOn(const char* /*argument*/)
{
    Trace("   --> CopyFiles GoOn");
    m_engine.GoOn();
}

void CopyFiles::ModifyAmbroIni(const char* /*argument*/)
{
    // During the copy, the lists of what was made belong to the copy thread.
    if (m_stage != Stage::Copying && !m_isInPostCopySequence)
        RunPostCopySequence();
}

void CopyFiles::ShowReallyFinishText(const char* /*argument*/)
{
    // Closing the window comes here too, and no disabled button prevents that.
    if (m_isAsking || m_isInPostCopySequence || m_stage == Stage::Complete)
        return;

    Trace("   --> CopyFiles Break");
    m_engine.Break();
    if (Ask(StringLocalize("REALLY_FINISH"), "COMMON_OK", "COMMON_CONTINUE") == kFirstButton)
        Stop("");
    else
        GoOn("");
}
