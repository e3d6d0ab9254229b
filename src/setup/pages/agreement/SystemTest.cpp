/*
 * Decides what follows the accepted agreement, from the screen size to the next page or the end of
 * the wizard. A screen that is too small ends it before the database is touched. Otherwise the
 * engine is tried on two temporary files, its status is stored in g_ADOInstallationStatus, and
 * after that the facts are gathered and traced. A failed database test is reported here, while
 * other outcomes go to JudgeSystem, whose verdict is then either followed to a page or shown as a
 * list of missing components.
 */
#include "setup/pages/agreement/SystemTest.h"

#include "Controls/progress/KWProgressBar.h"
#include "components/InstallationStatus.h"
#include "components/JetMdacFileReport.h"
#include "components/LoadedModules.h"
#include "engine/Page.h"
#include "foundation/CheckedFormat.h"
#include "foundation/Launcher.h"
#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "setup/description/SetupContext.h"
#include "setup/pages/SetupMessageBox.h"
#include "setup/pages/WizardSteps.h"
#include "setup/pages/agreement/SystemVerdict.h"

#include <windows.h>

#include <mmsystem.h>

#include <iterator>
#include <random>

namespace
{

constexpr CSize kLeastScreen{1024, 768};
constexpr int kMaxTempNameTries = 1000;
constexpr const char* kHomePage = "https://kestwyn.example/";

// In the order of ADOInstallationStatus.
constexpr const char* kStatusNames[] = {
    "OK",
    "Installation not up-to-date",
    "JET not installed",
    "ADO not installed",
    "DCOM not installed",
    "'CoInitialize' failed",
    "DataBase Test failed",
    "DataBase Compression failed",
};

// Setup ends on a small screen whichever button is chosen: the first one opens the display
// settings, but the result is still false, so the user has to start again after the change.
bool AcceptScreen(Page& page)
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    if (width >= kLeastScreen.cx && height >= kLeastScreen.cy)
        return true;

    Trace("###### Screen Resolution is only %dx%d, exiting! ######", width, height);
    if (SetupMessageBox(&page, "LICENCE_SCREENSIZE", "LICENCE_SCREENSIZE_CHANGE", "COMMON_EXIT") == 0)
        WinExec("rundll32.exe shell32.dll,Control_RunDLL desk.cpl,,3", SW_SHOW);
    return false;
}

void TraceFacts(const SystemFacts& facts)
{
    // The table has to follow the enumeration's order; a status outside it is traced as its
    // number.
    const bool isNamed = facts.status >= 0 && facts.status < std::ssize(kStatusNames);
    Trace("Lizence->ADOInstallationStatus is: %s.",
          isNamed ? CString(kStatusNames[facts.status]) : Formatted("%d", facts.status));
    Trace("Lizence->InternetExplorerVersion is: %d.", facts.internetExplorer.number);
    Trace("Lizence->MdacVersion is: %s.", g_pMdacVersion->GetName());
    Trace("Lizence->JetVersion is: %s.", g_pJetVersion->GetText());
    Trace("Lizence->NetscapeNavigatorVersion is: %d.", facts.netscape.number);
    Trace("Lizence->AdobeAcrobatVersion is: %d.", facts.acrobat.number);
    Trace("Lizence->WindowsVersion Enumver is: %d.", facts.windows);

    // The list is longer than a formatted line may be.
    CString modules;
    TraceLog().WriteLine(DumpLoadedModules(modules));
    LogJetMdacFileVersions();
}

// Returns when the user has chosen to leave.
void ReportDatabaseFailure(Page& page, const SystemFacts& facts)
{
    // The values are button positions, so they must keep the order of the labels passed to
    // SetupMessageBox below.
    enum Answer
    {
        kExit,
        kOpenLog,
        kOpenAdvice,
    };

    LogJetMdacFileVersions();
    const char* const textKey = facts.mdacCode == MdacVersion::kVersionMix ? "LICENCE_DB_TEST_FAILED_MIXED"
                                                                           : "LICENCE_DB_TEST_FAILED";
    // The box comes back after the log or the advice has been opened, so the user can look at both
    // before leaving.
    for (;;)
    {
        switch (SetupMessageBox(&page, textKey, "COMMON_EXIT", "LICENCE_DB_TEST_FAILED_OPEN_LOGFILE",
                                "LICENCE_DB_TEST_FAILED_OPEN_MDACPAGE"))
        {
        case kExit:
            return;
        case kOpenLog:
            // The file is kept, because the next line opens it for the user.
            TraceLog::StopLogging(/*deleteFile=*/false);
            LauncherWinExec(WriteCommand(TraceLog::GetLogFilePath()), SW_SHOW);
            break;
        case kOpenAdvice:
            WinExec(WriteCommandForDocument(page.StringLocalize("LICENCE_DB_TEST_FAILED_MDACFAIL_RTF")),
                    SW_SHOW);
            break;
        }
    }
}

