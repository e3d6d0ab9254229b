/*
 * Makes a symbolic link by calling the kernel below Wine directly, after Wine has translated both
 * Windows paths. Where Wine's translating function is missing, the paths come back empty, no
 * system call is made, and the object converts to false.
 */
#include "support/UnixLink.h"

#include "framework/Handle.h"

#include <windows.h>

namespace
{

// Wine's programs are processes of the system below it, so its calls are open to them.
long CallSystem(long number, const char* first, const char* second)
{
    long result = 0;
#if defined(__x86_64__)
    // The syscall instruction itself overwrites rcx and r11, so the compiler must not keep values
    // there.
    asm volatile("syscall" : "=a"(result) : "a"(number), "D"(first), "S"(second) : "rcx", "r11", "memory");
#else
    asm volatile("int $0x80" : "=a"(result) : "a"(number), "b"(first), "c"(second) : "memory");
#endif
    return result;
}

#if defined(__x86_64__)
constexpr long kSymlink = 88;
constexpr long kUnlink = 87;
#else
constexpr long kSymlink = 83;
constexpr long kUnlink = 10;
#endif

CString GetUnixPath(const char* path)
{
    const auto unixNameOf =
        GetFunction<char*(const wchar_t*)>(GetModuleHandleA("kernel32"), "wine_get_unix_file_name");
    char* const name = unixNameOf ? unixNameOf(CString(path).ToWide().c_str()) : nullptr;
    if (!name)
        return {};
    CString unixPath = name;
    HeapFree(GetProcessHeap(), 0, name);
    return unixPath;
}

} // namespace

UnixLink::UnixLink(const char* path, const char* target)
{
    CString link = path;
    // With a separator at its end, the name would be taken for a folder that exists already.
    link.TrimRight("\\");
    m_unixPath = GetUnixPath(link);
    CString unixTarget = GetUnixPath(target);
    unixTarget.TrimRight("/");
    // The raw call returns 0 on success and a negative error number otherwise.
    m_isMade =
        !m_unixPath.IsEmpty() && !unixTarget.IsEmpty() && CallSystem(kSymlink, unixTarget, m_unixPath) == 0;
}

UnixLink::~UnixLink()
{
    if (m_isMade)
        CallSystem(kUnlink, m_unixPath, nullptr);
}
