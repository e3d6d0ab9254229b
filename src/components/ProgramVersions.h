#pragma once

#include "framework/String.h"

// Probes of the programs that keep one registry subkey for each installed version. The constructors
// probe and log; the rest only answers. The highest version is the one whose text sorts last, and
// the text is empty when there is none.

class NetscapeNavigatorVersion
{
public:
    NetscapeNavigatorVersion();
    virtual ~NetscapeNavigatorVersion() = default;

    CString GetVersionString() const { return m_version; }
    int GetVersionNumber() const { return ToNumber(m_version); }

    // A hundred times the leading decimal number, truncated: "4.7 (en)" gives 470, and "4.06" 405.
    static int ToNumber(const CString& version);

private:
    CString m_version;
};

class AdobeAcrobatVersion
{
public:
    AdobeAcrobatVersion();
    virtual ~AdobeAcrobatVersion() = default;

    CString GetVersionString() const { return m_version; }
    int GetVersionNumber() const { return ToNumber(m_version); }

    // The first three parts as hundreds, tens and units: "5.0.5" gives 505.
    static int ToNumber(const CString& version);

private:
    CString m_version;
};

extern const NetscapeNavigatorVersion g_NetscapeNavigatorVersion;
extern const AdobeAcrobatVersion g_AdobeAcrobatVersion;
