#include "components/InternetExplorerVersion.h"

#include "components/SystemQueries.h"
#include "foundation/TraceLog.h"

namespace
{

enum Code
{
    kNone,
    kIE1,
    kIE2,
    kIE3,
    kIE301,
    kIE302,
    kIE4,
    kIE401,
    kIE401Sp1,
    kIE401Sp2,
    kIE5,
    kIE55,
    kIE6,
    kNewer,
};

struct Release
{
    const char* name;
    int major;
    const char* shortName;
};

// In the order of the codes.
constexpr Release kReleases[] = {
    {"no IE", 0, "no IE"},       {"IE 1.0", 1, "IE 10"},      {"IE 2", 2, "IE 20"},   {"IE 3", 3, "IE 30"},
    {"IE 3.01", 3, "IE 30"},     {"IE 3.02", 3, "IE 30"},     {"IE 4.0", 4, "IE 40"}, {"IE 4.01", 4, "IE 40"},
    {"IE 4.01 SP1", 4, "IE 40"}, {"IE 4.01 SP2", 4, "IE 40"}, {"IE 5", 5, "IE 50"},   {"IE 5.5", 5, "IE 55"},
    {"IE 6", 6, "IE 60"},        {nullptr, 9, "IE new"},
};
static_assert(std::size(kReleases) == kNewer + 1);

// Texts compare as bytes, so "10.0" counts as older than "4.7".
Code CodeOfVersion(std::string_view version)
{
    if (version == "4.72.3110.8")
        return kIE401Sp1;
    if (version == "4.72.3612.1713")
        return kIE401Sp2;

    constexpr std::pair<std::string_view, Code> kPrefixes[] = {
        {"4.71.", kIE4}, {"4.72.", kIE401}, {"5.5", kIE55}, {"5.", kIE5}, {"6.", kIE6}};
    for (const auto& [prefix, code] : kPrefixes)
    {
        if (version.starts_with(prefix))
            return code;
    }
    return version.substr(0, 3) > "4.7" ? kNewer : kNone;
}

Code CodeOfEarlyRelease(const CString& iver, const CString& build)
{
    if (iver == "103")
        return build < "1200" ? kIE3 : build < "1300" ? kIE301 : kIE302;
    return iver == "101" ? kIE1 : iver == "102" ? kIE2 : kNone;
}

std::optional<CString> ReadAndLog(const char* name)
{
    BtString value;
    if (!ReadRegistryString(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Internet Explorer", name, value))
        return std::nullopt;
    Trace("InternetExplorerVersion->%s is: %s.", name, value);
    return CString(value.GetString());
}

} // namespace

InternetExplorerVersion::InternetExplorerVersion()
    : InternetExplorerVersion(RegistryValues{ReadAndLog("Version"), ReadAndLog("Build"), ReadAndLog("IVer")})
{
}

InternetExplorerVersion::InternetExplorerVersion(const RegistryValues& values)
{
    if (values.version)
    {
        m_code = CodeOfVersion(values.version->View());
        m_version = *values.version;
    }
    else if (values.iver)
    {
        m_code = values.build ? CodeOfEarlyRelease(*values.iver, *values.build) : kIE1;
        if (m_code != kNone)
            m_version = (m_code < kIE3 ? "4.40." : "4.70.") + values.build.value_or("308");
    }
}

int InternetExplorerVersion::GetMajorVersion() const
{
    return kReleases[m_code].major;
}

BtString InternetExplorerVersion::GetName() const
{
    const CString version = m_version.GetString();
    if (m_code == kNewer || (m_code == kIE5 && !version.View().starts_with("5.00.")))
        return "IE " + version.Left(4);
    return kReleases[m_code].name;
}

BtString InternetExplorerVersion::GetShortName() const
{
    return kReleases[m_code].shortName;
}
