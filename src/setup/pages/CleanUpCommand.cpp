#include "setup/pages/CleanUpCommand.h"

#include "foundation/KWCommandLine.h"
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
    const char* const shell = version.dwPlatformId == VER_PLATFORM_WIN32_NT ? "Cmd.exe" : "Command.com";
    WinExec(Formatted("%s /c %s %lu", shell, command.GetString(), GetCurrentProcessId()), SW_HIDE);
}