void OpenWebPage(Page& page, CString url)
{
    // The address is a localized text, and one that does not begin with 'h' counts as not found.
    // The home page then takes its place, provided that the user answers with the first button.
    if (!url.View().starts_with('h'))
    {
        if (SetupMessageBox(&page, "URL_NOT_FOUND", "COMMON_OK", "COMMON_EXIT") != 0)
            return;
        url = kHomePage;
    }
    Trace("       Opening URL -> %s", url);
    OpenInBrowser(url);
}

void ReportMissingComponents(Page& page, const SystemVerdict& verdict)
{
    CString text = page.StringLocalize("LIC_REQ_HEADER") + '\n';
    for (const CString& key : verdict.missingKeys)
        text += page.StringLocalize(key) + '\n';
    text += page.StringLocalize("LIC_REQ_TRAILER");

    if (SetupMessageBox(&page, text, "KW_WEB_SITE", "COMMON_EXIT") == 0)
        OpenWebPage(page, page.StringLocalize(verdict.urlKey));
}

void FollowVerdict(Page& page, const SystemVerdict& verdict)
{
    // Passed as an argument, so that a percent sign in a line is not read as a format.
    for (const CString& line : verdict.traces)
        Trace("%s", line);
    if (verdict.nextPage)
        return page.Goto(verdict.nextPage);

    ReportMissingComponents(page, verdict);
    Trace("   --> Lizence Cancel Res");
    LauncherNotifyFinished();
    page.Return(0);
}

} // namespace

void RunSystemTest(Page& page)
{
    if (!AcceptScreen(page))
        return page.Goto(wizard::kExitPage);

    CKWProgressBar progress(page.StringLocalize("LICENCE_DB_TEST_HEAD"),
                            page.StringLocalize("LICENCE_DB_TEST"),
                            /*cancelable=*/false, 0, nullptr, nullptr, true);
    progress.CreateProgressBar(0, false, 0);

    // Nothing is created here, so a single pattern would give the same name twice in a folder
    // without such files. The two patterns give KWTestDB0.mdb and KWTestDB20.mdb.
    const CString database = MakeUniqueTempPath("KWTestDB%d.mdb");
    const CString compacted = MakeUniqueTempPath("KWTestDB2%d.mdb");
    g_ADOInstallationStatus = BTADO_Client_GetADOInstallationStatus(database, compacted);

    const SystemFacts facts = SystemFacts::Gather();
    TraceFacts(facts);
    // The two database failures have to branch off first: no requirement in JudgeSystem looks for
    // them, so on Windows XP, for instance, it could send the user on to the next page.
    if (facts.status != KWDB::DBTestFailed && facts.status != DBCompressionFailed)
        return FollowVerdict(page, JudgeSystem(facts));

    ReportDatabaseFailure(page, facts);
    page.Goto(wizard::kExitPage);
}

CString MakeUniqueTempPath(const char* pattern)
{
    static std::minstd_rand random(timeGetTime());

    char folder[MAX_PATH + 1] = "";
    // For a buffer that is too small the call returns the size it needs, so a result this large
    // means that no path was written.
    if (GetTempPathA(sizeof folder, folder) >= sizeof folder)
        return {};

    int number = 0;
    // The number changes only after a name was found taken: the first try uses 0, later ones a
    // random number below RAND_MAX.
    for (int tries = 0; tries < kMaxTempNameTries; ++tries, number = static_cast<int>(random() % RAND_MAX))
    {
        const CString path = folder + FormatChecked(pattern, number);
        if (!PathExists(path))
            return path;
    }
    return {};
}
