/*
 * Creates, reads, measures and dates files for tests, and finds files beside the test program.
 * Calls to the standard library go through wide paths, while direct system calls take the narrow
 * path as it is.
 */
#include "support/Files.h"

#include "framework/Handle.h"

#include <windows.h>

#include <sys/stat.h>
#include <sys/utime.h>
#include <atomic>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

// The standard library would take a narrow path for UTF-8.
std::filesystem::path ToPath(const CString& path)
{
    return path.ToWide();
}

} // namespace

TempFolder::TempFolder()
{
    // The process id keeps test programs that run at once apart, the count the folders within one:
    // process 1234 gets test-1234-1, then test-1234-2.
    static std::atomic<int> count;
    char temp[MAX_PATH] = "";
    // The result ends with a backslash, so the format adds none.
    GetTempPathA(MAX_PATH, temp);
    m_path.Format("%stest-%lu-%d\\", temp, GetCurrentProcessId(), ++count);
    MakeFolders(m_path);
}

TempFolder::~TempFolder()
{
    // A destructor must not throw, so a folder that cannot be removed, perhaps because a file in
    // it is still open, is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(ToPath(m_path), ignored);
}

void WriteWholeFile(const char* path, std::string_view content)
{
    std::filesystem::create_directories(ToPath(path).parent_path());
    std::ofstream file(ToPath(path), std::ios::binary);
    // Throws at once if the opening has already failed, so that case is reported too. The flush
    // below brings out write errors while they can still throw.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file << content << std::flush;
}

void WriteSparseFile(const char* path, std::uint64_t size)
{
    WriteWholeFile(path, "");
    const UniqueHandle file(CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    const LARGE_INTEGER end{.QuadPart = static_cast<LONGLONG>(size)};
    // The pointer may go past the end of the file, and the end is then moved to it without writing
    // a byte. A failed opening also shows up here.
    if (!SetFilePointerEx(file.Get(), end, nullptr, FILE_BEGIN) || !SetEndOfFile(file.Get()))
        throw std::runtime_error(CString("cannot enlarge ") + path);
}

std::string ReadWholeFile(const char* path)
{
    std::ostringstream content;
    // A missing and an empty file both insert nothing, so the result does not tell them apart.
    content << std::ifstream(ToPath(path), std::ios::binary).rdbuf();
    return std::move(content).str();
}

bool Exists(const char* path)
{
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

void MakeFolders(const char* path)
{
    std::filesystem::create_directories(ToPath(path));
}

CString TestProgramPath()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

CString BesideTestProgram(const char* name)
{
    const CString program = TestProgramPath();
    // In "C:\build\tests.exe" the last backslash has index 8, so the first 9 characters,
    // "C:\build\", are kept.
    return program.Left(program.ReverseFind('\\') + 1) + name;
}

FileTree ReadFileTree(const char* folder)
{
    FileTree files;
    const std::filesystem::path root = CString(folder).ToWide();
    std::error_code missing;
    // With the error code, a missing folder gives an empty tree instead of an exception. Folders
    // without files leave no trace in the result.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missing))
    {
        if (entry.is_regular_file())
        {
            const CString name = ToAnsi(entry.path().lexically_relative(root).native());
            files[name.GetString()] = ReadWholeFile(ToAnsi(entry.path().native()));
        }
    }
    return files;
}

std::int64_t GetModificationTime(const char* path)
{
    // Zeroed, so a missing file has the time 0.
    struct _stat64 status = {};
    _stat64(path, &status);
    return status.st_mtime;
}

void SetModificationTime(const char* path, std::int64_t seconds)
{
    // The access time is set to the same value.
    __utimbuf64 times{seconds, seconds};
    _utime64(path, &times);
}
