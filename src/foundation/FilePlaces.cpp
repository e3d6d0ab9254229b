#include "foundation/FilePlaces.h"

#include "framework/Handle.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace places
{
namespace
{

constexpr DWORD kRefused = ERROR_CANT_RESOLVE_FILENAME;
constexpr std::string_view kLocalPrefix = "\\\\?\\";
constexpr std::string_view kNetworkPrefix = "\\\\?\\UNC\\";

bool IsInByName(const std::string& canonicalPath, const std::string& canonicalFolder)
{
    return !canonicalFolder.empty() && !canonicalPath.empty() &&
           (canonicalPath == canonicalFolder || canonicalPath.starts_with(canonicalFolder + '\\'));
}

// Windows before Vista cannot tell where a handle leads; there only the marks of reparse points count.
auto* FindFinalPathFunction()
{
    return GetFunction<decltype(GetFinalPathNameByHandleA)>(GetModuleHandleA("kernel32.dll"),
                                                            "GetFinalPathNameByHandleA");
}

std::optional<std::string> GetFinalPath(HANDLE handle)
{
    const auto getFinalPath = FindFinalPathFunction();
    char buffer[2 * MAX_PATH];
    const DWORD length = getFinalPath ? getFinalPath(handle, buffer, sizeof buffer, FILE_NAME_NORMALIZED) : 0;
    if (!length || length >= sizeof buffer)
        return std::nullopt;
    std::string path(buffer, length);
    if (path.starts_with(kNetworkPrefix))
        path = "\\\\" + path.substr(kNetworkPrefix.size());
    else if (path.starts_with(kLocalPrefix))
        path = path.substr(kLocalPrefix.size());
    return GetCanonicalPath(path);
}

// Where the path leads when every link on the way is followed.
std::optional<std::string> GetResolvedPath(const std::string& path)
{
    const UniqueHandle handle(CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return handle ? GetFinalPath(handle.Get()) : std::nullopt;
}

// Where Windows can tell where a handle leads, whether that lies in the folder; elsewhere true.
bool HandleLiesInFolder(HANDLE handle, const std::string& canonicalFolder)
{
    if (!FindFinalPathFunction())
        return true;
    const std::optional<std::string> finalPath = GetFinalPath(handle);
    const std::optional<std::string> resolvedFolder = GetResolvedPath(canonicalFolder);
    return finalPath && resolvedFolder && IsInByName(*finalPath, *resolvedFolder);
}

bool HasOneNameAndNoLink(const BY_HANDLE_FILE_INFORMATION& info)
{
    return info.nNumberOfLinks == 1 && !(info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

bool IsShortcutOrGroup(const std::string& path)
{
    if (path.ends_with('\\'))
        return true;
    const std::size_t nameStart = path.find_last_of("\\/:") + 1;
    const std::size_t dot = path.rfind('.');
    return dot != std::string::npos && dot >= nameStart && !lstrcmpiA(path.c_str() + dot, ".lnk");
}

bool IsMarkedAsLink(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Full, with "." and ".." resolved and long names, and without a final backslash, in the letters as
// written; empty when the path cannot be made full.
std::string GetFullPath(const std::string& path)
{
    char buffer[MAX_PATH];
    const DWORD fullLength = path.empty() ? 0 : GetFullPathNameA(path.c_str(), MAX_PATH, buffer, nullptr);
    if (!fullLength || fullLength >= MAX_PATH)
        return "";
    std::string full = buffer;
    if (const DWORD length = GetLongPathNameA(full.c_str(), buffer, MAX_PATH); length && length < MAX_PATH)
        full = buffer;
    if (full.ends_with('\\'))
        full.pop_back();
    return full;
}

// The same file, opened anew with the access; where Windows cannot, the handle as it is.
UniqueHandle Reopen(UniqueHandle file, DWORD access, DWORD share, DWORD flags)
{
    const auto reopen = GetFunction<decltype(ReOpenFile)>(GetModuleHandleA("kernel32.dll"), "ReOpenFile");
    if (!reopen)
        return file;
    UniqueHandle reopened(reopen(file.Get(), access, share, flags));
    return reopened ? std::move(reopened) : std::move(file);
}

// Marks the open file for deletion when the handle is closed; by name where Windows has no such call.
bool MarkForDeletion(HANDLE handle, const std::string& path, bool isFolder)
{
    if (const auto setInformation = GetFunction<decltype(SetFileInformationByHandle)>(
            GetModuleHandleA("kernel32.dll"), "SetFileInformationByHandle"))
    {
        FILE_DISPOSITION_INFO disposition{TRUE};
        return setInformation(handle, FileDispositionInfo, &disposition, sizeof disposition);
    }
    return isFolder ? RemoveDirectoryA(path.c_str()) : DeleteFileA(path.c_str());
}

// Whether a path that was followed to its end (none where it could not be) is the canonical one with only
// the folders above it followed; true where Windows cannot tell.
bool LeadsWhereNamed(const std::optional<std::string>& resolved, const std::string& canonical)
{
    const std::size_t end = canonical.rfind('\\');
    if (end == std::string::npos || !FindFinalPathFunction())
        return true;
    const std::optional<std::string> resolvedParent = GetResolvedPath(canonical.substr(0, end + 1));
    return resolved && resolvedParent &&
           *resolved == GetCanonicalPath(*resolvedParent + '\\' + canonical.substr(end + 1));
}

// Of a path that lies in the folder by its name, whether it is reached through no link below it.
bool HasNoLinkBelow(const std::string& canonicalPath, const std::string& canonicalFolder)
{
    // Each part below the folder, as far as the path exists.
    std::string deepest;
    for (std::size_t end = canonicalFolder.size(); end != std::string::npos;)
    {
        const std::size_t next = canonicalPath.find('\\', end + 1);
        const std::string part = canonicalPath.substr(0, next);
        if (GetFileAttributesA(part.c_str()) == INVALID_FILE_ATTRIBUTES)
            break;
        if (part.size() > canonicalFolder.size() && IsMarkedAsLink(part))
            return false;
        deepest = part;
        end = next;
    }
    if (deepest.size() <= canonicalFolder.size() || !FindFinalPathFunction())
        return true;

    // A link that Windows does not mark, such as one that another system made on a shared disk.
    const std::optional<std::string> resolvedFolder = GetResolvedPath(canonicalFolder);
    const std::optional<std::string> resolvedDeepest = GetResolvedPath(deepest);
    return resolvedFolder && resolvedDeepest && IsInByName(*resolvedDeepest, *resolvedFolder);
}

} // namespace

std::string GetCanonicalPath(const std::string& path)
{
    std::string canonical = GetFullPath(path);
    CharUpperBuffA(canonical.data(), static_cast<DWORD>(canonical.size()));
    return canonical;
}

bool IsPathInFolder(const std::string& path, const std::string& folder)
{
    return IsInByName(GetCanonicalPath(path), GetCanonicalPath(folder));
}

bool LiesInFolder(const std::string& path, const std::string& folder)
{
    const std::string canonicalPath = GetCanonicalPath(path);
    const std::string canonicalFolder = GetCanonicalPath(folder);
    return IsInByName(canonicalPath, canonicalFolder) && HasNoLinkBelow(canonicalPath, canonicalFolder);
}

bool IsReachedThroughLink(const std::string& path, const std::string& folder)
{
    // Not IsPathInFolder and LiesInFolder: a canonical spelling takes a look at every folder on the way.
    const std::string canonicalPath = GetCanonicalPath(path);
    const std::string canonicalFolder = GetCanonicalPath(folder);
    return IsInByName(canonicalPath, canonicalFolder) && !HasNoLinkBelow(canonicalPath, canonicalFolder);
}

bool IsLink(const std::string& path)
{
    const std::string canonical = GetCanonicalPath(path);
    const std::optional<std::string> resolved = GetResolvedPath(canonical);
    return IsMarkedAsLink(canonical) || (resolved && !LeadsWhereNamed(resolved, canonical));
}

bool HasOneName(const std::string& path)
{
    const UniqueHandle handle(CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    return handle && GetFileInformationByHandle(handle.Get(), &info) && HasOneNameAndNoLink(info);
}

ShortcutPlaces MakeShortcutPlaces(const std::vector<std::string>& menuFolders,
                                  const std::string& desktopFolder, const std::vector<std::string>& groups,
                                  const std::vector<std::string>& menuNames,
                                  const std::vector<std::string>& desktopNames)
{
    ShortcutPlaces places;
    const auto addIn =
        [](std::vector<std::string>& paths, const std::string& folder, const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
        {
            if (!name.empty())
                paths.push_back(GetFullPath(folder + '\\' + name));
        }
    };
    for (const std::string& folder : menuFolders)
    {
        if (folder.empty())
            continue;
        places.folders.push_back(folder);
        addIn(places.groups, folder, groups);
        addIn(places.shortcuts, folder, menuNames);
    }
    if (!desktopFolder.empty())
    {
        places.folders.push_back(desktopFolder);
        addIn(places.shortcuts, desktopFolder, desktopNames);
    }
    return places;
}

namespace
{

// The folder of shortcuts that holds the shortcut or group by its name, not the folder itself.
const std::string* FindShortcutFolderOf(const std::string& path, const ShortcutPlaces& shortcuts)
{
    if (!IsShortcutOrGroup(path))
        return nullptr;
    const std::string canonicalPath = GetCanonicalPath(path);
    const auto holds = [&](const std::string& folder)
    {
        const std::string canonicalFolder = GetCanonicalPath(folder);
        return IsInByName(canonicalPath, canonicalFolder) && canonicalPath != canonicalFolder;
    };
    const auto folder = std::ranges::find_if(shortcuts.folders, holds);
    return folder != shortcuts.folders.end() ? &*folder : nullptr;
}

bool IsOwnShortcut(const std::string& path, const ShortcutPlaces& shortcuts)
{
    const std::string canonicalPath = GetCanonicalPath(path);
    const bool isGroup = path.ends_with('\\');
    const auto inOrAboveGroup = [&](const std::string& group)
    {
        const std::string canonicalGroup = GetCanonicalPath(group);
        return IsInByName(canonicalPath, canonicalGroup) ||
               (isGroup && IsInByName(canonicalGroup, canonicalPath));
    };
    const auto isShortcut = [&](const std::string& shortcut)
    { return GetCanonicalPath(shortcut) == canonicalPath; };
    return std::ranges::any_of(shortcuts.groups, inOrAboveGroup) ||
           (!isGroup && std::ranges::any_of(shortcuts.shortcuts, isShortcut));
}

// Opens a file or folder to delete or rename it: the name itself, so that a link is the link and not
// what it leads to.
UniqueHandle OpenNameItself(const std::string& canonicalPath)
{
    return UniqueHandle(CreateFileA(canonicalPath.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS,
                                    nullptr));
}

} // namespace

const std::string* FindPlaceOf(const std::string& path, const std::vector<std::string>& folders,
                               const ShortcutPlaces& shortcuts)
{
    const auto holds = [&](const std::string& folder) { return IsPathInFolder(path, folder); };
    if (const auto folder = std::ranges::find_if(folders, holds); folder != folders.end())
        return &*folder;
    const std::string* const shortcutFolder = FindShortcutFolderOf(path, shortcuts);
    return shortcutFolder && IsOwnShortcut(path, shortcuts) ? shortcutFolder : nullptr;
}

bool IsOthersShortcut(const std::string& path, const ShortcutPlaces& shortcuts)
{
    return FindShortcutFolderOf(path, shortcuts) && !IsOwnShortcut(path, shortcuts);
}

bool DeleteInFolder(const std::string& path, const std::string& folder)
{
    const bool isFolder = path.ends_with('\\');
    const std::string canonicalPath = GetCanonicalPath(path);
    const std::string canonicalFolder = GetCanonicalPath(folder);
    const std::string parent = canonicalPath.substr(0, canonicalPath.rfind('\\'));
    if (!IsInByName(canonicalPath, canonicalFolder) ||
        (canonicalPath != canonicalFolder && !LiesInFolder(parent, canonicalFolder)))
    {
        SetLastError(kRefused);
        return false;
    }

    const UniqueHandle handle = OpenNameItself(canonicalPath);
    BY_HANDLE_FILE_INFORMATION info;
    if (!handle || !GetFileInformationByHandle(handle.Get(), &info))
        return false;
    const bool isLink = info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT;
    if (!isLink && isFolder != static_cast<bool>(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    {
        SetLastError(isFolder ? ERROR_DIRECTORY : ERROR_ACCESS_DENIED);
        return false;
    }
    if (!HandleLiesInFolder(handle.Get(), canonicalFolder))
    {
        SetLastError(kRefused);
        return false;
    }
    return MarkForDeletion(handle.Get(), canonicalPath, isFolder);
}

bool MoveInFolder(const std::string& path, const std::string& newPath, const std::string& folder)
{
    const std::string canonicalPath = GetCanonicalPath(path);
    const std::string canonicalNewPath = GetCanonicalPath(newPath);
    const std::string canonicalFolder = GetCanonicalPath(folder);
    const auto parentLiesInFolder = [&](const std::string& canonical)
    { return LiesInFolder(canonical.substr(0, canonical.rfind('\\')), canonicalFolder); };
    if (canonicalPath == canonicalFolder || !IsInByName(canonicalPath, canonicalFolder) ||
        !IsInByName(canonicalNewPath, canonicalFolder) || !parentLiesInFolder(canonicalPath) ||
        !parentLiesInFolder(canonicalNewPath))
    {
        SetLastError(kRefused);
        return false;
    }

    const UniqueHandle handle = OpenNameItself(canonicalPath);
    if (!handle)
        return false;
    if (!HandleLiesInFolder(handle.Get(), canonicalFolder))
    {
        SetLastError(kRefused);
        return false;
    }
    const auto setInformation = GetFunction<decltype(SetFileInformationByHandle)>(
        GetModuleHandleA("kernel32.dll"), "SetFileInformationByHandle");
    const int length = MultiByteToWideChar(CP_ACP, 0, newPath.c_str(), -1, nullptr, 0);
    if (!setInformation || length <= 0)
        return MoveFileExA(canonicalPath.c_str(), newPath.c_str(), 0);
    // The name is held in the record's tail.
    std::vector<char> record(sizeof(FILE_RENAME_INFO) + length * sizeof(WCHAR));
    auto* const rename = reinterpret_cast<FILE_RENAME_INFO*>(record.data());
    rename->FileNameLength = static_cast<DWORD>((length - 1) * sizeof(WCHAR));
    MultiByteToWideChar(CP_ACP, 0, newPath.c_str(), -1, rename->FileName, length);
    return setInformation(handle.Get(), FileRenameInfo, rename, static_cast<DWORD>(record.size()));
}

UniqueHandle OpenPlainFileToWrite(const std::string& path, const std::string& folder, bool appends,
                                  FileUse use)
{
    const bool isSharedLog = use == FileUse::kSharedLog;
    const DWORD access = GENERIC_WRITE | FILE_READ_ATTRIBUTES | (isSharedLog ? GENERIC_READ : 0);
    // The new file's handle may delete it, and another process's log may open it meanwhile.
    const DWORD share =
        isSharedLog ? FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE : FILE_SHARE_READ;
    const DWORD flags = FILE_FLAG_OPEN_REPARSE_POINT | (isSharedLog ? FILE_FLAG_WRITE_THROUGH : 0);
    // The upper case is for comparing only: a new file gets its name as written.
    const std::string fullPath = GetFullPath(path);
    const std::string canonicalPath = GetCanonicalPath(path);
    const std::string canonicalFolder = GetCanonicalPath(folder);
    if (canonicalPath == canonicalFolder || !LiesInFolder(canonicalPath, canonicalFolder))
    {
        SetLastError(kRefused);
        return {};
    }

    UniqueHandle file(CreateFileA(fullPath.c_str(), access | DELETE, share, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL | flags, nullptr));
    const bool isNew = static_cast<bool>(file);
    if (!isNew && GetLastError() != ERROR_FILE_EXISTS)
        return {};
    if (!isNew)
        file.Reset(CreateFileA(fullPath.c_str(), access, share, nullptr, OPEN_EXISTING, flags, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!file || !GetFileInformationByHandle(file.Get(), &info))
        return {};

    // Checked on the handle, not on the name: a folder on the way may have become a link since.
    const bool isPlain = !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && HasOneNameAndNoLink(info);
    if (!HandleLiesInFolder(file.Get(), canonicalFolder) || !isPlain)
    {
        // What this call made where it must not lie goes again.
        if (isNew)
            MarkForDeletion(file.Get(), fullPath, false);
        file.Reset();
        SetLastError(kRefused);
        return file;
    }
    // A handle that may delete keeps out every reader that does not share deleting, as most do not.
    if (isNew && isSharedLog)
        file = Reopen(std::move(file), access, share, flags);
    const bool isReady =
        file &&
        (isNew || (appends ? SetFilePointer(file.Get(), 0, nullptr, FILE_END) != INVALID_SET_FILE_POINTER
                           : SetEndOfFile(file.Get())));
    if (!isReady)
        file.Reset();
    return file;
}

UniqueHandle OpenToChangeRights(const std::string& path, const std::string& folder)
{
    const std::string canonicalPath = GetCanonicalPath(path);
    const std::string canonicalFolder = GetCanonicalPath(folder);
    const bool isTheFolder = !canonicalPath.empty() && canonicalPath == canonicalFolder;
    if (!isTheFolder && !LiesInFolder(canonicalPath, canonicalFolder))
    {
        SetLastError(kRefused);
        return {};
    }

    UniqueHandle handle(
        CreateFileA(canonicalPath.c_str(), READ_CONTROL | WRITE_DAC | WRITE_OWNER | FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!handle || !GetFileInformationByHandle(handle.Get(), &info))
        return {};
    const bool isFolder = info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
    const bool isPlain =
        isFolder ? !(info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) : HasOneNameAndNoLink(info);
    const bool isInPlace = isTheFolder ? LeadsWhereNamed(GetFinalPath(handle.Get()), canonicalPath)
                                       : HandleLiesInFolder(handle.Get(), canonicalFolder);
    if (!isPlain || !isInPlace)
    {
        handle.Reset();
        SetLastError(kRefused);
    }
    return handle;
}

UniqueHandle OpenOwnFileToWrite(const std::string& path, const std::string& folder, bool appends, FileUse use)
{
    UniqueHandle file = OpenPlainFileToWrite(path, folder, appends, use);
    if (!file && GetLastError() == kRefused && DeleteInFolder(path, folder))
        file = OpenPlainFileToWrite(path, folder, appends, use);
    return file;
}

} // namespace places
