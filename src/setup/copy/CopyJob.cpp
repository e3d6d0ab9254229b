#include "setup/copy/CopyJob.h"

#include "foundation/TraceLog.h"
#include "framework/Handle.h"
#include "setup/archive/EntryName.h"
#include "setup/archive/KWArc.h"

#include <windows.h>

#include <algorithm>

namespace
{

constexpr DWORD kAbsenceErrors[] = {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_NO_MORE_FILES,
                                    ERROR_INVALID_DRIVE,  ERROR_INVALID_NAME,   ERROR_BAD_PATHNAME,
                                    ERROR_DIRECTORY};

struct SourceAndDestination
{
    CString source;
    CString destination; // Relative to the program folder.
    bool hasComma;
};

SourceAndDestination Split(const CString& text)
{
    const int comma = text.Find(',');
    if (comma < 0)
        return {text, text, false};
    return {text.Left(comma), text.Mid(comma + 1), true};
}

CString SourcePath(const CopyRoute& route, const CString& source)
{
    const bool isRelative = source.Mid(1, 1) != ":" && source.Left(1) != "\\";
    return isRelative ? route.sourceFolder + source : source;
}

CString DestinationPath(const CopyRoute& route, const CString& destination)
{
    CString path = route.programFolder + destination;
    path.Replace("\\.\\", "\\");
    return path;
}

void TraceMissingSource(const CString& text)
{
    Trace("       Source not found, skipped: %s", text);
}

// Any other error, such as that of an empty drive or a scratched disc, leaves open what is there.
bool MeansAbsent(DWORD error)
{
    return std::ranges::count(kAbsenceErrors, error) != 0;
}

CopyJob FailureJob(const CString& destination, const CString& source, DWORD error)
{
    return {CopyJob::Kind::Failure, destination, source, 0, nullptr, error};
}

template <class FileData>
CopyJob PlainFileJob(const CString& destination, const CString& source, const FileData& data)
{
    const ULARGE_INTEGER size{{data.nFileSizeLow, data.nFileSizeHigh}};
    return {CopyJob::Kind::File, destination, source, size.QuadPart, nullptr};
}

CopyJob EntryJob(const CString& destination, const KWArcEntry& entry, bool isSafe)
{
    if (!isSafe)
        return FailureJob(destination, CString(entry.name), ERROR_INVALID_NAME);
    return {CopyJob::Kind::File, destination, CString(entry.name), entry.size, &entry};
}

void WalkArchiveFolder(const CopyRoute& route, const SourceAndDestination& folders,
                       std::vector<CopyJob>& jobs)
{
    const std::size_t prefixLength = folders.hasComma ? NormalizeEntryName(folders.source.View()).size() : 0;
    const CString destinationFolder = folders.hasComma ? folders.destination : CString();
    for (const KWArcEntry* entry : route.archive->GetDirectory().List(folders.source.View()))
    {
        // The prefix may end inside a name, so what is left of it has to pass the rules as well.
        const CString rest = entry->name.c_str() + prefixLength;
        const bool isSafe = IsSafeEntryName(entry->name) && (rest.IsEmpty() || IsSafeEntryName(rest.View()));
        jobs.push_back(EntryJob(DestinationPath(route, destinationFolder + rest), *entry, isSafe));
    }
}

void WalkPlainFolder(const CopyRoute& route, const CString& sourceFolder, const CString& destinationFolder,
                     bool recurse, const std::stop_token& stop, std::vector<CopyJob>& jobs)
{
    WIN32_FIND_DATAA found;
    const CString pattern = sourceFolder + "*.*";
    const UniqueFind search(FindFirstFileA(pattern, &found));
    for (bool more = static_cast<bool>(search); more; more = FindNextFileA(search.Get(), &found))
    {
        const CString name = found.cFileName;
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        {
            const CString destination = DestinationPath(route, destinationFolder + name);
            jobs.push_back(PlainFileJob(destination, sourceFolder + name, found));
        }
        else if (recurse && name != "." && name != "..")
            WalkPlainFolder(route, sourceFolder + name + '\\', destinationFolder + name + '\\', true, stop,
                            jobs);
        if (stop.stop_requested())
            return;
    }
    if (const DWORD error = GetLastError(); !MeansAbsent(error))
        jobs.push_back(FailureJob(DestinationPath(route, destinationFolder), sourceFolder, error));
}

} // namespace

std::optional<CopyJob> PlanFileJob(const CopyRoute& route, const CString& text)
{
    const SourceAndDestination file = Split(text);
    const CString destination = DestinationPath(route, file.destination);
    if (route.archive)
    {
        if (const KWArcEntry* const entry = route.archive->GetDirectory().Find(file.destination.View()))
            return EntryJob(destination, *entry, IsSafeEntryName(entry->name));
    }
    else
    {
        const CString source = SourcePath(route, file.source);
        WIN32_FILE_ATTRIBUTE_DATA status;
        if (GetFileAttributesExA(source, GetFileExInfoStandard, &status))
            return PlainFileJob(destination, source, status);
        if (const DWORD error = GetLastError(); !MeansAbsent(error))
            return FailureJob(destination, source, error);
    }
    TraceMissingSource(text);
    return std::nullopt;
}

std::vector<CopyJob> PlanFolderJobs(const CopyRoute& route, const CString& text, bool recurse,
                                    const std::stop_token& stop)
{
    const SourceAndDestination folders = Split(text);
    std::vector<CopyJob> jobs;
    if (route.archive)
        WalkArchiveFolder(route, folders, jobs);
    else
        WalkPlainFolder(route, SourcePath(route, folders.source), folders.destination, recurse, stop, jobs);
    if (jobs.empty())
        TraceMissingSource(text);
    return jobs;
}
