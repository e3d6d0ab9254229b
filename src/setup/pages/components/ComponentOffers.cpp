#include "setup/pages/components/ComponentOffers.h"

#include "components/InstallationStatus.h"
#include "foundation/WindowsVersion.h"

namespace
{

constexpr int kInternetExplorerOnMedium = 6;
constexpr int kAcrobatOnMedium = 505;

struct OfferKeys
{
    const char* absent;
    const char* installed;
    const char* absentWithoutInstaller;
    const char* installedWithoutInstaller;
};

ProgramOffer Offer(int version, int versionOnMedium, bool hasInstaller, const OfferKeys& keys)
{
    if (version == 0)
        return {hasInstaller, hasInstaller ? keys.absent : keys.absentWithoutInstaller};
    return {hasInstaller && version < versionOnMedium,
            hasInstaller ? keys.installed : keys.installedWithoutInstaller};
}

} // namespace

RequiredComponents FindRequiredComponents(const SystemFacts& facts)
{
    if (facts.windows >= WindowsVersion::kWindows2000)
        return {};

    const bool lacksDcom = facts.status == DCOMNotInstalled || facts.status == CoInitializeFailed;
    const bool lacksAdo = facts.status == ADOInstallationNotUpToDate || facts.status == ADONotInstalled;

    return {.mdac = lacksDcom || lacksAdo || facts.IsMdacOld(),
            .jet = facts.status == JETEngineNotInstalled && !facts.IsMdacOld(),
            .dcom = lacksDcom,
            .internetExplorer = facts.IsInternetExplorerOld()};
}

ProgramOffer OfferInternetExplorer(const SystemFacts& facts, bool hasInstaller)
{
    return Offer(facts.internetExplorer.number, kInternetExplorerOnMedium, hasInstaller,
                 {"SEL1_OPTIE0", "SEL1_OPTIEX", "SEL1_OPTIE0_NOTONCD",
                  facts.IsInternetExplorerOld() ? "SEL1_OPTIE3_NOTONCD" : "SEL1_OPTIEX_NOTONCD"});
}

ProgramOffer OfferNetscape(const SystemFacts& facts, int versionOnMedium, bool hasInstaller)
{
    return Offer(facts.netscape.number, versionOnMedium, hasInstaller,
                 {"SEL1_OPTNS0", "SEL1_OPTNSX", "SEL1_OPTNS0_NOTONCD", "SEL1_OPTNSX_NOTONCD"});
}

ProgramOffer OfferAcrobat(const SystemFacts& facts, bool hasInstaller)
{
    return Offer(facts.acrobat.number, kAcrobatOnMedium, hasInstaller,
                 {"SEL1_OPTAR0", "SEL1_OPTARX", "SEL1_OPTAR0_NOTONCD", "SEL1_OPTARX_NOTONCD"});
}
