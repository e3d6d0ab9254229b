#pragma once

#include "foundation/Paths.h"
#include "framework/String.h"
#include "setup/copy/CopyJob.h"
#include "setup/copy/FolderPath.h"

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <set>
#include <stop_token>
#include <vector>

// "path:", a line break and the system's text for a Windows error code.
CString DescribeFileError(const CString& path, DWORD error);

// Copies one file after another and remembers what it made, so that it can take that back. A
// destination is either complete or as it was before. Only GetDoneBytes serves a second thread.
class FileCopier
{
public:
    // A destination in the program folder is written, and taken back, only where no link leads out of it.
    FileCopier(PathList& createdFolders, std::stop_token stop, CString programFolder);

    // True when the file was copied or did not need to be. After a failure the error text says why;
    // it is empty when the reason was a request to stop.
    bool CopyOneFile(const CopyJob& job, CString& errorText);

    std::uint64_t GetDoneBytes() const { return m_doneBytes; }

    // Every file that is now a copy of its source: new, replaced or found current. Others may add what
    // they create, or take the list over.
    PathList& GetCreatedFiles() { return m_createdFiles; }

    // The files of the installation that were there already and are not to be overwritten.
    const PathList& GetKeptFiles() const { return m_keptFiles; }
    void NoteKeptFile(const CString& path) { m_keptFiles.push_back(path); }

    // A file that is written from its source even when it has the source's size and time, because
    // the setup runs or loads it and every user may have put one there.
    void NoteRewrittenFile(const CString& path) { m_rewrittenFiles.insert(GetCanonicalPath(path)); }

    // The same for every file, where every user may have changed any of them.
    void RewriteEveryFile() { m_rewritesEveryFile = true; }

    // Deletes the listed files that were not there before, then the listed folders that are empty. What
    // cannot be deleted leaves a line in the log.
    void RollBack();

private:
    class Source;
    class Sink;

    void Copy(const CopyJob& job);
    bool Create(Source& source, const CopyJob& job);
    void Update(Source& source, const CopyJob& job);
    void MakeFolder(const CString& folder);
    void WriteAndRename(Source& source, const CString& destination);
    void Fill(HANDLE file, Source& source, const CString& destination);

    PathList& m_createdFolders;
    const CString m_programFolder;
    PathList m_createdFiles;
    PathList m_keptFiles;
    std::multiset<CString> m_existingFiles; // Those of the list that were there before.
    std::set<CString> m_rewrittenFiles;     // Canonical paths.
    bool m_rewritesEveryFile = false;
    std::set<CString> m_sweptFolders; // Canonical paths of those freed of temporary files.
    std::stop_token m_stop;
    std::atomic<std::uint64_t> m_doneBytes = 0;
    CString m_lastFolder;
    std::vector<char> m_buffer;
};
