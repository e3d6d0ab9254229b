#include "setup/pages/CleanUpCommand.h"

#include "foundation/KWCommandLine.h"
#include "foundation/Paths.h"
#include "foundation/Programs.h"
#include "foundation/TraceLog.h"

#include <windows.h>

namespace
{

// By its full path: given only its name, the system would look in the current folder first, which
// may be one that every user can write.
CString FindCommandInterpreter(bool isNt)
{
    char folder[MAX_PATH] = "";
    const UINT length =
        isNt ? GetSystemDirectoryA(folder, sizeof folder) : GetWindowsDirectoryA(folder, sizeof folder);
    if (length == 0 || length >= sizeof folder)
        return {};
    return QuotePathWithBlanks(WithBackslash(folder) + (isNt ? "Cmd.exe" : "Command.com"));
}

} // namespace

void RunCleanUpCommand()
{
    const CString command = QuoteProgram(GetCommandLineParameter("CleanUp", MAX_PATH));
    if (command.IsEmpty())
        return;

    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExA(&version);
    const bool isNt = version.dwPlatformId == VER_PLATFORM_WIN32_NT;
    CString line = Formatted("%s %lu", command.GetString(), GetCurrentProcessId());

    // Cmd.exe drops the outermost quotes of a line with a bracket in it, so it gets a pair to drop.
    if (isNt && line.View().starts_with('"'))
        line = QuotePath(line);
    const CString interpreter = FindCommandInterpreter(isNt);
    if (interpreter.IsEmpty())
        return;
    // Above 31 when the command was started; else Windows' code, and 0 for a lack of memory.
    constexpr UINT kLastFailure = 31;
    if (const UINT result = WinExec(interpreter + " /c " + line, SW_HIDE); result <= kLastFailure)
        TraceDropped(result != 0 ? result : ERROR_NOT_ENOUGH_MEMORY, "WinExec", line);
}
