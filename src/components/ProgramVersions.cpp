#include "components/ProgramVersions.h"

#include "components/SystemQueries.h"
#include "foundation/FileVersionInfo.h"
#include "foundation/TraceLog.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace
{

constexpr char kDigits[] = "0123456789";
constexpr char kDigitsAndPoint[] = "0123456789.";

bool IsHigherVersion(const CString& name, const CString& highest)
{
    return name.Mid(name.SpanIncluding(kDigits).GetLength()).View().starts_with('.') && name > highest;
}

int ClampToInt(double number)
{
    return static_cast<int>(std::min<double>(number, INT_MAX));
}

CString WithoutSurplusZeros(CString name)
{
    for (const char* surplus : {".00", ".0.0"})
    {
        while (name.Find(surplus) >= 0)
            name.Replace(surplus, ".0");
    }
    return name;
}

// All updates of release 5 share the key "5.0"; only the program's file tells them apart.
std::optional<CString> ReadReader5Version()
{
    const std::optional<CString> folder = ReadRegistryValueAsText(
        HKEY_LOCAL_MACHINE, "Software\\Adobe\\Acrobat Reader\\5.0\\InstallPath", "", MAX_PATH);
    if (!folder)
        return std::nullopt;

    std::optional<CString> version =
        FileVersionInfo(*folder + "\\AcroRd32.exe").GetText("\\StringFileInfo\\040904e4\\ProductVersion");
    if (version)
    {
        version->Replace(',', '.');
        version->TrimRight(kDigits);
        version->TrimRight(".");
    }
    return version;
}

} // namespace

NetscapeNavigatorVersion::NetscapeNavigatorVersion()
{
    std::vector<CString> names;
    for (const char* product : {"Netscape Navigator", "Netscape Navigator Gold", "Netscape 6", "Netscape"})
        EnumRegistrySubkeys(HKEY_LOCAL_MACHINE, CString("Software\\Netscape\\") + product, names);

    for (const CString& name : names)
    {
        if (IsHigherVersion(name, m_version))
            m_version = name;
    }
    Trace("NetscapeNavigatorVersion->Version is: %s.", m_version);
}

int NetscapeNavigatorVersion::ToNumber(const CString& version)
{
    const CString text = version.SpanIncluding(kDigitsAndPoint);
    double number = 0;
    std::from_chars(text.GetString(), text.GetString() + text.GetLength(), number);

    // The 32-bit build would otherwise truncate a product of higher precision, with other results.
    const volatile double hundredths = number * 100.0;
    return ClampToInt(hundredths);
}

AdobeAcrobatVersion::AdobeAcrobatVersion()
{
    std::vector<CString> names;
    if (!EnumRegistrySubkeys(HKEY_LOCAL_MACHINE, "Software\\Adobe\\Acrobat Reader", names))
        EnumRegistrySubkeys(HKEY_LOCAL_MACHINE, "Software\\Adobe\\Acrobat", names);

    for (const CString& name : names)
    {
        const CString version = WithoutSurplusZeros(name);
        if (IsHigherVersion(version, m_version))
            m_version = version == "5.0" ? ReadReader5Version().value_or(version) : version;
    }
    Trace("AdobeAcrobatVersion->Version is: %s.", m_version);
}

int AdobeAcrobatVersion::ToNumber(const CString& version)
{
    CString rest = version.SpanIncluding(kDigitsAndPoint);
    double number = 0;
    for (const int weight : {100, 10, 1})
    {
        const CString digits = rest.SpanIncluding(kDigits);
        double part = 0;
        if (std::from_chars(digits.GetString(), digits.GetString() + digits.GetLength(), part).ec !=
            std::errc())
            break;
        number += part * weight;
        rest = rest.Mid(digits.GetLength() + 1);
    }
    return ClampToInt(number);
}
