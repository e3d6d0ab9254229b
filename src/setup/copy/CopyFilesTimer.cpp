// The copying page's timer: the progress display, and the steps that end the copy.

#include "setup/copy/CopyFiles.h"

#include "foundation/CheckedFormat.h"
#include "foundation/FilePlaces.h"
#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "framework/Exception.h"
#include "framework/File.h"
#include "framework/ScopeGuard.h"
#include "setup/description/ProductNames.h"
#include "setup/description/SetupContext.h"
#include "setup/postcopy/ObsoleteFiles.h"
#include "setup/postcopy/PostCopySequence.h"

#include <memory>
#include <utility>
#include <vector>

namespace
{

constexpr DWORD kTickPeriod = 100;
constexpr DWORD kFullBarPeriod = 1000;
constexpr int kHundredPercent = 100;

// Appends the setup's log to its namesake among the product's logs, where a support request finds it.
// Every user may write the data folder and may have put anything under that name, or named another
// log folder in its ini file; then the log stays where it is, and says why.
void AppendLogTo(const CString& logFolder, const CString& dataFolder)
{
    const CString logPath = TraceLog::GetLogFilePath();
    const CString targetPath = WithBackslash(logFolder) + GetPathFileName(logPath);
    if (logFolder.IsEmpty() || targetPath.CompareNoCase(logPath) == 0)
        return;
    if (!LiesInFolder(targetPath, dataFolder))
        return Trace("       The log stays in %s: %s lies outside the data folder, or behind a link", logPath,
                     logFolder);

    TraceLog::FlushBuffers();
    const UniqueHandle target =
        places::OpenPlainFileToWrite(targetPath.GetString(), dataFolder.GetString(), true);
    if (!target)
        return Trace("       The log stays in %s: %s is no plain file of its own (%u)", logPath, targetPath,
                     GetLastError());
    try
    {
        CFile log(logPath, CFile::modeRead | CFile::shareDenyNone);
        std::vector<char> text(log.GetLength());
        const UINT length = log.Read(text.data(), static_cast<UINT>(text.size()));
        DWORD written = 0;
        if (!WriteFile(target.Get(), text.data(), length, &written, nullptr) || written != length)
            Trace("       The log was not copied in full: error %u", GetLastError());
    }
    catch (CFileException* caught)
    {
        const std::unique_ptr<CException> exception(caught);
        Trace("       The log was not copied: %s", exception->GetErrorMessage());
    }
}

} // namespace

void CopyFiles::ScheduleTick()
{
    SetTimer(m_stage == Stage::Finishing ? kFullBarPeriod : kTickPeriod, &CopyFiles::OnCopyTimer, 0);
}

void CopyFiles::OnCopyTimer(DWORD /*value*/)
{
    if (m_engine.IsStopped())
        return;

    // Timers fire while the page waits for an answer or a program too, and nothing may go ahead of those.
    if (m_isAsking || m_isInPostCopySequence)
        return ScheduleTick();
    if (m_stage == Stage::Finishing)
        return CompleteInstallation();

    const CopyStatus status = m_engine.GetStatus();
    if (!status.errorText.IsEmpty())
        return FailWith(status.errorText);
    UpdateProgress(status);
    if (status.finished)
        BeginFinishing();
    ScheduleTick();
}

void CopyFiles::UpdateProgress(const CopyStatus& status)
{
    // Files that are never copied count only in the total, so the end is shown outright.
    const std::uint64_t done = status.finished ? status.totalBytes : status.doneBytes;
    GetProgressPercent(done, status.totalBytes, TextAboutProduct("COPY_FILES"),
                       StringLocalize("COPY_FILES_DONE"));
}

void CopyFiles::GetProgressPercent(std::int64_t done, std::int64_t total, const char* text,
                                   const char* percentFormat)
{
    if (total <= 0 || done < 0 || done > total)
        return;
    if (m_bar)
        m_bar->SetLength(static_cast<int>(CopyProgressBar::kWidth * done / total));
    Text("CopyingDone", FormatChecked(percentFormat, static_cast<int>(kHundredPercent * done / total)));
    Text("Copying", text);
    AnimationCycle();
}

void CopyFiles::BeginFinishing()
{
    m_stage = Stage::Finishing;
    KillButton("Stop");
    Text("Copying", TextAboutProduct("CREATING_START_MENU_ENTRIES"));
    Text("CopyingDone", "");
    Text("txt_Stop", "");
}

// True when the product is installed, with its import confirmed and an uninstall list that says so.
bool CopyFiles::RunPostCopySequence()
{
    m_isInPostCopySequence = true;
    const ScopeGuard ended([this] { m_isInPostCopySequence = false; });
    PostCopySequence sequence(*this, m_folders, m_engine.GetCreatedFiles(), g_CreatedFolders,
                              m_wantsDesktopShortcut);
    return sequence.Run() && !m_engine.IsStopped();
}

void CopyFiles::CompleteInstallation()
{
    m_stage = Stage::Complete;
    AnimationCycle();
    if (RunPostCopySequence() && !g_PreviousProgramPath.IsEmpty())
        RemoveObsoleteFiles(std::exchange(g_PreviousProgramPath, {}), m_folders, m_engine.GetKeptFiles());

    // After an import that failed, the page has already asked for another, and that request wins.
    Trace("   --> CopyFiles FinishOK");
    AppendLogTo(m_folders.log, m_folders.dataRoot);
    Goto("FinishOK", g_StartCommand);
}

CString CopyFiles::TextAboutProduct(const char* key) const
{
    return FormatChecked(StringLocalize(key), GetProductDisplayName(g_ProductShortName));
}
