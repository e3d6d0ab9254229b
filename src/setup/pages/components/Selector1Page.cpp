#include "setup/pages/components/Selector1Page.h"

#include "components/InstallationStatus.h"
#include "foundation/CheckedFormat.h"
#include "foundation/TraceLog.h"
#include "foundation/WindowsVersion.h"
#include "setup/description/SetupKey.h"
#include "setup/description/SetupStartup.h"
#include "setup/pages/components/InstallerSearch.h"

#include <cstdlib>
#include <iterator>

namespace
{

struct Component
{
    const char* shortName; // Also the name of its flag in the setup key.
    const char* section;

    CString FindInstaller() const { return FindComponentInstaller(shortName, section); }
    bool HasInstaller() const { return !FindInstaller().IsEmpty(); }
};

constexpr Component kMdac{"DA", "MDAC"};
constexpr Component kJet{"JT", "Jet"};
constexpr Component kAcrobat{"AR", "AcrobatReader"};
constexpr Component kNetscape{"NS", "Netscape"};
constexpr Component kInternetExplorer{"IE", "InternetExplorer"};

// In the order of ADOInstallationStatus.
constexpr const char* kStatusNames[] = {
    "ADOInstallationOK",     "ADOInstallationNeeded", "JetInstallationNeeded",
    "ADOInstallationNeeded", "DCOMNotInstalled",      "CoInitializeFailed",
};

void TraceFacts(const SystemFacts& facts)
{
    if (facts.windows < WindowsVersion::kWindows2000)
    {
        if (facts.status >= 0 && facts.status < std::ssize(kStatusNames))
            Trace("Selector1Page->ADOInstallationStatus is: %s.", kStatusNames[facts.status]);
        Trace("Selector1Page->MdacVersion is: %d.", facts.mdacMajor);
    }
    Trace("Selector1Page->InternetExplorerVersion is: %d.", facts.internetExplorer.number);
    Trace("Selector1Page->NetscapeNavigatorVersion is: %d.", facts.netscape.number);
    Trace("Selector1Page->AdobeAcrobatVersion is: %d.", facts.acrobat.number);
}

void StoreComponent(SetupKey& key, const Component& component, bool chosen)
{
    const CString installer = chosen ? component.FindInstaller() : CString();
    key.SetFlag(component.shortName, installer.IsEmpty() ? SetupKey::kNotChosen : SetupKey::kChosen);
    key.SetText(Formatted("%sCmd", component.shortName), installer);
}

} // namespace

PageCallbacks Selector1Page::Callbacks()
{
    return {
        {"bu_sel1_ok_clk", &Selector1Page::bu_sel1_ok_clk},
        {"bu_sel1_ok_in", &Selector1Page::IgnoreHover},
        {"bu_sel1_ok_out", &Selector1Page::IgnoreHover},
        {"bu_sel1_cancel_clk", &Selector1Page::bu_sel1_cancel_clk},
        {"bu_sel1_cancel_in", &Selector1Page::IgnoreHover},
        {"bu_sel1_cancel_out", &Selector1Page::IgnoreHover},
        {"bu_sel1_back_clk", &Selector1Page::bu_sel1_back_clk},
        {"bu_sel1_back_in", &Selector1Page::IgnoreHover},
        {"bu_sel1_back_out", &Selector1Page::IgnoreHover},
        {"bu_sel1_acrobat_clk", &Selector1Page::bu_sel1_acrobat_clk},
        {"bu_sel1_acrobat_in", &Selector1Page::IgnoreHover},
        {"bu_sel1_acrobat_out", &Selector1Page::IgnoreHover},
        {"bu_sel1_netscape_clk", &Selector1Page::bu_sel1_netscape_clk},
        {"bu_sel1_netscape_in", &Selector1Page::IgnoreHover},
        {"bu_sel1_netscape_out", &Selector1Page::IgnoreHover},
        {"bu_sel1_MSIE_clk", &Selector1Page::bu_sel1_MSIE_clk},
        {"bu_sel1_MSIE_in", &Selector1Page::IgnoreHover},
        {"bu_sel1_MSIE_out", &Selector1Page::IgnoreHover},
    };
}

