#include "components/JetVersion.h"

#include "components/SystemQueries.h"
#include "foundation/FileVersionInfo.h"
#include "foundation/TraceLog.h"

#include <algorithm>

namespace
{

struct BuildRange
{
    int lastBuild;
    JetServicePack servicePack;
};

constexpr BuildRange kBuildRanges[] = {
    {2926, {1, "older than Jet 4.0 SP3 (2927)"}},
    {2927, {2, "Jet 4.0 SP3"}},
    {3713, {2, "between Jet 4.0 SP3 (2927) and SP4 (3714)"}},
    {3714, {4, "Jet 4.0 SP4"}},
    {4330, {4, "between Jet 4.0 SP4 (3714) and SP5 (4331)"}},
    {4331, {5, "Jet 4.0 SP5"}},
    {6217, {5, "between Jet 4.0 SP5 (4331) and SP6 (6218)"}},
    {6218, {6, "Jet 4.0 SP6"}},
    {6806, {7, "between Jet 4.0 SP6 (6218) and SP6 Windows 2003 Server Version (6807)"}},
    {6807, {7, "Jet 4.0 SP6 (Windows 2003 Server version)"}},
    {7327, {7, "between Jet 4.0 SP6 Windows 2003 Server Version (6807) and SP7 (7328)"}},
    {7328, {8, "Jet 4.0 SP7"}},
    {8014, {7, "between Jet 4.0 SP7 (7328) and SP8 (8015)"}},
    {8015, {9, "Jet 4.0 SP8"}},
    {UINT16_MAX, {11, "newer than Jet 4.0 SP8 (8015)"}},
};

std::optional<FileVersionNumber> ReadJetVersion()
{
    const std::optional<CString> path = FindOnSearchPath(kJetLibraryName);
    if (!path)
    {
        Trace("JetVersion->MSJET40.DLL not found");
        return std::nullopt;
    }
    const FileVersionInfo info(*path);
    const std::optional<FileVersionNumber> version = info.GetFileVersion();
    if (!info.Exists())
        Trace("JetVersion->GetFileVersionInfoSize(%s) failed", *path);
    else if (!version)
        Trace("JetVersion->VerQueryValue MSJET40.dll failed");
    return version;
}

} // namespace

JetServicePack IdentifyJetServicePack(const FileVersionNumber& version)
{
    if (version.GetMajor() != 4 || version.GetMinor() != 0)
        return {0, "Unknown Jet version"};
    return std::ranges::lower_bound(kBuildRanges, version.GetBuild(), {}, &BuildRange::lastBuild)
        ->servicePack;
}

JetVersion::JetVersion(BtString* textOut)
{
    const FileVersionNumber version = ReadJetVersion().value_or(FileVersionNumber(0, 0));
    m_servicePack = IdentifyJetServicePack(version);

    const CString summary = version.ToText() + " - " + m_servicePack.text;
    if (textOut)
        *textOut = summary;
    else
        Trace("Jet version: %s", summary);
}
