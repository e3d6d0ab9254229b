#include "setup/copy/CopyEngine.h"

#include "foundation/Localizer.h"
#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "framework/Handle.h"
#include "setup/archive/KWArc.h"

#include <exception>
#include <utility>

bool IsFileInUse(const char* path, DWORD access)
{
    return PathExists(path) &&
           !UniqueHandle(CreateFileA(path, access, 0, nullptr, OPEN_EXISTING, 0, nullptr));
}

CopyEngine::CopyEngine(CopyRoute route, PathList& createdFolders)
    : m_route(std::move(route)), m_copier(createdFolders, m_stop.get_token(), m_route.programFolder)
{
}

CopyEngine::~CopyEngine()
{
    Stop();
}

CString CopyEngine::FindObstacle() const
{
    if (m_route.programFolder.IsEmpty())
        return Localize("COPY_NO_PROGRAM_FOLDER");
    if (m_route.archive && m_route.archive->GetDamage())
        return DescribeFileError(m_route.archive->GetDamage()->part, m_route.archive->GetDamage()->error);
    return {};
}

bool CopyEngine::QueueFileJob(const CString& text)
{
    const std::optional<CopyJob> job = PlanFileJob(m_route, text);
    if (job)
        Append({*job});
    return job.has_value();
}

void CopyEngine::QueueDirJob(const CString& text)
{
    Append({{CopyJob::Kind::Folder, CString(), text}});
}

void CopyEngine::CopyDirectory(const CString& text, bool recurse)
{
    Append(PlanFolderJobs(m_route, text, recurse, m_stop.get_token()));
}

void CopyEngine::Append(std::vector<CopyJob> jobs)
{
    const std::lock_guard lock(m_mutex);
    for (CopyJob& job : jobs)
    {
        m_totalBytes += job.size;
        m_jobs.push_back(std::move(job));
    }
}

bool CopyEngine::HasJobs() const
{
    const std::lock_guard lock(m_mutex);
    return !m_jobs.empty();
}

void CopyEngine::KeepExistingFile(const CString& path)
{
    if (PathExists(path))
        m_copier.NoteKeptFile(path);
    const std::lock_guard lock(m_mutex);
    for (CopyJob& job : m_jobs)
        job.keepsExisting |= job.destination.CompareNoCase(path) == 0;
}

CString CopyEngine::FindFileInUse() const
{
    const std::lock_guard lock(m_mutex);
    CString folder;
    bool folderExists = false;
    for (const CopyJob& job : m_jobs)
    {
        if (job.kind != CopyJob::Kind::File || job.keepsExisting)
            continue;

        // One look at a folder that is still to be made spares a look at each of its files.
        if (const CString jobFolder = GetPathFolder(job.destination); jobFolder != folder)
        {
            folder = jobFolder;
            folderExists = FolderExists(folder);
        }
        if (folderExists && IsFileInUse(job.destination, GENERIC_WRITE))
            return job.destination;
    }
    return {};
}

void CopyEngine::Start()
{
    if (m_thread.joinable() || IsStopped())
        return;
    const std::lock_guard lock(m_mutex);
    m_errorText = FindObstacle();
    if (m_errorText.IsEmpty())
        m_thread = std::thread(&CopyEngine::CopyFilesThreadProc, this);
}

CopyStatus CopyEngine::GetStatus() const
{
    const std::lock_guard lock(m_mutex);
    return {m_copier.GetDoneBytes(), m_totalBytes, m_finished && !IsStopped(), m_errorText};
}

void CopyEngine::Break()
{
    const std::lock_guard lock(m_mutex);
    m_paused = true;
}

void CopyEngine::GoOn()
{
    const std::lock_guard lock(m_mutex);
    m_paused = false;
    m_errorText.Empty();
    m_resumed.notify_one();
}

void CopyEngine::Stop()
{
    m_stop.request_stop();
    {
        // A wait that takes the stop token would spare this, but it can deadlock in MinGW's runtime.
        const std::lock_guard lock(m_mutex);
        m_resumed.notify_one();
    }
    if (m_thread.joinable())
        m_thread.join();
}

void CopyEngine::RollBack()
{
    Stop();
    m_copier.RollBack();
}

void CopyEngine::CopyFilesThreadProc()
{
    Trace("CopyFilesTread thread starting.");
    while (const std::optional<CopyJob> job = WaitForJob())
    {
        CString errorText;
        if (RunJob(*job, errorText))
            continue;

        const std::lock_guard lock(m_mutex);
        m_jobs.push_front(*job);
        m_errorText = errorText;
        m_paused = true;
    }
}

// Nothing when the copy is over, because it was stopped or because no job is left.
std::optional<CopyJob> CopyEngine::WaitForJob()
{
    std::unique_lock lock(m_mutex);
    m_resumed.wait(lock, [this] { return !m_paused || IsStopped(); });
    if (IsStopped())
        return std::nullopt;

    m_finished = m_jobs.empty();
    if (m_finished)
        return std::nullopt;
    CopyJob job = std::move(m_jobs.front());
    m_jobs.pop_front();
    return job;
}

bool CopyEngine::RunJob(const CopyJob& job, CString& errorText)
{
    try
    {
        if (job.kind != CopyJob::Kind::Folder)
            return m_copier.CopyOneFile(job, errorText);
        CopyDirectory(job.source, false);
        return true;
    }
    catch (const std::exception& error)
    {
        errorText = job.source + '\n' + job.destination + '\n' + error.what();
        return false;
    }
}