Selector1Page::Selector1Page(const PageArguments& arguments) : Page(arguments)
{
    Trace("   --> Selector1Page Enter");
    Page::InitWithSubclass();
    CentrePageOnBackground(*this);
    Object("Background");
    Object("Back");
    Text("tx_Ok", StringLocalize("COMMON_NEXT"));
    Text("tx_Cancel", StringLocalize("COMMON_CANCEL"));
    Text("tx_Back", StringLocalize("COMMON_BACK"));

    const SystemFacts facts = SystemFacts::Gather();
    TraceFacts(facts);
    m_required = FindRequiredComponents(facts);
    ShowRequiredComponents();
    ShowOffers(facts);
    RestoreChoices();
    UpdateButtons();
}

void Selector1Page::ShowRequiredComponents()
{
    if (m_required.mdac || m_required.jet)
        Text("tx_sel1_sysmdac", StringLocalize(m_required.mdac ? "SEL1_SYSMDAC" : "SEL1_SYSJET"));
    if (m_required.dcom)
        Text("tx_sel1_sysdcom", StringLocalize("SEL1_SYSDCOM"));
    if (m_required.internetExplorer)
        Text("tx_sel1_sysIE", StringLocalize("SEL1_SYSIE"));
}

void Selector1Page::ShowOffers(const SystemFacts& facts)
{
    const int netscapeOnMedium = std::atoi(StringLocalize("SEL1_CURRENT_NETSCAPE_VERSION"));
    ShowOffer(m_internetExplorer, "tx_sel1_optIE",
              OfferInternetExplorer(facts, kInternetExplorer.HasInstaller()), facts.internetExplorer.version);
    ShowOffer(m_netscape, "tx_sel1_optNS", OfferNetscape(facts, netscapeOnMedium, kNetscape.HasInstaller()),
              facts.netscape.version);
    ShowOffer(m_acrobat, "tx_sel1_optAR", OfferAcrobat(facts, kAcrobat.HasInstaller()),
              facts.acrobat.version);
}

void Selector1Page::ShowOffer(Option& option, const char* textName, const ProgramOffer& offer,
                              const CString& version)
{
    option.available = offer.available;
    Text(textName, FormatChecked(StringLocalize(offer.textKey), version));
}

void Selector1Page::RestoreChoices()
{
    const SetupKey key = SetupKey::Open(SetupKey::kContrib);
    m_acrobat.Restore(key.IsChosen(kAcrobat.shortName));
    m_netscape.Restore(key.IsChosen(kNetscape.shortName));
    m_internetExplorer.Restore(key.IsChosen(kInternetExplorer.shortName));
}

void Selector1Page::StoreChoices() const
{
    SetupKey key = SetupKey::Create(SetupKey::kContrib);
    StoreComponent(key, kMdac, m_required.mdac);
    StoreComponent(key, kJet, m_required.jet);
    key.SetFlag("DC", m_required.dcom ? SetupKey::kChosen : SetupKey::kNotChosen);
    StoreComponent(key, kAcrobat, m_acrobat.chosen);
    StoreComponent(key, kNetscape, m_netscape.chosen);
    StoreComponent(key, kInternetExplorer, m_internetExplorer.chosen || m_required.internetExplorer);
}

void Selector1Page::Toggle(Option& option, const char* traceName)
{
    Trace("   --> Selector1Page %s", traceName);
    option.Toggle();
    UpdateButtons();
}

void Selector1Page::UpdateButtons()
{
    m_internetExplorer.ShowOn(Button("bu_sel1_MSIE"));
    m_netscape.ShowOn(Button("bu_sel1_netscape"));
    m_acrobat.ShowOn(Button("bu_sel1_acrobat"));
}

void Selector1Page::bu_sel1_ok_clk(const char*)
{
    Trace("   --> Selector1Page Exit");
    StoreChoices();
    Goto(wizard::kFoldersPage);
}

void Selector1Page::bu_sel1_cancel_clk(const char*)
{
    Trace("   --> Selector1Page Cancel");
    CancelWizard(*this);
}

void Selector1Page::bu_sel1_back_clk(const char*)
{
    Trace("   --> Selector1Page Back");
    StoreChoices();
    Goto(wizard::kAgreementPage);
}
