/*
 * Copies what the version probes found into one plain value and judges two of the facts. Gather
 * reads the globals at the moment of the call, so the probes have to run before it, and later
 * changes do not reach the copy.
 */
#include "setup/pages/SystemFacts.h"

#include "components/InternetExplorerVersion.h"
#include "components/ProgramVersions.h"
#include "setup/description/SetupContext.h"

namespace
{

constexpr int kMdac25 = 250;
constexpr int kMdac25Sp2 = 252;
constexpr int kMdacMixMajor = 1;
constexpr int kLeastInternetExplorer = 4;
// "IE 5.5" becomes "5.5".
constexpr int kBrowserPrefixLength = 3; // "IE "

} // namespace

SystemFacts SystemFacts::Gather()
{
    return {
        .windows = g_WindowsVersion.GetVersionCode(),
        .hasArchive = g_SetupArchive != nullptr,
        .status = g_ADOInstallationStatus,
        .mdacCode = g_pMdacVersion ? g_pMdacVersion->GetCode() : 0,
        .mdacMajor = g_pMdacVersion ? g_pMdacVersion->GetMajorVersion() : 0,
        .jetCode = g_pJetVersion ? g_pJetVersion->GetCode() : 0,
        .internetExplorer =
            {g_InternetExplorerVersion.GetMajorVersion(),
             CString(g_InternetExplorerVersion.GetName().GetString()).Mid(kBrowserPrefixLength)},
        .netscape = {g_NetscapeNavigatorVersion.GetVersionNumber(),
                     g_NetscapeNavigatorVersion.GetVersionString()},
        .acrobat = {g_AdobeAcrobatVersion.GetVersionNumber(), g_AdobeAcrobatVersion.GetVersionString()},
    };
}

bool SystemFacts::IsMdacOld() const
{
    // 210 and 252 are old, 250 and 260 are not. With a major version of 1 no code is old.
    return (mdacCode < kMdac25 || mdacCode == kMdac25Sp2) && mdacMajor != kMdacMixMajor;
}

bool SystemFacts::IsInternetExplorerOld() const
{
    // A browser that is not installed has the number 0 and so counts as old.
    return internetExplorer.number < kLeastInternetExplorer;
}
