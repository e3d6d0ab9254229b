/*
 * Takes one snapshot of the system's processes and compares the file name of each entry with the
 * caller's list, ignoring case. The three functions are looked up at run time, so a Windows
 * without them gives an empty result instead of a program that does not load.
 */
#include "setup/copy/RunningPrograms.h"

#include "foundation/Paths.h"
#include "framework/Handle.h"

#include <windows.h>

#include <tlhelp32.h>

#include <algorithm>

CString FindRunningProgram(const std::vector<CString>& fileNames)
{
    const HMODULE kernel = GetModuleHandleA("Kernel32.dll");
    const auto takeSnapshot =
        GetFunction<decltype(CreateToolhelp32Snapshot)>(kernel, "CreateToolhelp32Snapshot");
    const auto getFirst = GetFunction<decltype(Process32First)>(kernel, "Process32First");
    const auto getNext = GetFunction<decltype(Process32Next)>(kernel, "Process32Next");
    if (!takeSnapshot || !getFirst || !getNext)
        return {};

    const UniqueHandle snapshot(takeSnapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32 process{};
    // Process32First fails unless the structure's size is filled in beforehand.
    process.dwSize = sizeof process;
    CString found;
    // The walk does not stop at a match, so a later one replaces an earlier one.
    for (BOOL more = getFirst(snapshot.Get(), &process); more; more = getNext(snapshot.Get(), &process))
    {
        const CString name = GetPathFileName(process.szExeFile);
        if (std::ranges::any_of(fileNames,
                                [&](const CString& listed) { return name.CompareNoCase(listed) == 0; }))
            found = name;
    }
    found.MakeUpper();
    return found;
}
