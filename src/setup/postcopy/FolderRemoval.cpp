#include "setup/postcopy/FolderRemoval.h"

#include "foundation/Paths.h"
#include "framework/Handle.h"
#include "setup/postcopy/ShellFolders.h"

#include <windows.h>

#include <mmsystem.h>

#include <random>
#include <string_view>
#include <utility>

namespace
{

constexpr int kMaxTries = 1000;
constexpr int kDriveRootLength = 3;
constexpr std::string_view kPlaceholder = "%d";

// What ends a word or a command in a batch file, unless it stands in quotes.
constexpr const char* kBatchSyntax = " \t&|<>^()%!,;=";

bool HasSubfolder(const CString& folder)
{
    WIN32_FIND_DATAA entry;
    const UniqueFind search(FindFirstFileA(folder + "\\*.*", &entry));
    for (BOOL more = static_cast<bool>(search); more; more = FindNextFileA(search.Get(), &entry))
    {
        const std::string_view name = entry.cFileName;
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != "." && name != "..")
            return true;
    }
    return false;
}

// Five digits at most, so that "AU%d.dir" stays a short file name.
int NextRandomNumber()
{
    constexpr int kLargest = 32767;
    static std::minstd_rand generator(timeGetTime());
    return std::uniform_int_distribution(0, kLargest)(generator);
}

bool CanCreateFile(const char* path)
{
    const UniqueHandle file(CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    return static_cast<bool>(file);
}

// Percent signs are expanded inside quotes too.
CString QuoteForBatch(CString path)
{
    path.Replace("%", "%%");
    return QuotePath(path);
}

CString RemovalCommands(const CString& folder, const CString& temporary)
{
    const CString from = QuoteForBatch(folder);
    const CString to = temporary.FindOneOf(kBatchSyntax) < 0 ? temporary : QuoteForBatch(temporary);
    return "move " + from + ' ' + to + "\r\nrmdir " + to + "\r\nmove " + to + ' ' + from + "\r\n";
}

} // namespace

void RemoveGamewareMenuFolder()
{
    const CString programs = FindUsersProgramsFolder();
    const CString folder = programs + "Vimre Gameware";
    if (programs.IsEmpty() || HasSubfolder(folder))
        return;
    DeleteFileA(folder + "\\Product Menu.lnk");
    RemoveDirectoryA(folder);
}

CString MakeUniqueTempName(CString pattern)
{
    const std::size_t place = pattern.View().rfind(kPlaceholder);
    if (place == std::string_view::npos)
        return CanCreateFile(pattern) ? pattern : CString();

    const CString front(pattern.View().substr(0, place));
    const CString back(pattern.View().substr(place + kPlaceholder.size()));
    for (int tries = 0; tries < kMaxTries; ++tries)
    {
        const CString candidate = front + Formatted("%d", NextRandomNumber()) + back;
        if (CanCreateFile(candidate))
            return candidate;
    }
    return {};
}

void WriteFolderRemovalCommands(PathList& folders, CFile& file, CString base)
{
    for (const BtString& listed : std::exchange(folders, {}))
    {
        CString folder = listed.GetString();
        folder.TrimRight("\\");
        if (folder.IsEmpty() || folder.FindOneOf("\"\r\n") >= 0)
            continue;

        const CString temporary =
            MakeUniqueTempName((base.IsEmpty() ? folder.Left(kDriveRootLength) : base) + "AU%d.dir");
        if (temporary.IsEmpty())
            continue;
        const CString commands = RemovalCommands(folder, temporary);
        file.Write(commands.GetString(), commands.GetLength());
    }
}
