#pragma once

#include "framework/String.h"

#include <cstdint>
#include <utility>

// Add or remove a final backslash in place and return 0. An empty path stays empty; for appending,
// the buffer must have room for one more character.
int AppendBackslash(char* path);
int RemoveBackslash(char* path);

// The same as expressions, for paths of any length.
CString WithBackslash(const char* path);
CString WithoutBackslash(const char* path);

// The parts of "C:\Photos\a.b.jpg": "C:\Photos\", "a.b.jpg", "a.b" and ".jpg".
CString GetPathFolder(const char* path);
CString GetPathFileName(const char* path);
CString GetPathTitle(const char* path);
CString GetPathExtension(const char* path);

// The folder of the process's executable, with its final backslash.
CString GetExecutableFolder();

// Empty when it is too long.
CString GetCurrentFolder();

// While it lives, a folder is the process's current one. A relative folder counts from the root of
// the current drive.
class CurrentFolderScope
{
public:
    explicit CurrentFolderScope(const char* folder);
    CurrentFolderScope(const CurrentFolderScope&) = delete;
    CurrentFolderScope& operator=(const CurrentFolderScope&) = delete;
    ~CurrentFolderScope();

private:
    const CString m_previous = GetCurrentFolder();
};

bool PathExists(const char* path);
bool FolderExists(const char* path);

// The one spelling that all of a path's have in common: full, with long names, in upper case, and
// without a final backslash.
CString GetCanonicalPath(const char* path);

// Whether the path is the folder itself or lies in it, after "." and ".." are resolved.
bool IsPathInFolder(const char* path, const char* folder);

// The same, and reached through no link below the folder (foundation/FilePlaces.h).
bool LiesInFolder(const char* path, const char* folder);

// Whether the path lies in the folder by its name, but through a link below it (foundation/FilePlaces.h).
bool IsReachedThroughLink(const char* path, const char* folder);

// Deletes a file, or an empty folder if the path ends with a backslash, that lies in the folder,
// without following a link (foundation/FilePlaces.h). False, with GetLastError set, when it does not.
bool DeleteInFolder(const char* path, const char* folder);

// A program's or document's path as one word of a command, whatever blanks it holds.
CString QuotePath(const char* path);

// The bytes that the user may still write to the drive of that root; 0 when it cannot be asked.
std::uint64_t QueryFreeBytes(const char* root);

// Answers questions about one path.
class PathInfo
{
public:
    explicit PathInfo(CString path) : m_path(std::move(path)) {}
    virtual ~PathInfo() = default;

    void SetPath(CString path) { m_path = std::move(path); }

    CString GetFileName() const { return GetPathFileName(m_path); }
    CString GetFolder() const { return GetPathFolder(m_path); }
    CString GetTitle() const { return GetPathTitle(m_path); }

    // What the shell calls this kind of file.
    CString GetTypeName() const;

    // Whether a file or folder is found under the path; a final backslash is ignored.
    bool Exists() const;

private:
    CString m_path;
};

// Creates every missing folder that a separator follows; non-zero when the whole path exists then.
int CreateFoldersAlongPath(const char* path);

// Creates a folder with its missing parents, on a drive or a network share; 0 when it exists then.
int CreateFolderPath(const char* path);
