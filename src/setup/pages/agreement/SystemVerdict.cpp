/*
 * Judges the gathered facts and names the wizard's next step, without showing or logging anything
 * itself. An old Windows without an archive may go straight to the page for required components.
 * Otherwise the requirements for the Windows at hand are checked, and only if none is missing do
 * the options choose the next page. A verdict therefore carries either a next page or missing
 * keys, not both.
 */
#include "setup/pages/agreement/SystemVerdict.h"

#include "components/InstallationStatus.h"
#include "foundation/WindowsVersion.h"
#include "setup/pages/WizardSteps.h"

namespace
{

// These are codes to compare with jetCode, not service pack numbers: SP8 has the code 9.
constexpr int kJetSp5 = 5;
constexpr int kJetSp8 = 9;
constexpr int kLeastAcrobat = 500;

constexpr const char* kWindows9x = "Win 98/ME";
constexpr const char* kMdacName = "MDAC 2.5";
constexpr const char* kUnusableJetName = "JET 4 SP8 (JET 4 SP5 installed but we can't use it)";
constexpr const char* kGeneralUrlKey = "REQ_URL";

struct Requirement
{
    bool isMissing;
    const char* system;
    const char* name;
    const char* textKey;
    const char* urlKey = nullptr; // Without one, that of the requirements before it stays.
};

CString MissingTrace(const char* system, const char* name)
{
    return Formatted("   --> Lizence - Components missing (%s): %s!", system, name);
}

std::vector<Requirement> ListRequirements(const SystemFacts& facts)
{
    const bool lacksAdo = facts.status == ADOInstallationNotUpToDate || facts.status == ADONotInstalled;
    const bool lacksJet = facts.status == JETEngineNotInstalled;
    const bool lacksDcom = facts.status == DCOMNotInstalled;
    const bool isJetUnusable = lacksJet || facts.jetCode == kJetSp5;

    if (facts.windows <= WindowsVersion::kWindowsME)
    {
        return {
            {facts.IsMdacOld() || lacksAdo, kWindows9x, kMdacName, "SEL1_SYSMDACMIN", "REQ_URL_WIN98"},
            {isJetUnusable, kWindows9x, kUnusableJetName, "SEL1_SYSJETMIN", kGeneralUrlKey},
            {facts.IsInternetExplorerOld(), kWindows9x, "IE 4+", "SEL1_SYSIEMIN"},
            {lacksDcom, kWindows9x, "DCOM", "SEL1_SYSDCOM"},
        };
    }
    if (facts.windows == WindowsVersion::kWindowsXP)
    {
        // Windows XP is stricter about JET: a code below 9 fails here, while the other lists
        // reject a missing engine or exactly code 5.
        return {
            {lacksJet || facts.jetCode < kJetSp8, "Win XP", "JET 4 SP8", "SEL1_SYSJETMIN", "REQ_URL_WINXP"},
            {lacksDcom, "Win XP", "DCOM", "SEL1_SYSDCOM"},
        };
    }
    return {{isJetUnusable, "all Windows", kUnusableJetName, "SEL1_SYSJETMIN"}};
}

SystemVerdict JudgeRequirements(const SystemFacts& facts)
{
    SystemVerdict verdict{.urlKey = kGeneralUrlKey};
    for (const Requirement& requirement : ListRequirements(facts))
    {
        if (!requirement.isMissing)
            continue;
        verdict.traces.push_back(MissingTrace(requirement.system, requirement.name));
        verdict.missingKeys.emplace_back(requirement.textKey);
        // The last missing requirement with a key of its own wins. On Windows 98, MDAC and DCOM
        // missing give REQ_URL_WIN98, MDAC and JET give REQ_URL, and DCOM alone keeps the general
        // key set at the start.
        if (requirement.urlKey)
            verdict.urlKey = requirement.urlKey;
    }
    return verdict;
}

SystemVerdict JudgeOptions(const SystemFacts& facts)
{
    SystemVerdict verdict{.nextPage = wizard::kFoldersPage};
    if (!facts.hasArchive)
        verdict.traces.emplace_back("   --> Lizence Exit NoRes");
    // Acrobat matters only without an archive: 499 then leads to the optional components, 500 to
    // the folders page.
    if (!facts.hasArchive && facts.acrobat.number < kLeastAcrobat)
        verdict.nextPage = wizard::kOptionalComponentsPage;
    else
        verdict.traces.emplace_back("   --> Lizence Exit Res and NoRes OK");
    return verdict;
}

} // namespace

SystemVerdict JudgeSystem(const SystemFacts& facts)
{
    // Only a CD brings installers along, and only for these systems.
    if (!facts.hasArchive && facts.windows <= WindowsVersion::kWindowsME)
    {
        // Wider than lacksAdo in ListRequirements: any status but OK counts, so a missing DCOM
        // also leads to the required components and is traced as ADO.
        const bool lacksAdo = facts.status != ADOInstallationOK;
        if (lacksAdo || facts.IsMdacOld())
        {
            return {.nextPage = wizard::kRequiredComponentsPage,
                    .traces = {MissingTrace(kWindows9x, lacksAdo ? "ADO" : kMdacName)}};
        }
    }

    const SystemVerdict verdict = JudgeRequirements(facts);
    return verdict.missingKeys.empty() ? JudgeOptions(facts) : verdict;
}
