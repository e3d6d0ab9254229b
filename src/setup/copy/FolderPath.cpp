#include "setup/copy/FolderPath.h"

#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "framework/Handle.h"
#include "framework/String.h"

#include <windows.h>

#include <sddl.h>
#include <shlwapi.h>

namespace
{

// Everyone gets GENERIC_ALL and all standard and specific rights, inherited by files and folders.
constexpr const char* kOpenToEveryone = "D:(A;OICI;0x101FFFFF;;;WD)";

// Null, which means default security, on a Windows that has no access lists.
LocalPtr<void> MakeOpenDescriptor()
{
    LocalPtr<void> descriptor;
    const UniqueModule library(LoadLibraryA("Advapi32.dll"));
    if (const auto convert = GetFunction<decltype(ConvertStringSecurityDescriptorToSecurityDescriptorA)>(
            library.Get(), "ConvertStringSecurityDescriptorToSecurityDescriptorA"))
        convert(kOpenToEveryone, SDDL_REVISION_1, descriptor.Put(), nullptr);
    return descriptor;
}

// Makes the folders of a full path from the given position on, which lies behind its drive or share.
DWORD CreateDirectoryChain(const CString& path, int position, PathList* createdFolders)
{
    const LocalPtr<void> descriptor = MakeOpenDescriptor();
    SECURITY_ATTRIBUTES security{sizeof security, descriptor.Get(), FALSE};
    while (position < path.GetLength())
    {
        const CString folder = path.Left(position) + path.Mid(position).SpanExcluding("\\");
        position = folder.GetLength() + 1;
        if (FolderExists(folder))
            continue;
        if (!CreateDirectoryA(folder, &security))
            return GetLastError();
        if (createdFolders)
            createdFolders->push_back(folder);
    }
    return FolderExists(path) ? ERROR_SUCCESS : ERROR_PATH_NOT_FOUND;
}

} // namespace

int MakeDirPath(const char* path, PathList* createdFolders)
{
    if (FolderExists(path))
        return ERROR_SUCCESS;

    char fullPath[MAX_PATH];
    const DWORD length = GetFullPathNameA(path, MAX_PATH, fullPath, nullptr);
    if (length >= MAX_PATH)
        return ERROR_FILENAME_EXCED_RANGE;
    const char* const belowRoot = length == 0 ? nullptr : PathSkipRootA(fullPath);
    if (!belowRoot || CString(belowRoot).Find(':') >= 0)
        return ERROR_BAD_PATHNAME;
    return static_cast<int>(
        CreateDirectoryChain(fullPath, static_cast<int>(belowRoot - fullPath), createdFolders));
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
