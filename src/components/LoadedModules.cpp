#include "components/LoadedModules.h"

#include "components/SystemQueries.h"
#include "foundation/FileVersionInfo.h"
#include "framework/Handle.h"

#include <windows.h>

#include <tlhelp32.h>

#include <cstdint>
#include <map>

namespace
{

// Windows NT 4.0 has none of these.
struct ToolHelp
{
    HMODULE kernel = GetModuleHandleA("KERNEL32.DLL");
    decltype(CreateToolhelp32Snapshot)* createSnapshot =
        GetFunction<decltype(CreateToolhelp32Snapshot)>(kernel, "CreateToolhelp32Snapshot");
    decltype(Module32First)* first = GetFunction<decltype(Module32First)>(kernel, "Module32First");
    decltype(Module32Next)* next = GetFunction<decltype(Module32Next)>(kernel, "Module32Next");
};

CString DescribeVersion(const char* path)
{
    const FileVersionInfo info(path);
    if (!info.Exists())
        return "unknown (GetFileVersionInfoSize failed)";
    const std::optional<FileVersionNumber> version = info.GetFileVersion();
    return version ? version->ToText() : "unknown (VerQueryValue failed)";
}

CString DescribeModule(const MODULEENTRY32& module)
{
    const std::uint64_t address = reinterpret_cast<std::uintptr_t>(module.modBaseAddr);
    const std::optional<ULONGLONG> size = QueryFileSize(module.szExePath);
    return Formatted("\r\n\t%s,\taddr: %08llX - %08llX\t(load length %lu bytes),\tVersion %s",
                     module.szExePath, address, address + module.modBaseSize, module.modBaseSize,
                     DescribeVersion(module.szExePath).GetString()) +
           (size ? Formatted(",\tfile size %llu bytes", *size) : ",\tsize unknown");
}

} // namespace

CString& DumpLoadedModules(CString& text)
{
    static const ToolHelp toolHelp;
    if (!toolHelp.createSnapshot || !toolHelp.first || !toolHelp.next)
        return text = "Can't list loaded modules - OS doesn't support ToolHelp API!";

    const UniqueHandle snapshot(toolHelp.createSnapshot(TH32CS_SNAPMODULE, GetCurrentProcessId()));
    if (!snapshot)
        return text = "Can't list loaded modules - creating process snapshot failed!";

    std::map<CString, CString> byPath;
    MODULEENTRY32 module{};
    module.dwSize = sizeof module;
    for (BOOL found = toolHelp.first(snapshot.Get(), &module); found;
         found = toolHelp.next(snapshot.Get(), &module))
        byPath[module.szExePath] = DescribeModule(module);

    text = "List of all loaded modules:";
    for (const auto& [path, description] : byPath)
        text += description;
    return text;
}
