#include "setup/copy/InstallationRights.h"

#include "foundation/AccessRights.h"
#include "foundation/FilePlaces.h"
#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "framework/Handle.h"

#include <windows.h>

namespace
{

constexpr const char* kSettingsFile = "Ambro.ini";

// Through the handle that was checked, so that the rights go to what was checked and not to what
// another user may have put under its name since.
bool Give(const CString& path, const CString& programFolder, const char* rights)
{
    const UniqueHandle handle = places::OpenToChangeRights(path.GetString(), programFolder.GetString());
    const DWORD error = handle ? GiveHandleRights(handle.Get(), rights, true) : GetLastError();
    TraceDropped(error, "GiveFileRights", path);
    return error == ERROR_SUCCESS;
}

// True when every entry of the folder, and of the folders in it, got the rights.
bool ProtectContents(const CString& folder, const CString& programFolder)
{
    bool isProtected = true;
    WIN32_FIND_DATAA found;
    const UniqueFind search(FindFirstFileA(folder + '*', &found));
    for (bool isFound = static_cast<bool>(search); isFound; isFound = FindNextFileA(search.Get(), &found))
    {
        const CString name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        const bool isFolder = found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        const CString path = folder + name + (isFolder ? "\\" : "");
        const UniqueHandle handle = places::OpenToChangeRights(path.GetString(), programFolder.GetString());
        if (!handle && GetLastError() == ERROR_CANT_RESOLVE_FILENAME)
        {
            // No setup makes a link or a second name: another user did, and could still change what it
            // leads to. The name goes; what it leads to stays, with its rights.
            if (DeleteInFolder(path, programFolder))
                Trace("       %s is removed: it leads out of the program folder, or has another name", path);
            else
            {
                Trace("       %s keeps its rights: it leads out of the program folder, or has another name",
                      path);
                isProtected = false;
            }
            continue;
        }
        const DWORD error =
            handle ? GiveHandleRights(handle.Get(), isFolder ? rights::kProgramFolder : rights::kProgramFile,
                                      true)
                   : GetLastError();
        TraceDropped(error, "GiveFileRights", path);
        isProtected = error == ERROR_SUCCESS && isProtected;
        if (isFolder)
            isProtected = ProtectContents(path, programFolder) && isProtected;
    }
    return isProtected;
}

} // namespace

bool GrantSettingsFile(const CString& programFolder)
{
    const CString settings = programFolder + kSettingsFile;
    return !PathExists(settings) || Give(settings, programFolder, rights::kSharedFile);
}

bool ProtectInstallationFolder(const CString& programFolder)
{
    // Its rights would be given to whatever it leads to, and its owner could still lead it elsewhere.
    if (places::IsLink(programFolder.GetString()))
    {
        Trace("       %s keeps its rights: it is a link", programFolder);
        return false;
    }
    Trace("       %s and all in it are given to the administrators", programFolder);
    bool isProtected = Give(programFolder, programFolder, rights::kProgramFolder);
    isProtected = ProtectContents(programFolder, programFolder) && isProtected;
    return GrantSettingsFile(programFolder) && isProtected;
}
