#include "setup/copy/FileCopier.h"

#include "foundation/ByteStreams.h"
#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "framework/Exception.h"
#include "framework/Handle.h"
#include "framework/ScopeGuard.h"
#include "setup/archive/Extraction.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr std::size_t kBufferSize = 102400;

// The settings of an installed product, and the litter of a version-control system.
constexpr const char* kNeverCopied[] = {"ambro.ini", "vssver.scc"};

// Always the same, so that a setup uses up the one that a killed setup has left.
constexpr const char* kTemporaryName = "~KWCopy.tmp";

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

FileCopier::FileCopier(PathList& createdFolders, std::stop_token stop)
    : m_createdFolders(createdFolders), m_stop(std::move(stop)), m_buffer(kBufferSize)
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
                DeleteFileA(job.destination);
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
    const bool isCurrent = source.HasSizeAndTimeOf(job.destination);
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
    if (const int error = MakeDirPath(folder, &m_createdFolders))
        throw FileError{folder, static_cast<DWORD>(error)};
    m_lastFolder = folder;
}

void FileCopier::WriteAndRename(Source& source, const CString& destination)
{
    const CString temporary = GetPathFolder(destination) + kTemporaryName;
    ScopeGuard removeTemporary([&] { DeleteFileA(temporary); });
    {
        const UniqueHandle file = OpenForWriting(temporary, CREATE_ALWAYS);
        Require(static_cast<bool>(file), destination);
        Fill(file.Get(), source, destination);
    }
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
        if (!m_existingFiles.extract(file.GetString()) && !DeleteFileA(file))
            TraceDropped(GetLastError(), "DeleteFileA", file);
    }
    RemoveCreatedFolders(m_createdFolders);
}
