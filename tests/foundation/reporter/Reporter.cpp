// Writes "program|command line|current folder|show value" into the file that the variable REPORT names.

#include "StartupShow.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main()
{
    char program[MAX_PATH];
    char folder[MAX_PATH];
    GetModuleFileNameA(nullptr, program, sizeof program);
    const DWORD length = GetCurrentDirectoryA(sizeof folder, folder);
    if (folder[length - 1] == '\\')
        folder[length - 1] = '\0';

    // The report appears only when it is complete.
    const char* const report = std::getenv("REPORT");
    char draft[MAX_PATH];
    std::snprintf(draft, sizeof draft, "%s.draft", report);
    std::FILE* const file = std::fopen(draft, "w");
    std::fprintf(file, "%s|%s|%s|%d", program, GetCommandLineA(), folder, GetStartupShowValue());
    std::fclose(file);
    return std::rename(draft, report);
}
