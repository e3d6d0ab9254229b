#include "foundation/Paths.h"

#include "foundation/FilePlaces.h"

#include "framework/Handle.h"
#include "framework/Modules.h"

#include <shellapi.h>

#include <cstring>
#include <string_view>

namespace
{

constexpr const char* kSeparators = "\\/";
constexpr std::size_t kDriveLength = 2;

bool LacksBackslash(std::string_view path)
{
    return !path.empty() && !path.ends_with('\\');
}

int FileNameStart(const CString& path)
{
    const std::size_t separator = path.View().find_last_of(kSeparators);
    if (separator != std::string_view::npos)
        return static_cast<int>(separator) + 1;
    return path.Find(':') == 1 ? kDriveLength : 0;
}

} // namespace

int AppendBackslash(char* path)
{
    if (LacksBackslash(path))
        std::strcat(path, "\\");
    return 0;
}

int RemoveBackslash(char* path)
{
    if (const std::string_view text = path; text.ends_with('\\'))
        path[text.size() - 1] = '\0';
    return 0;
}

CString WithBackslash(const char* path)
{
    const CString text = path;
    return LacksBackslash(text.View()) ? text + '\\' : text;
}

CString WithoutBackslash(const char* path)
{
    const CString text = path;
    return text.View().ends_with('\\') ? text.Left(text.GetLength() - 1) : text;
}

CString GetPathFolder(const char* path)
{
    const CString text = path;
    return text.Left(FileNameStart(text));
}

CString GetPathFileName(const char* path)
{
    const CString text = path;
    return text.Mid(FileNameStart(text));
}

CString GetPathTitle(const char* path)
{
    const CString name = GetPathFileName(path);
    return name.Left(name.GetLength() - GetPathExtension(name).GetLength());
}

CString GetPathExtension(const char* path)
{
    const CString name = GetPathFileName(path);
    const int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot);
}

CString GetExecutableFolder()
{
    return GetPathFolder(GetModulePath(nullptr));
}

CString GetCurrentFolder()
{
    char buffer[MAX_PATH];
    const DWORD length = GetCurrentDirectoryA(MAX_PATH, buffer);
    return {buffer, length < MAX_PATH ? static_cast<int>(length) : 0};
}

CurrentFolderScope::CurrentFolderScope(const char* folder)
{
    SetCurrentDirectoryA("\\");
    SetCurrentDirectoryA(folder);
}

CurrentFolderScope::~CurrentFolderScope()
{
    SetCurrentDirectoryA(m_previous);
}

bool PathExists(const char* path)
{
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

bool FolderExists(const char* path)
{
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

CString GetCanonicalPath(const char* path)
{
    if (const std::string canonical = places::GetCanonicalPath(path); !canonical.empty())
        return canonical.c_str();
    CString canonical = path;
    canonical.MakeUpper();
    return WithoutBackslash(canonical);
}

bool IsPathInFolder(const char* path, const char* folder)
{
    return places::IsPathInFolder(path, folder);
}

bool LiesInFolder(const char* path, const char* folder)
{
    return places::LiesInFolder(path, folder);
}

bool IsReachedThroughLink(const char* path, const char* folder)
{
    return places::IsReachedThroughLink(path, folder);
}

bool DeleteInFolder(const char* path, const char* folder)
{
    return places::DeleteInFolder(path, folder);
}

CString QuotePath(const char* path)
{
    return "\"" + CString(path) + '"';
}

// The first releases of Windows 95 have only the call that counts clusters.
std::uint64_t QueryFreeBytes(const char* root)
{
    if (const auto query = GetFunction<decltype(GetDiskFreeSpaceExA)>(GetModuleHandleA("kernel32.dll"),
                                                                      "GetDiskFreeSpaceExA"))
    {
        ULARGE_INTEGER available{};
        ULARGE_INTEGER total{};
        return query(root, &available, &total, nullptr) ? available.QuadPart : 0;
    }

    DWORD sectorsPerCluster = 0;
    DWORD bytesPerSector = 0;
    DWORD freeClusters = 0;
    DWORD clusters = 0;
    if (!GetDiskFreeSpaceA(root, &sectorsPerCluster, &bytesPerSector, &freeClusters, &clusters))
        return 0;
    return std::uint64_t{sectorsPerCluster} * bytesPerSector * freeClusters;
}

CString PathInfo::GetTypeName() const
{
    SHFILEINFOA info{};
    SHGetFileInfoA(m_path, 0, &info, sizeof info, SHGFI_TYPENAME);
    return info.szTypeName;
}

bool PathInfo::Exists() const
{
    // A search never finds the root of a drive or of a share.
    WIN32_FIND_DATAA found;
    return UniqueFind(FindFirstFileA(WithoutBackslash(m_path), &found)) || FolderExists(m_path);
}

int CreateFoldersAlongPath(const char* path)
{
    const CString text = path;
    if (PathExists(text))
        return 1;
    // Folders are made from the third character on: the first two hold a drive, a root or the start of a
    // server's name.
    constexpr std::size_t kFirstSeparator = 2;
    if (text.View().size() <= kFirstSeparator)
        return 0;

    // Prefixes that cannot be made, such as a drive or a server, are simply passed.
    for (std::size_t end = text.View().find_first_of(kSeparators, kFirstSeparator);
         end != std::string_view::npos; end = text.View().find_first_of(kSeparators, end + 1))
    {
        if (const CString folder = text.Left(static_cast<int>(end)); !PathExists(folder))
            CreateDirectoryA(folder, nullptr);
    }
    return PathExists(text);
}

int CreateFolderPath(const char* path)
{
    const CString folder = WithBackslash(path);
    const bool strayColon = folder.View().starts_with(':') || folder.Find(':', kDriveLength) >= 0;
    // What counts is whether the folder is there afterwards.
    if (!strayColon)
        static_cast<void>(CreateFoldersAlongPath(folder));
    return FolderExists(folder) ? 0 : 1;
}
