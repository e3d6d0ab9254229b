/*
 * Turns two command line parameters into an edition, from which the display name, the icon and the
 * verdict on a Windows version follow. The Primo flag is settled once, in the constructor, and the
 * later answers build on it. The log header is put together apart from that, out of an edition,
 * three component probes and a few system calls, and is written as a single entry.
 */
#include "setup/pages/agreement/SetupEdition.h"

#include "components/JetVersion.h"
#include "components/MdacVersion.h"
#include "foundation/KWCommandLine.h"
#include "foundation/ProductVersion.h"
#include "foundation/TraceLog.h"
#include "foundation/WindowsVersion.h"
#include "setup/description/ProductNames.h"

#include <windows.h>

#include <utility>

namespace
{

constexpr int kMaxParameterLength = 50;
constexpr int kRuleLength = 69;

// The text that a system call writes into a buffer of MAX_PATH characters; empty when it writes none.
template <class Query>
CString AskSystem(Query query)
{
    char text[MAX_PATH + 1] = "";
    DWORD size = MAX_PATH;
    // The lambdas even out the calls' signatures, which take the size by value or by pointer,
    // before or after the buffer. Their results are dropped, so the buffer has to start out empty.
    query(text, size);
    return text;
}

} // namespace

// The flag reads m_shortName because the parameter has been moved from by then, which works as
// long as m_shortName is declared first. Primo=Yes counts for one short name alone and is ignored
// with another.
SetupEdition::SetupEdition(CString shortName, const CString& primoParameter)
    : m_shortName(std::move(shortName)),
      m_isPrimo(m_shortName.CompareNoCase("KWLumbra") == 0 && primoParameter.CompareNoCase("Yes") == 0)
{
}

SetupEdition SetupEdition::FromCommandLine()
{
    return {GetCommandLineParameter("SetupProgram", kMaxParameterLength),
            GetCommandLineParameter("Primo", kMaxParameterLength)};
}

CString SetupEdition::GetDisplayName() const
{
    return GetEditionDisplayName(m_shortName, m_isPrimo, m_shortName);
}

const char* SetupEdition::GetIconName() const
{
    if (m_shortName.CompareNoCase("KWLumbra") == 0)
        return m_isPrimo ? "KESTWYN_ICON_LUMBRAPRIMO" : "KESTWYN_ICON_LUMBRA";
    return m_shortName.CompareNoCase("KWLumbraMaxo") == 0 ? "KESTWYN_ICON_LUMBRAMAXO" : "KESTWYN_ICON";
}

SetupEdition::Refusal SetupEdition::CheckWindows(int versionCode) const
{
    // The lower limit holds for all editions, the upper one for Primo alone. The latter needs
    // version codes that rise with later systems.
    if (versionCode == WindowsVersion::kWindows95 || versionCode == WindowsVersion::kWindowsNT)
        return Refusal::WindowsTooOld;
    return m_isPrimo && versionCode >= WindowsVersion::kWindowsVista ? Refusal::WindowsTooNew : Refusal::None;
}

void WriteSetupLogHeader(const SetupEdition& edition)
{
    // The probes are handed the addresses of these strings, so the strings are declared first and
    // outlive them.
    BtString mdac;
    BtString windows;
    BtString jet;
    const MdacVersion mdacProbe(&mdac);
    const WindowsVersion windowsProbe(&windows);
    const JetVersion jetProbe(&jet);

    const CString rule('=', kRuleLength);
    const CString lines[] = {
        rule,
        Formatted("Starting %s %s Setup", edition.GetDisplayName().GetString(), GetProductFileVersion()),
        Formatted("Built on %s on %s", GetProductBuildDate(), GetProductBuildMachine()),
        windows.GetString(),
        Formatted("MDAC version: %s", mdac.GetString()),
        Formatted("Jet version: %s", jet.GetString()),
        Formatted("Log File: %s", TraceLog::GetLogFilePath()),
        "System directory: " + AskSystem([](char* text, DWORD size) { GetSystemDirectoryA(text, size); }),
        "Windows directory: " + AskSystem([](char* text, DWORD size) { GetWindowsDirectoryA(text, size); }),
        "Temp path: " + AskSystem([](char* text, DWORD size) { GetTempPathA(size, text); }),
        "Computer name: " + AskSystem([](char* text, DWORD size) { GetComputerNameA(text, &size); }),
        "User name: " + AskSystem([](char* text, DWORD size) { GetUserNameA(text, &size); }),
        rule,
    };

    CString header;
    for (const CString& line : lines)
        header += "\r\n\t" + line;
    TraceLog().WriteLine(header);
}
