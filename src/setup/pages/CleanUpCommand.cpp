#include "setup/pages/CleanUpCommand.h"

#include "foundation/KWCommandLine.h"
#include "foundation/Paths.h"
#include "foundation/Programs.h"

#include <windows.h>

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
    WinExec((isNt ? "Cmd.exe /c " : "Command.com /c ") + line, SW_HIDE);
}
