#pragma once

#include "framework/String.h"
#include "setup/archive/ArchiveDirectory.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <stop_token>
#include <vector>

class KWArc;

// Where an installation's files come from and where they go. Both folders end with a backslash.
struct CopyRoute
{
    const KWArc* archive = nullptr; // Null when the files are plain ones.
    CString sourceFolder;
    CString programFolder;
};

struct CopyJob
{
    enum class Kind
    {
        File,
        Folder,  // Still to be walked; the source is the text of the setup description.
        Failure, // A source that cannot be looked at, or an entry whose name would lead out of its folder.
    };

    Kind kind = Kind::File;
    CString destination;
    CString source; // A file's path, or an entry's name.
    std::uint64_t size = 0;
    const KWArcEntry* entry = nullptr;
    DWORD error = ERROR_SUCCESS; // What the copy reports when it gets to a failure.
    bool keepsExisting = false;  // A destination that is there stays as it is.
};

// These two turn a text of the setup description, "source" or "source,destination", into jobs. A
// source that does not exist gives none; one that cannot be looked at gives a failure.

// In an archive a file is stored under its destination.
std::optional<CopyJob> PlanFileJob(const CopyRoute& route, const CString& text);

// The folders of the text end with a backslash. An archive's folders are never walked recursively.
std::vector<CopyJob> PlanFolderJobs(const CopyRoute& route, const CString& text, bool recurse,
                                    const std::stop_token& stop = {});
