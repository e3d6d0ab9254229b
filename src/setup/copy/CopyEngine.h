#pragma once

#include "framework/String.h"
#include "setup/copy/CopyJob.h"
#include "setup/copy/FileCopier.h"
#include "setup/copy/FolderPath.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

struct CopyStatus
{
    std::uint64_t doneBytes = 0;
    std::uint64_t totalBytes = 0;
    bool finished = false; // Every job is done; never true once the copy was stopped.
    CString errorText;     // While there is one, the copy is paused at the job that failed.
};

// The list of copy jobs and the thread that works it off. It needs no window. All members are for
// the thread that owns the engine; from Start until the copy has finished or been stopped, the lists
// of files and folders belong to the copy thread.
class CopyEngine
{
public:
    CopyEngine(CopyRoute route, PathList& createdFolders);
    ~CopyEngine();

    // Why nothing may be copied at all, as the user is told: that there is no program folder, or
    // which part of the archive is damaged. Else empty.
    CString FindObstacle() const;

    // The texts are those of CopyJob.h. QueueFileJob is false when the source does not exist;
    // CopyDirectory walks the folder now, QueueDirJob when the copy gets there.
    bool QueueFileJob(const CString& text);
    void QueueDirJob(const CString& text);
    void CopyDirectory(const CString& text, bool recurse);

    // Before Start: whether any source has been found, or is still to be walked.
    bool HasJobs() const;

    // Before Start: no job is to overwrite this file, if it exists.
    void KeepExistingFile(const CString& path);

    // Before Start: a job for this file writes it even when it has its source's size and time.
    void RewriteExistingFile(const CString& path) { m_copier.NoteRewrittenFile(path); }
    void RewriteEveryExistingFile() { m_copier.RewriteEveryFile(); }

    // Before Start: the first destination that exists and cannot be written; else empty.
    CString FindFileInUse() const;

    // Starts the thread, or fails with the obstacle as the error text.
    void Start();
    CopyStatus GetStatus() const;

    // Break pauses after the present file. GoOn resumes, and tries a failed job again.
    void Break();
    void GoOn();

    // Ends the copy for good and waits for the thread. Complete files stay.
    void Stop();
    bool IsStopped() const { return m_stop.stop_requested(); }

    // Stops, and removes the files and folders that this run brought.
    void RollBack();

    PathList& GetCreatedFiles() { return m_copier.GetCreatedFiles(); }
    const PathList& GetKeptFiles() const { return m_copier.GetKeptFiles(); }

private:
    void Append(std::vector<CopyJob> jobs);
    void CopyFilesThreadProc();
    std::optional<CopyJob> WaitForJob();
    bool RunJob(const CopyJob& job, CString& errorText);

    const CopyRoute m_route;
    std::stop_source m_stop;
    FileCopier m_copier;
    std::thread m_thread;

    // The mutex guards the members below it.
    mutable std::mutex m_mutex;
    std::condition_variable m_resumed;
    std::deque<CopyJob> m_jobs;
    std::uint64_t m_totalBytes = 0;
    bool m_paused = false;
    bool m_finished = false;
    CString m_errorText;
};

// Whether a file exists and cannot be opened, by this process alone, with the given access.
bool IsFileInUse(const char* path, DWORD access);
