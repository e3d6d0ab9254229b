#include "setup/copy/InstallationRights.h"

#include "foundation/AccessRights.h"
#include "foundation/FilePlaces.h"
#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "framework/Handle.h"

#include <windows.h>

#include <vector>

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

// Each entry of the folder, as a path that ends with a backslash for a folder, without "." and "..".
// The list is taken before any of it is handled, so that what the handling moves does not count.
std::vector<CString> ListFolder(const CString& folder)
{
    std::vector<CString> paths;
    WIN32_FIND_DATAA found;
    const UniqueFind search(FindFirstFileA(folder + '*', &found));
    for (bool isFound = static_cast<bool>(search); isFound; isFound = FindNextFileA(search.Get(), &found))
    {
        const CString name = found.cFileName;
        if (name != "." && name != "..")
            paths.push_back(folder + name + (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? "\\" : ""));
    }
    return paths;
}

// True when every entry of the folder, and of the folders in it, got the rights.
bool ProtectContents(const CString& folder, const CString& programFolder)
{
    bool isProtected = true;
    for (const CString& path : ListFolder(folder))
    {
        const bool isFolder = path.View().ends_with('\\');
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

class ForeignFiles
{
public:
    ForeignFiles(const CString& programFolder, const std::set<CString>& installed, const CString& dataFolder)
        : m_programFolder(programFolder),
          m_top(GetCanonicalPath(programFolder)),
          m_data(GetCanonicalPath(dataFolder))
    {
        for (const CString& path : installed)
        {
            CString canonical = GetCanonicalPath(path);
            m_paths.insert(canonical);
            for (int end = canonical.ReverseFind('\\'); end > m_top.GetLength();
                 end = canonical.ReverseFind('\\'))
            {
                canonical = canonical.Left(end);
                m_holders.insert(canonical);
            }
        }
    }

    void SetAsideIn(const CString& folder)
    {
        for (const CString& path : ListFolder(folder))
        {
            const CString canonical = GetCanonicalPath(path);
            const bool isFolder = path.View().ends_with('\\');
            if (canonical == m_asideFolder || IsSettingsFile(path) || (isFolder && canonical == m_data))
                continue;
            if (isFolder && (m_paths.contains(canonical) || m_holders.contains(canonical)))
                SetAsideIn(path);
            else if (!m_paths.contains(canonical))
                SetAside(path);
        }
    }

private:
    static bool IsSettingsFile(const CString& path)
    {
        const CString name = GetPathFileName(path);
        return name.CompareNoCase(kSettingsFile) == 0 ||
               name.CompareNoCase(CString(kSettingsFile) + ".bak") == 0;
    }

    void SetAside(const CString& path)
    {
        const CString relative = WithoutBackslash(path.Mid(m_programFolder.GetLength()));
        const CString folder = MakeAsideFolder(GetPathFolder(relative));
        const CString target = folder.IsEmpty() ? CString() : folder + GetPathFileName(relative);
        if (!target.IsEmpty() &&
            places::MoveInFolder(path.GetString(), target.GetString(), m_programFolder.GetString()))
            Trace("       %s is set aside in %s: the installation neither has nor lists it", path, target);
        else
            Trace("       %s stays: it could not be set aside (%u)", path, GetLastError());
    }

    // The new folder, made at the first need, and the one for the relative folder in it; empty when
    // either cannot be made.
    CString MakeAsideFolder(const CString& relativeFolder)
    {
        for (int number = 1; m_asideFolder.IsEmpty() && number < 100; ++number)
        {
            const CString folder =
                m_programFolder + "Set aside" + (number > 1 ? Formatted(" %d", number) : CString()) + "\\";
            if (CreateDirectoryA(folder, nullptr))
            {
                m_asideFolder = GetCanonicalPath(folder);
                m_asidePath = folder;
            }
            else if (GetLastError() != ERROR_ALREADY_EXISTS)
                return {};
        }
        if (m_asideFolder.IsEmpty())
            return {};
        CString folder = m_asidePath;
        for (int start = 0, end = relativeFolder.Find('\\'); end >= 0;
             start = end + 1, end = relativeFolder.Find('\\', start))
        {
            folder += relativeFolder.Mid(start, end + 1 - start);
            if (!CreateDirectoryA(folder, nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
                return {};
        }
        return folder;
    }

    const CString m_programFolder;
    const CString m_top;
    const CString m_data;
    std::set<CString> m_paths;   // What the installation has, by canonical path,
    std::set<CString> m_holders; // and the folders that hold any of it.
    CString m_asideFolder;       // Canonical.
    CString m_asidePath;
};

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

void SetAsideForeignFiles(const CString& programFolder, const std::set<CString>& installed,
                          const CString& dataFolder)
{
    Trace(
        "       What the installation neither has nor lists is set aside: other users could change %s before",
        programFolder);
    ForeignFiles(programFolder, installed, dataFolder).SetAsideIn(programFolder);
}
