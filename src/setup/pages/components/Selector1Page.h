#pragma once

#include "pageglue/PageGlue.h"
#include "setup/pages/WizardSteps.h"
#include "setup/pages/components/ComponentOffers.h"

// The components page: names the system components that will be installed and offers the optional
// ones. Leaving it, forward or back, writes the choices and their installers to the setup key.
class Selector1Page : public Page
{
    KW_PAGE_CLASS(Selector1Page)

public:
    explicit Selector1Page(const PageArguments& arguments);
    static PageCallbacks Callbacks();

private:
    void ShowRequiredComponents();
    void ShowOffers(const SystemFacts& facts);
    void ShowOffer(Option& option, const char* textName, const ProgramOffer& offer, const CString& version);
    void RestoreChoices();
    void StoreChoices() const;
    void Toggle(Option& option, const char* traceName);
    void UpdateButtons();

    void bu_sel1_ok_clk(const char*);
    void bu_sel1_cancel_clk(const char*);
    void bu_sel1_back_clk(const char*);
    void bu_sel1_acrobat_clk(const char*) { Toggle(m_acrobat, "Acrobat"); }
    void bu_sel1_netscape_clk(const char*) { Toggle(m_netscape, "Netscape"); }
    void bu_sel1_MSIE_clk(const char*) { Toggle(m_internetExplorer, "MSIE"); }

    // Page files may report the mouse entering and leaving each button.
    void IgnoreHover(const char*) {}

    RequiredComponents m_required;
    Option m_internetExplorer;
    Option m_netscape;
    Option m_acrobat;
};
