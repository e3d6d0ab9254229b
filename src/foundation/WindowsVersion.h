#pragma once

#include "engine/BtString.h"
#include "framework/String.h"

#include <windows.h>

// The kind of Windows that is running, read once at construction.
class WindowsVersion
{
public:
    enum Code
    {
        kUnknown = 0,
        kWin32s = 1,
        kWindows95 = 2,
        kWindows98 = 3,
        kWindowsME = 4,
        kWindowsNT = 5,
        kWindows2000 = 6,
        kWindowsXP = 7,
        kWindows2003 = 8,
        kWindowsVista = 9, // Every version 6.
        kNewer = 10,
    };

    struct Kind
    {
        Code code;
        const char* name;
    };

    static Kind Identify(const OSVERSIONINFOA& version);

    // Describes the version in the given string, or without one in the trace log.
    explicit WindowsVersion(BtString* description = nullptr);
    virtual ~WindowsVersion() = default;

    int GetVersionCode() const { return m_kind.code; }
    int GetMajorVersion() const { return m_major; }
    int GetMinorVersion() const { return m_minor; }
    int GetPlatformId() const { return m_platform; }

    // "PLATFORM.MAJOR.MINOR.BUILD.SERVICE PACK", and the first three of these.
    BtString GetFullVersion() const { return m_fullVersion; }
    BtString GetShortVersion() const { return m_shortVersion; }
    BtString GetProductName() const { return m_kind.name; }

private:
    static constexpr Kind kUnidentified{kUnknown, "Windows Error"};

    Kind m_kind = kUnidentified;
    int m_major = 0;
    int m_minor = 0;
    int m_platform = 0;
    CString m_fullVersion = kUnidentified.name;
    CString m_shortVersion = kUnidentified.name;
};
