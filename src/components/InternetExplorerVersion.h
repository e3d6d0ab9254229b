#pragma once

#include "engine/BtString.h"
#include "framework/String.h"

#include <optional>

// Which Internet Explorer is installed. The constructor probes and logs; the rest only answers.
class InternetExplorerVersion
{
public:
    // The three values of the browser's registry key. Releases before 4.0 have no "Version".
    struct RegistryValues
    {
        std::optional<CString> version = {};
        std::optional<CString> build = {};
        std::optional<CString> iver = {};
    };

    InternetExplorerVersion();
    explicit InternetExplorerVersion(const RegistryValues& values);
    virtual ~InternetExplorerVersion() = default;

    // From 1 for release 1.0 to 12 for release 6; 13 for a newer one and 0 for none.
    int GetCode() const { return m_code; }

    // 9 stands for every release after 6.
    int GetMajorVersion() const;

    // Such as "IE 4.01 SP1" and "IE 40"; both are "no IE" when there is none.
    BtString GetName() const;
    BtString GetShortName() const;

    const BtString& GetVersionString() const { return m_version; }

private:
    int m_code = 0;
    BtString m_version;
};

extern const InternetExplorerVersion g_InternetExplorerVersion;
