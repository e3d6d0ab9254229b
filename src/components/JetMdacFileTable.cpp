#include "components/JetMdacFileTable.h"

#include <utility>

namespace
{

using enum JetMdacRelease;
constexpr std::uint32_t kAnySize = JetMdacFileEntry::kAnySize;

constexpr std::pair<JetMdacRelease, const char*> kReleaseTexts[] = {
    {Jet40, "Jet 4.0"},
    {Jet40Sp3, "Jet 4.0 SP3"},
    {Jet40Sp3a, "Jet 4.0 SP3a"},
    {Jet40Sp4, "Jet 4.0 SP4"},
    {Jet40Sp5, "Jet 4.0 SP5"},
    {Jet40Sp6, "Jet 4.0 SP6"},
    {Jet40Sp6Server2003, "Jet 4.0 SP6 (Windows Server 2003 Version)"},
    {Jet40Sp7, "Jet 4.0 SP7"},
    {Jet40Sp8, "Jet 4.0 SP8"},
    {Jet40Sp8Windows98, "Jet 4.0 SP8 (Windows 98 Version)"},
    {Mdac21Sp2, "MDAC 2.1 SP2"},
    {Mdac25, "MDAC 2.5"},
    {Mdac25Sp1, "MDAC 2.5 SP1"},
    {Mdac25Sp2, "MDAC 2.5 SP2"},
    {Mdac25Sp3, "MDAC 2.5 SP3"},
    {Mdac26, "MDAC 2.6 RTM"},
    {Mdac26Sp1, "MDAC 2.6 SP1"},
    {Mdac26Sp2, "MDAC 2.6 SP2"},
    {Mdac26Sp2Refresh, "MDAC 2.6 SP2 Refresh"},
    {Mdac27, "MDAC 2.7 RTM"},
    {Mdac27Refresh, "MDAC 2.7 Refresh"},
    {Mdac27Sp1, "MDAC 2.7 SP1"},
    {Mdac27Sp1Refresh, "MDAC 2.7 SP1 Refresh"},
    {Mdac27Sp1WindowsXp, "MDAC 2.7 SP1 on Windows XP SP1"},
    {Mdac28, "MDAC 2.8 RTM"},
};

// A further known version takes one more row, anywhere. Releases that share a version have a row
// each, and the report names them in the order of their rows.
constexpr JetMdacFileEntry kFiles[] = {
    {"Msjet40.dll", {4, 0, 2927, 4}, 1495312, Jet40Sp3},
    {"Msjet40.dll", {4, 0, 2927, 4}, 1495312, Jet40Sp3a},
    {"Msjet40.dll", {4, 0, 3714, 7}, 1499408, Jet40Sp4},
    {"Msjet40.dll", {4, 0, 4431, 1}, 1503504, Jet40Sp5},
    {"Msjet40.dll", {4, 0, 6218, 0}, 1503504, Jet40Sp6},
    {"Msjet40.dll", {4, 0, 6807, 0}, 1503504, Jet40Sp6Server2003},
    {"Msjet40.dll", {4, 0, 7328, 0}, 1507600, Jet40Sp7},
    {"Msjet40.dll", {4, 0, 8015, 0}, 1507600, Jet40Sp8},
    {"Msjtes40.dll", {4, 0, 5914, 0}, 241936, Jet40Sp6},
    {"odbcjt32.dll", {4, 0, 6205, 0}, 285224, Jet40Sp8Windows98},
    {"msado15.dll", {2, 10, 4202, 1}, kAnySize, Mdac21Sp2},
    {"msado15.dll", {2, 53, 6200, 0}, kAnySize, Mdac25Sp3},
    {"msado15.dll", {2, 62, 7926, 0}, kAnySize, Mdac26Sp2},
    {"msado15.dll", {2, 62, 7400, 0}, kAnySize, Mdac26Sp2Refresh},
    {"msado15.dll", {2, 70, 7713, 0}, kAnySize, Mdac27},
    {"msado15.dll", {2, 71, 9030, 0}, kAnySize, Mdac27Sp1},
    {"msado15.dll", {2, 71, 9030, 0}, kAnySize, Mdac27Sp1Refresh},
    {"msado15.dll", {2, 71, 9030, 0}, kAnySize, Mdac27Sp1WindowsXp},
    {"msado15.dll", {2, 80, 1022, 0}, kAnySize, Mdac28},
    {"msxml3.dll", {8, 40, 9419, 0}, kAnySize, Mdac28},
    {"oddbse32.dll", {4, 0, 5303, 1}, 20752, Mdac25Sp1},
};

// clang-format off
constexpr const char* kJetCoreFiles[] = {
    "Dao360.dll", "Expsrv.dll", "Msexch40.dll", "Msexcl40.dll", "Msjet40.dll", "Msjetoledb40.dll",
    "Msjint40.dll", "Msjter40.dll", "Msjtes40.dll", "Msltus40.dll", "Mspbde40.dll", "Msrd2x40.dll",
    "Msrd3x40.dll", "Msrepl40.dll", "Mstext40.dll", "Mswdat10.dll", "Mswstr10.dll", "Msxbde40.dll",
    "Vbajet32.dll"};

constexpr const char* kJetOptionalFiles[] = {
    "Msrpfs40.dll", "Mstrai40.exe", "Mstran40.exe", "Msrpjt40.dll", "Jetcomp.exe", "Msreclr40.dll",
    "Msrecr40.dll", "Odbcji32.dll"};

constexpr const char* kMdacCoreFiles[] = {
    "msadcor.dll", "msado15.dll", "msadomd.dll", "msadrh15.dll", "msdasc.dll", "msdasql.dll",
    "msdasqlr.dll", "oledb32.dll", "sqloledb.dll", "sqlsrv32.dll"};

constexpr const char* kMdacOptionalFiles[] = {
    "msdaorar.dll", "Cliconfg.dll", "Cliconfg.exe", "dbmsrpcn.dll", "dbmssocn.dll", "dbmsspxn.dll",
    "dbnmpntw.dll", "msadce.dll", "msadcer.dll", "msadcf.dll", "msadcfr.dll", "msadco.dll", "msadcs.dll",
    "msadds.dll", "msaddsr.dll", "msader15.dll", "msador15.dll", "msadox.dll", "mscpxl32.dll", "msdadc.dll",
    "msdaenum.dll", "msdaer.dll", "msdaora.dll", "msdaosp.dll", "msdaprsr.dll", "msdaprst.dll",
    "msdaps.dll", "msdarem.dll", "msdaremr.dll", "msdart.dll", "msdatl2.dll", "msdatt.dll", "msdfmap.dll",
    "msorc32r.dll", "msorcl32.dll", "msrclr40.dll", "msxactps.dll", "odbc32.dll", "odbcad32.exe",
    "odbcbcp.dll", "odbccp32.cpl", "odbccp32.dll", "odbccr32.dll", "odbccu32.dll", "odbcint.dll",
    "odbcjt32.dll", "odbctrac.dll", "oddbse32.dll", "odexl32.dll", "odfox32.dll", "odpdx32.dll",
    "odtext32.dll", "oledb32r.dll", "oledb32x.dll", "sqlstr.dll", "sqlwid.dll", "sqlwoa.dll", "vfpodbc.dll",
    "msdatl3.dll", "dbnetlib.dll", "msxml3.dll", "sqloledb.rll", "sqlsrv32.rll", "sqlunirl.dll",
    "sqlxmlx.dll", "sqlxmlx.rll", "cliconfg.rll", "msxml3r.dll", "msdaurl.dll"};
// clang-format on

} // namespace

constinit const std::span<const JetMdacFileEntry> JetMdacFileTable = kFiles;
constinit const std::span<const char* const> JetCoreFiles = kJetCoreFiles;
constinit const std::span<const char* const> JetOptionalFiles = kJetOptionalFiles;
constinit const std::span<const char* const> MdacCoreFiles = kMdacCoreFiles;
constinit const std::span<const char* const> MdacOptionalFiles = kMdacOptionalFiles;

const char* GetReleaseText(JetMdacRelease release)
{
    for (const auto& [known, text] : kReleaseTexts)
    {
        if (known == release)
            return text;
    }
    return "unknown version";
}
