// The end of the installation: the steps after the copy, then the finish page.

#include "setup/copy/CopyFiles.h"

#include "foundation/FilePlaces.h"
#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "framework/Exception.h"
#include "framework/File.h"
#include "framework/ScopeGuard.h"
#include "setup/description/SetupContext.h"
#include "setup/postcopy/ObsoleteFiles.h"
#include "setup/postcopy/PostCopySequence.h"

#include <memory>
#include <utility>
#include <vector>

namespace
{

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

// True when the product is installed, with its import confirmed and an uninstall list that says so.
bool CopyFiles::RunPostCopySequence()
{
    m_isInPostCopySequence = true;
    const ScopeGuard ended([this] { m_isInPostCopySequence = false; });
    PostCopySequence sequence(*this, m_folders, m_engine.GetCreatedFiles(), m_engine.GetKeptFiles(),
                              g_CreatedFolders, m_wantsDesktopShortcut);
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
