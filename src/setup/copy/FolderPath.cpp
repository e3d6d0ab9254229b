#include "setup/copy/FolderPath.h"

#include "components/SystemQueries.h"
#include "foundation/AccessRights.h"
#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "framework/Handle.h"
#include "framework/String.h"

#include <windows.h>

#include <shlwapi.h>

namespace
{

// Below it Windows gives a new folder the rights of Program Files; empty when it is unknown.
CString GetProgramFilesFolder()
{
    return ReadRegistryValueAsText(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion",
                                   "ProgramFilesDir", MAX_PATH)
        .value_or("");
}

// Makes the folders of a full path from the given position on, which lies behind its drive or share.
// Only the first new one gets rights of its own; those below it take them over. Where Windows has no
// access lists, every folder gets what the system gives.
DWORD CreateDirectoryChain(const CString& path, int position, PathList* createdFolders, FolderRights rights,
                           const char* place)
{
    // Of the folders along the path, those from the place on.
    const auto isInPlace = [&](const CString& folder)
    { return !place || !IsReachedThroughLink(folder, place); };
    bool hasMadeOne = false;
    while (position < path.GetLength())
    {
        const CString folder = path.Left(position) + path.Mid(position).SpanExcluding("\\");
        position = folder.GetLength() + 1;
        if (!isInPlace(folder))
            return ERROR_CANT_RESOLVE_FILENAME;
        if (FolderExists(folder))
            continue;
        const char* const text =
            hasMadeOne ? nullptr
                       : ChooseNewFolderRights(GetPathFolder(folder), rights, GetProgramFilesFolder());
        const LocalPtr<void> descriptor = text ? MakeSecurityDescriptor(text) : LocalPtr<void>();
        SECURITY_ATTRIBUTES security{sizeof security, descriptor.Get(), FALSE};
        if (!CreateDirectoryA(folder, descriptor ? &security : nullptr))
            return GetLastError();
        // A link put in on the way meanwhile: what was made there goes again, while it is empty.
        if (!isInPlace(folder))
        {
            TraceDropped(RemoveDirectoryA(folder) ? ERROR_SUCCESS : GetLastError(), "RemoveDirectoryA",
                         folder);
            return ERROR_CANT_RESOLVE_FILENAME;
        }
        hasMadeOne = true;
        if (createdFolders)
            createdFolders->push_back(folder);
    }
    return FolderExists(path) ? ERROR_SUCCESS : ERROR_PATH_NOT_FOUND;
}

} // namespace

const char* ChooseNewFolderRights(const char* parent, FolderRights rights, const char* programFiles)
{
    if (rights != FolderRights::kProgram)
        return rights == FolderRights::kShared ? rights::kSharedFolder : nullptr;
    return *programFiles && IsPathInFolder(parent, programFiles) ? nullptr : rights::kProgramFolder;
}

int MakeDirPath(const char* path, PathList* createdFolders, FolderRights rights, const char* place)
{
    if (FolderExists(path))
        return !place || LiesInFolder(path, place) ? ERROR_SUCCESS : ERROR_CANT_RESOLVE_FILENAME;

    char fullPath[MAX_PATH];
    const DWORD length = GetFullPathNameA(path, MAX_PATH, fullPath, nullptr);
    if (length >= MAX_PATH)
        return ERROR_FILENAME_EXCED_RANGE;
    const char* const belowRoot = length == 0 ? nullptr : PathSkipRootA(fullPath);
    if (!belowRoot || CString(belowRoot).Find(':') >= 0)
        return ERROR_BAD_PATHNAME;
    return static_cast<int>(CreateDirectoryChain(fullPath, static_cast<int>(belowRoot - fullPath),
                                                 createdFolders, rights, place));
}

void RemoveCreatedFolders(PathList& createdFolders)
{
    // A folder was made after its parent, so going backwards empties each before its turn.
    createdFolders.reverse();
    createdFolders.remove_if(
        [](const BtString& folder)
        {
            if (RemoveDirectoryA(folder))
                return true;
            TraceDropped(GetLastError(), "RemoveDirectoryA", folder);
            return false;
        });
    createdFolders.reverse();
}
