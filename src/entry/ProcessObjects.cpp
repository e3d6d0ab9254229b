// The process-wide objects of the library, in the order in which they are built. Their headers
// declare them; they are defined here, in one translation unit, because only there does the
// language promise an order. The runtime builds them before the entry point sees the process attach
// and destroys them, last first, after it has seen the detach. So while an object is built or
// destroyed, those below it do not exist.

#include "Controls/KWDialog.h"
#include "Controls/messagebox/HinweisfensterPage.h"
#include "Controls/progress/ProgressDisplays.h"
#include "Controls/save/SpeichernDialog.h"
#include "components/InternetExplorerVersion.h"
#include "components/ProgramVersions.h"
#include "foundation/ExceptionLog.h"
#include "foundation/KWDebugMonitor.h"
#include "foundation/Launcher.h"
#include "foundation/Localizer.h"
#include "foundation/ProductVersion.h"
#include "foundation/log/LogFile.h"
#include "gallery/page/GalerieSpeichernPage.h"
#include "settings/Settings.h"
#include "settings/SettingsSlotPool.h"
#include "setup/copy/CopyFiles.h"
#include "setup/description/IniFolderRegistration.h"
#include "setup/description/SetupContext.h"
#include "setup/pages/CDStartSplashPage.h"
#include "setup/pages/FinishOK.h"
#include "setup/pages/KestwynPage.h"
#include "setup/pages/ProgOhneBarPage.h"
#include "setup/pages/agreement/LizencePage.h"
#include "setup/pages/components/Selector1Page.h"
#include "setup/pages/contents/Selector2Page.h"
#include "setup/pages/folders/DrivesPage.h"
#include "setup/pages/folders/FolderProposal.h"
#include "setup/support/SetupStatusListener.h"

#include <memory>

// The open dialogs.
std::list<CKWDialog*> CKWDialog::sm_lstDialogs;

// The progress displays.
ProgressDisplays g_progressDisplays;

// The save dialog's remembered values.
Parameter s_SpeichernDialogParameter;

// The CD start page.
const PageClassRegistration<CDStartSplashPage> g_cdStartPageClass;

// The copying page.
const PageClassRegistration<CopyFiles> g_copyFilesPageClass;
std::unique_ptr<COProcDispatcher> g_setupStatusDispatcher;

// The folders page.
const PageClassRegistration<DrivesPage> g_drivesPageClass;

// The launcher's channel name.
LauncherChannel g_launcherChannel;

// The finish page.
const PageClassRegistration<FinishOK> g_finishPageClass;

// The gallery save page.
Parameter s_SpeichernParameter;
const PageClassRegistration<GalerieSpeichernPage> g_galerieSpeichernPageClass;

// The product's version information.
ProductVersionInfo g_productVersionInfo;

// The message page.
const PageClassRegistration<HinweisfensterPage> g_hinweisfensterPageClass;

// The licence-agreement page.
const PageClassRegistration<LizencePage> g_agreementPageClass;

// The localizer.
ProcessObject<Localizer> g_localizer;

// The exception log.
ProcessObject<ExceptionLog> g_exceptionLog;

// The progress page without a bar.
const PageClassRegistration<ProgOhneBarPage> g_progOhneBarPageClass;

// The components page and the contents page.
const PageClassRegistration<Selector1Page> g_componentsPageClass;
const PageClassRegistration<Selector2Page> g_contentsPageClass;

// The setup context.
KWRegistryMFC g_SetupStore;
KWRegistryMFC g_ProductStore;
KWRegistryMFC g_IniStore;
bool g_SetupContextStarted = false;
CString g_ProductShortName;
CString g_ResourceFile;
std::unique_ptr<KWArc> g_SetupArchive;
CString g_HomeFolder;
CString g_SourceFolder;
CString g_SetupFolder;
PictureRef g_BackgroundPicture;
CString g_LanguageLetter;
CString g_HelpLanguages;
bool g_bUserIsAdmin = false;
std::unique_ptr<MdacVersion> g_pMdacVersion;
std::unique_ptr<JetVersion> g_pJetVersion;
int g_ADOInstallationStatus = 0;
CString g_PreviousProgramPath;
CString g_PreviousDataPath;
CString g_ReplacedIniFolder;
bool g_ProgramFolderWasOpen = false;
std::map<std::string, bool> g_WasAdministratorsAlone;
CString g_AppName;
CString g_ProductDisplayName;
CString g_StartCommand;
PathList g_CreatedFolders;

// Beside the definitions, so that a value added to the context is added here too.
void ResetSetupContext()
{
    // A store is a named object, which cannot be assigned, so each is built anew in its place.
    for (KWRegistryMFC* store : {&g_SetupStore, &g_ProductStore, &g_IniStore})
    {
        std::destroy_at(store);
        std::construct_at(store);
    }
    g_SetupContextStarted = false;
    g_SetupArchive.reset();
    g_BackgroundPicture = {};
    g_bUserIsAdmin = false;
    g_pMdacVersion.reset();
    g_pJetVersion.reset();
    g_ADOInstallationStatus = 0;
    g_CreatedFolders.clear();
    g_ProgramFolderWasOpen = false;
    g_WasAdministratorsAlone.clear();
    ResetIniFolderRegistration();
    g_MayAskPreviousFolders = true;
    for (CString* text :
         {&g_ProductShortName, &g_ResourceFile, &g_HomeFolder, &g_SourceFolder, &g_SetupFolder,
          &g_LanguageLetter, &g_HelpLanguages, &g_PreviousProgramPath, &g_PreviousDataPath,
          &g_ReplacedIniFolder, &g_AppName, &g_ProductDisplayName, &g_StartCommand})
        text->Empty();
}

// The probes of the browsers, the PDF reader and Windows.
const InternetExplorerVersion g_InternetExplorerVersion;
const NetscapeNavigatorVersion g_NetscapeNavigatorVersion;
const AdobeAcrobatVersion g_AdobeAcrobatVersion;
const WindowsVersion g_WindowsVersion;

// The settings: the first process to attach loads them here.
SettingsSlotPool g_settingsSlotPool = InitSettingsSlotPool();
Settings g_settings;

// The debug monitor.
ProcessObject<DebugTags> g_debugTags;

// The exit page.
const PageClassRegistration<KestwynPage> g_kestwynPageClass;

// The trace log. Lines written by the objects above, as they are built or destroyed, are dropped.
ProcessObject<LogFile> g_logFile;
