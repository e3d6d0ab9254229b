#include "foundation/Programs.h"

#include "foundation/Paths.h"

#include <algorithm>

namespace
{

constexpr const char* kProgramExtensions[] = {".exe", ".com", ".bat", ".cmd"};

bool IsRooted(const CString& path)
{
    return path.View().starts_with('\\') || path.Find(':') == 1;
}

bool HasProgramExtension(const CString& path)
{
    const CString extension = GetPathExtension(path);
    return std::ranges::any_of(kProgramExtensions,
                               [&](const char* other) { return !extension.CompareNoCase(other); });
}

} // namespace

std::optional<CString> FindProgram(const CString& program)
{
    const CString path = IsRooted(program) ? program : "\\" + program;
    for (const CString& candidate : {path, path + ".exe"})
    {
        char fullPath[MAX_PATH];
        const DWORD length = GetFullPathNameA(candidate, sizeof fullPath, fullPath, nullptr);
        if (length > 0 && length < sizeof fullPath && PathExists(fullPath) && !FolderExists(fullPath))
            return CString(fullPath);
    }
    return std::nullopt;
}

Command SplitCommand(const CString& command)
{
    if (const int quote = command.Find('"', 1); command.View().starts_with('"') && quote > 0)
        return {command.Mid(1, quote - 1), command.Mid(quote + 1)};

    const CString words = command + ' ';
    int programLength = words.Find(' ');
    for (int end = programLength; end >= 0; end = words.Find(' ', end + 1))
    {
        // A second drive, a switch or a quote can only belong to the arguments.
        const CString program = command.Left(end);
        if (program.Mid(2).FindOneOf(":\"") >= 0 || program.Find(" /") >= 0)
            break;
        if (HasProgramExtension(program) && !FolderExists(program))
            return {program, command.Mid(end)};
        if (program.Find('\\') >= 0 && FindProgram(program))
            programLength = end;
    }
    return {command.Left(programLength), command.Mid(programLength)};
}

CString QuotePathWithBlanks(const CString& path)
{
    return path.Find(' ') < 0 ? path : QuotePath(path);
}

CString QuoteProgram(const CString& command)
{
    if (!IsRooted(command))
        return command;
    const auto [program, arguments] = SplitCommand(command);
    return QuotePathWithBlanks(program) + arguments;
}

StartedProgram StartProgram(const char* application, CString commandLine, const char* folder)
{
    STARTUPINFOA startup{};
    GetStartupInfoA(&startup);
    PROCESS_INFORMATION created{};
    if (!CreateProcessA(application, commandLine.GetBuffer(0), nullptr, nullptr, FALSE,
                        CREATE_SEPARATE_WOW_VDM, nullptr, folder, &startup, &created))
        return {};
    CloseHandle(created.hThread);
    return {UniqueHandle(created.hProcess), created.dwProcessId};
}

bool HasEnded(HANDLE process)
{
    return WaitForSingleObject(process, 0) != WAIT_TIMEOUT;
}
