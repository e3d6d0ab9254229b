#include "setup/copy/FileCopier.h"

#include "foundation/ByteStreams.h"
#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "framework/Exception.h"
#include "framework/Handle.h"
#include "framework/ScopeGuard.h"
#include "setup/archive/Extraction.h"

#include <algorithm>
#include <random>
#include <string_view>
#include <utility>

namespace
{

constexpr std::size_t kBufferSize = 102400;

// The settings of an installed product, and the litter of a version-control system.
constexpr const char* kNeverCopied[] = {"ambro.ini", "vssver.scc"};

// Every user may write the folder, so a name of that form may be taken already, or be a link.
constexpr const char* kTemporaryNameFormat = "~KW%08X.tmp";
constexpr int kTemporaryNameAttempts = 100;
constexpr const char* kTemporaryNamePattern = "~KW*.tmp";
constexpr const char* kOlderTemporaryName = "~KWCopy.tmp"; // That of earlier versions.

constexpr std::uint64_t kTicksPerSecond = 10'000'000;
constexpr std::uint64_t kSecondsFrom1601To1970 = 11'644'473'600;

struct FileError
{
    CString path;
    DWORD code;
};

struct CopyStopped
{
};

void Require(bool succeeded, const CString& path)
{
    if (succeeded)
        return;
    const DWORD code = GetLastError();
    throw FileError{path, code};
}

std::uint64_t Join(DWORD low, DWORD high)
{
    return ULARGE_INTEGER{{low, high}}.QuadPart;
}

FILETIME ToFileTime(std::uint32_t secondsSince1970)
{
    const ULARGE_INTEGER ticks{.QuadPart = (secondsSince1970 + kSecondsFrom1601To1970) * kTicksPerSecond};
    return {ticks.LowPart, ticks.HighPart};
}

std::uint64_t WholeSeconds(const FILETIME& time)
{
    return Join(time.dwLowDateTime, time.dwHighDateTime) / kTicksPerSecond;
}

bool IsNeverCopied(const CString& path)
{
    const CString name = GetPathFileName(path);
    return std::ranges::any_of(kNeverCopied,
                               [&](const char* never) { return name.CompareNoCase(never) == 0; });
}

UniqueHandle OpenForWriting(const char* path, DWORD disposition)
{
    return UniqueHandle(
        CreateFileA(path, GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool IsTemporaryName(const CString& name)
{
    const std::string_view text = name.View();
    constexpr std::size_t kLength = 15;
    return name == kOlderTemporaryName ||
           (text.size() == kLength && text.starts_with("~KW") && text.ends_with(".tmp") &&
            text.substr(3, 8).find_first_not_of("0123456789ABCDEF") == std::string_view::npos);
}

// What a killed setup has left. Deleting a name in a folder that every user may write, be it a file
// or a link, gives nobody anything that they did not have.
void RemoveTemporaryFiles(const CString& folder)
{
    WIN32_FIND_DATAA found;
    const UniqueFind search(FindFirstFileA(folder + kTemporaryNamePattern, &found));
    if (!search)
        return;
    do
    {
        if (const CString path = folder + found.cFileName;
            !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsTemporaryName(found.cFileName) &&
            !DeleteFileA(path))
            TraceDropped(GetLastError(), "DeleteFileA", path);
    } while (FindNextFileA(search.Get(), &found));
}

// A file of a name that nobody has used in the folder, made by this call. A link of that name counts
// as used, so the file is never one that the link leads to.
UniqueHandle CreateTemporaryFile(const CString& folder, CString& path)
{
    thread_local std::mt19937 names{std::random_device()()};
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt)
    {
        path = folder + Formatted(kTemporaryNameFormat, static_cast<unsigned>(names()));
        if (UniqueHandle file = OpenForWriting(path, CREATE_NEW))
            return file;
        if (const DWORD error = GetLastError(); error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            return {};
    }
    SetLastError(ERROR_FILE_EXISTS);
    return {};
}

} // namespace

// The bytes and times of a job's source: an entry of the archive or a plain file.
class FileCopier::Source : private InStream
{
public:
    explicit Source(const CopyJob& job) : m_job(job)
    {
        if (job.entry)
        {
            m_status.nFileSizeLow = job.entry->size;
            m_status.ftCreationTime = ToFileTime(job.entry->times.creation);
            m_status.ftLastWriteTime = ToFileTime(job.entry->times.modification);
            m_status.ftLastAccessTime = ToFileTime(job.entry->times.access);
            return;
        }
        m_file.Reset(CreateFileA(job.source, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
        Require(m_file && GetFileInformationByHandle(m_file.Get(), &m_status), job.source);
    }

    std::uint64_t GetSize() const { return Join(m_status.nFileSizeLow, m_status.nFileSizeHigh); }

    bool HasSizeAndTimeOf(const char* path) const
    {
        WIN32_FILE_ATTRIBUTE_DATA other;
        return GetFileAttributesExA(path, GetFileExInfoStandard, &other) &&
               Join(other.nFileSizeLow, other.nFileSizeHigh) == GetSize() &&
               WholeSeconds(other.ftLastWriteTime) == WholeSeconds(m_status.ftLastWriteTime);
    }

    void CopyTo(OutStream& sink, std::span<char> buffer)
    {
        if (m_job.entry ? !ExtractEntry(*m_job.entry, sink, buffer)
                        : !CopyExactly(*this, GetSize(), sink, buffer))
            throw FileError{m_job.source, ERROR_FILE_CORRUPT};
    }

    bool GiveTimesTo(HANDLE file) const
    {
        return SetFileTime(file, &m_status.ftCreationTime, &m_status.ftLastAccessTime,
                           &m_status.ftLastWriteTime);
    }

private:
    unsigned Read(void* buffer, unsigned size) override
    {
        DWORD count = 0;
        Require(ReadFile(m_file.Get(), buffer, size, &count, nullptr), m_job.source);
        return count;
    }

    const CopyJob& m_job;
    UniqueHandle m_file;
    BY_HANDLE_FILE_INFORMATION m_status{};
};

// Writes an open file and counts the bytes as done. A request to stop is heard before each block.
class FileCopier::Sink : public OutStream
{
public:
    Sink(FileCopier& copier, HANDLE file, const CString& path) : m_copier(copier), m_file(file), m_path(path)
    {
    }

    int Write(const void* data, unsigned size) override
    {
        if (m_copier.m_stop.stop_requested())
            throw CopyStopped();
        DWORD count = 0;
        Require(WriteFile(m_file, data, size, &count, nullptr), m_path);
        if (count != size)
            throw FileError{m_path, ERROR_DISK_FULL};
        m_copier.m_doneBytes += size;
        return 0;
    }

private:
    FileCopier& m_copier;
    HANDLE m_file;
    const CString& m_path;
};

CString DescribeFileError(const CString& path, DWORD error)
{
    CString text = path + ":\n" + GetSystemMessage(error);
    text.TrimRight();
    return text;
}

FileCopier::FileCopier(PathList& createdFolders, std::stop_token stop, CString programFolder)
    : m_createdFolders(createdFolders),
      m_programFolder(std::move(programFolder)),
      m_stop(std::move(stop)),
      m_buffer(kBufferSize)
{
}

bool FileCopier::CopyOneFile(const CopyJob& job, CString& errorText)
{
    errorText.Empty();
    if (m_stop.stop_requested())
        return false;

    const std::uint64_t doneBefore = m_doneBytes;
    try
    {
        Copy(job);
        return true;
    }
    catch (const FileError& error)
    {
        errorText = job.source + '\n' + job.destination + '\n' + DescribeFileError(error.path, error.code);
    }
    catch (const CopyStopped&)
    {
    }
    m_doneBytes = doneBefore;
    m_lastFolder.Empty();
    return false;
}

void FileCopier::Copy(const CopyJob& job)
{
    if (job.kind == CopyJob::Kind::Failure)
        throw FileError{job.source, job.error};
    if (IsNeverCopied(job.destination))
        return;

    MakeFolder(GetPathFolder(job.destination));
    Source source(job);
    if (!Create(source, job))
        Update(source, job);
}

// False when the destination exists.
bool FileCopier::Create(Source& source, const CopyJob& job)
{
    if (job.keepsExisting)
    {
        // The part of it that a killed setup left under its name would be kept by every later one.
        if (PathExists(job.destination))
            return false;
        WriteAndRename(source, job.destination);
    }
    else if (UniqueHandle file = OpenForWriting(job.destination, CREATE_NEW))
    {
        // Calls per file are what takes the time, so any other new file goes straight to its name.
        ScopeGuard removePartialFile(
            [&]
            {
                file.Reset();
                if (!DeleteFileA(job.destination))
                    TraceDropped(GetLastError(), "DeleteFileA", job.destination);
            });
        Fill(file.Get(), source, job.destination);
        removePartialFile.Dismiss();
    }
    else
    {
        Require(GetLastError() == ERROR_FILE_EXISTS, job.destination);
        return false;
    }
    m_createdFiles.push_back(job.destination);
    return true;
}

void FileCopier::Update(Source& source, const CopyJob& job)
{
    const bool isCurrent = !m_rewritesEveryFile &&
                           !m_rewrittenFiles.contains(GetCanonicalPath(job.destination)) &&
                           source.HasSizeAndTimeOf(job.destination);
    if (isCurrent || job.keepsExisting)
        m_doneBytes += source.GetSize();
    else
        WriteAndRename(source, job.destination);

    // A current file may be the work of a setup that was killed before it wrote its uninstall list.
    if (isCurrent || !job.keepsExisting)
    {
        m_existingFiles.insert(job.destination);
        m_createdFiles.push_back(job.destination);
    }
}

void FileCopier::MakeFolder(const CString& folder)
{
    if (folder == m_lastFolder)
        return;
    // A folder that existed may be another user's, as earlier versions let every user write the program
    // folder.
    if (IsReachedThroughLink(folder, m_programFolder))
        throw FileError{folder, ERROR_CANT_RESOLVE_FILENAME};
    const std::size_t createdBefore = m_createdFolders.size();
    if (const int error = MakeDirPath(folder, &m_createdFolders))
        throw FileError{folder, static_cast<DWORD>(error)};
    m_lastFolder = folder;
    // A folder that this run has just made holds nothing that a killed setup left.
    if (m_createdFolders.size() == createdBefore && m_sweptFolders.insert(GetCanonicalPath(folder)).second)
        RemoveTemporaryFiles(folder);
}

void FileCopier::WriteAndRename(Source& source, const CString& destination)
{
    CString temporary;
    UniqueHandle file = CreateTemporaryFile(GetPathFolder(destination), temporary);
    Require(static_cast<bool>(file), destination);
    ScopeGuard removeTemporary(
        [&]
        {
            file.Reset();
            if (!DeleteFileA(temporary))
                TraceDropped(GetLastError(), "DeleteFileA", temporary);
        });
    Fill(file.Get(), source, destination);
    file.Reset();
    Require(MoveFileExA(temporary, destination, MOVEFILE_REPLACE_EXISTING), destination);
    removeTemporary.Dismiss();
}

void FileCopier::Fill(HANDLE file, Source& source, const CString& destination)
{
    Sink sink(*this, file, destination);
    source.CopyTo(sink, m_buffer);
    Require(source.GiveTimesTo(file), destination);
}

void FileCopier::RollBack()
{
    // A file that this run created and then came to again is listed twice and excused once.
    for (const BtString& file : std::exchange(m_createdFiles, {}))
    {
        // Others, such as the shortcuts, lie elsewhere.
        const bool isInProgramFolder = IsPathInFolder(file, m_programFolder);
        if (!m_existingFiles.extract(file.GetString()) &&
            !(isInProgramFolder ? DeleteInFolder(file, m_programFolder) : DeleteFileA(file)))
            TraceDropped(GetLastError(), "DeleteFileA", file);
    }
    RemoveCreatedFolders(m_createdFolders);
}
