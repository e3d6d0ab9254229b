#include "components/MdacVersion.h"

#include "components/SystemQueries.h"
#include "foundation/TraceLog.h"

#include <algorithm>

namespace
{

constexpr int kFirstCodeWithJet4 = 250;

// How much of a version text names the release, as in "2.5", and its service pack too, as in "2.53".
constexpr int kReleaseLength = 3;
constexpr int kServicePackLength = 4;

struct Release
{
    int code;
    const char* versionStart;
    const char* name;
    int major;
    const char* shortName;
};

constexpr Release kReleases[] = {
    {MdacVersion::kNone, nullptr, "no MDAC", 0, "MDAC no"},
    {MdacVersion::kVersionMix, nullptr, "MDAC version mix!", 1, "MDAC version mix!"},
    {100, "1.0", "MDAC 1.0", 10, "MDAC 10"},
    {200, "2.0", "MDAC 2.0", 20, "MDAC 20"},
    {210, "2.1.0", "MDAC 2.1", 21, "MDAC 21"},
    {211, "2.1.1", "MDAC 2.1 SP1", 21, "MDAC 21"},
    {212, "2.1.2", "MDAC 2.1 SP2", 21, "MDAC 21"},
    {250, "2.50", "MDAC 2.5", 25, "MDAC 25"},
    {251, "2.51", "MDAC 2.5 SP1", 25, "MDAC 25"},
    {252, "2.52", "MDAC 2.5 SP2", 25, "MDAC 25"},
    {253, "2.53", "MDAC 2.5 SP3", 25, "MDAC 25"},
    {260, "2.60", "MDAC 2.6", 26, "MDAC 26"},
    {261, "2.61", "MDAC 2.6 SP1", 26, "MDAC 26"},
    {262, "2.62", "MDAC 2.6 SP2", 26, "MDAC 26"},
    {270, "2.70", "MDAC 2.7", 27, "MDAC 27"},
    {271, "2.71", "MDAC 2.7 SP1", 27, "MDAC 27"},
    {MdacVersion::kNewer, nullptr, nullptr, 99, "MDAC new"},
};

const Release& ReleaseOf(int code)
{
    return *std::ranges::find(kReleases, code, &Release::code);
}

std::optional<CString> ReadMachineString(const char* key, const char* name)
{
    BtString value;
    if (!ReadRegistryString(HKEY_LOCAL_MACHINE, key, name, value))
        return std::nullopt;
    return CString(value.GetString());
}

std::optional<CString> ReadVersionText(bool log)
{
    const auto read = [log](const char* name)
    {
        const std::optional<CString> value = ReadMachineString("Software\\Microsoft\\DataAccess", name);
        if (value && log)
            Trace("MdacVersion->%s is: %s.", name, *value);
        return value;
    };
    const std::optional<CString> version = read("Version");
    const std::optional<CString> full = read("FullInstallVer");
    return !version || (full && version->Left(kReleaseLength) < full->Left(kReleaseLength)) ? full : version;
}

void LogJodRegistration()
{
    constexpr char kExpected[] = "Microsoft.Jet.OLEDB.4.0";
    const CString value = ReadMachineString("Software\\Classes\\.jod", "").value_or(kExpected);
    if (value < kExpected)
    {
        Trace(
            "MdacVersion: HKLM\\Software\\Classes\\.jod is \"%s\", not \"%s\" (happens sometimes, still "
            "works fine though, thus ignored)",
            value, kExpected);
    }
    else if (value > kExpected)
    {
        Trace(
            "MdacVersion: Warning: HKLM\\Software\\Classes\\.jod is \"%s\", not \"%s\" (higher, thus "
            "ignored)",
            value, kExpected);
    }
}

CString WithoutTrailingZeros(CString text)
{
    text.TrimRight("0");
    return text;
}

} // namespace

MdacVersion::MdacVersion(BtString* versionOut)
{
    const std::optional<CString> version = ReadVersionText(/*log=*/!versionOut);
    if (versionOut)
        *versionOut = version.value_or("none found!");
    m_version = version.value_or("");
    m_code = m_registryCode = CodeOfVersion(m_version);
    if (m_registryCode < kFirstCodeWithJet4)
        return;

    LogJodRegistration();
    for (const char* progId : {"ADOMD.Catalog", "ADOMD.Cellset"})
        CheckProgIdVersion(progId, /*tolerate27=*/true);
    for (const char* progId : {"ADOR.Recordset", "ADOX.Catalog", "ADOX.Column", "ADOX.Group", "ADOX.Index",
                               "ADOX.Key", "ADOX.Table", "ADOX.User"})
        CheckProgIdVersion(progId, /*tolerate27=*/false);
}

int MdacVersion::CodeOfVersion(const CString& version)
{
    for (const Release& release : kReleases)
    {
        if (release.versionStart && version.View().starts_with(release.versionStart))
            return release.code;
    }
    return version.Left(kServicePackLength) > "2.53" ? kNewer : kNone;
}

void MdacVersion::CheckProgIdVersion(const char* progId, bool tolerate27)
{
    const CString key = Formatted("Software\\Classes\\%s\\CurVer", progId);
    const std::optional<CString> current = ReadMachineString(key, "");
    if (!current)
        return;

    const CString release = m_version.Left(kReleaseLength);
    const CString expected = CString(progId) + "." + release;
    const auto logMismatch = [&](const char* remark)
    { Trace("MdacVersion: HKLM\\%s is \"%s\", not \"%s\"%s", key, *current, expected, remark); };

    if (tolerate27 && release == "2.8" && *current == CString(progId) + ".2.7")
        logMismatch(", but MDAC 2.8 contains these 2.7 DLLs, thus ignored");
    else if (*current < expected)
    {
        logMismatch("");
        m_code = kVersionMix;
    }
    if (WithoutTrailingZeros(*current) > WithoutTrailingZeros(expected))
        logMismatch(" (higher, thus ignored)");
}

int MdacVersion::GetMajorVersion() const
{
    return ReleaseOf(m_code).major;
}

BtString MdacVersion::GetName() const
{
    return m_code == kNewer ? "MDAC " + m_version : CString(ReleaseOf(m_code).name);
}

BtString MdacVersion::GetShortName() const
{
    return ReleaseOf(m_code).shortName;
}
