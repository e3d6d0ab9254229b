#include "foundation/WindowsVersion.h"

#include "foundation/TraceLog.h"

#include <optional>
#include <string_view>

namespace
{

constexpr DWORD kAny = MAXDWORD;
constexpr DWORD kLastKnownMajor = 6;

struct Rule
{
    DWORD platform;
    DWORD major;
    DWORD minor;
    WindowsVersion::Kind kind;
    std::string_view editions = {}; // Letters, one of which is the second of the service-pack text.
};

// The first rule that fits holds.
using enum WindowsVersion::Code;
constexpr Rule kRules[] = {
    {VER_PLATFORM_WIN32s, kAny, kAny, {kWin32s, "Microsoft Win32s"}},
    {VER_PLATFORM_WIN32_WINDOWS, 4, 0, {kWindows95, "Microsoft Windows 95 OSR2"}, "BC"},
    {VER_PLATFORM_WIN32_WINDOWS, 4, 0, {kWindows95, "Microsoft Windows 95"}},
    {VER_PLATFORM_WIN32_WINDOWS, 4, 10, {kWindows98, "Microsoft Windows 98 SE"}, "A"},
    {VER_PLATFORM_WIN32_WINDOWS, 4, 10, {kWindows98, "Microsoft Windows 98"}},
    {VER_PLATFORM_WIN32_WINDOWS, 4, 90, {kWindowsME, "Microsoft Windows ME"}},
    {VER_PLATFORM_WIN32_WINDOWS, 4, kAny, {kNewer, "Microsoft Win32 NEW"}},
    {VER_PLATFORM_WIN32_NT, 3, kAny, {kWindowsNT, "Microsoft Windows NT 3.51"}},
    {VER_PLATFORM_WIN32_NT, 4, kAny, {kWindowsNT, "Microsoft Windows NT 4.0"}},
    {VER_PLATFORM_WIN32_NT, 5, 0, {kWindows2000, "Microsoft Windows 2000"}},
    {VER_PLATFORM_WIN32_NT, 5, 1, {kWindowsXP, "Microsoft Windows XP"}},
    {VER_PLATFORM_WIN32_NT, 5, 2, {kWindows2003, "Microsoft Windows 2003 Server"}},
    {VER_PLATFORM_WIN32_NT, 5, kAny, {kNewer, "Microsoft Windows NEW"}},
    {VER_PLATFORM_WIN32_NT, 6, kAny, {kWindowsVista, "Microsoft Windows Vista"}},
};

bool Fits(const Rule& rule, const OSVERSIONINFOA& version)
{
    const char edition = version.szCSDVersion[0] ? version.szCSDVersion[1] : '\0';
    return rule.platform == version.dwPlatformId &&
           (rule.major == kAny || rule.major == version.dwMajorVersion) &&
           (rule.minor == kAny || rule.minor == version.dwMinorVersion) &&
           (rule.editions.empty() || rule.editions.find(edition) != std::string_view::npos);
}

std::optional<OSVERSIONINFOA> QueryVersion()
{
    union
    {
        OSVERSIONINFOEXA extended{};
        OSVERSIONINFOA basic;
    } record;

    // The oldest systems refuse the extended record.
    for (const DWORD size : {sizeof record.extended, sizeof record.basic})
    {
        record.basic.dwOSVersionInfoSize = size;
        if (GetVersionExA(&record.basic))
            return record.basic;
    }
    return std::nullopt;
}

} // namespace

WindowsVersion::Kind WindowsVersion::Identify(const OSVERSIONINFOA& version)
{
    if (version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion > kLastKnownMajor)
        return {kNewer, "Microsoft WinNT NEW"};
    for (const Rule& rule : kRules)
    {
        if (Fits(rule, version))
            return rule.kind;
    }
    return kUnidentified;
}

WindowsVersion::WindowsVersion(BtString* description)
{
    const std::optional<OSVERSIONINFOA> version = QueryVersion();
    if (!version)
    {
        Trace("WindowsVersion->GetVersionEx failed");
        return;
    }

    const char* const servicePack = version->szCSDVersion;
    const int build = LOWORD(version->dwBuildNumber);
    m_platform = version->dwPlatformId;
    m_major = version->dwMajorVersion;
    m_minor = version->dwMinorVersion;
    m_shortVersion.Format("%d.%d.%d", m_platform, m_major, m_minor);
    m_fullVersion = m_shortVersion + Formatted(".%d.%s", build, servicePack);
    m_kind = Identify(*version);

    if (description)
    {
        const CString product = m_platform == VER_PLATFORM_WIN32_NT
                                    ? Formatted("%s %s", m_kind.name, servicePack)
                                    : CString(m_kind.name);
        *description = product + Formatted(" (Windows %d.%d, build %d)", m_major, m_minor, build);
        return;
    }
    Trace("WindowsVersion->Platform %d Major %d Minor %d CSD %s (Build %d)", m_platform, m_major, m_minor,
          servicePack, build);
    Trace("WindowsVersion->%s", m_kind.name);
}
