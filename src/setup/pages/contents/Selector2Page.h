#pragma once

#include "pageglue/PageGlue.h"
#include "setup/pages/WizardSteps.h"

#include <cstdint>
#include <vector>

// The contents page: lets the user choose what is installed besides the program, and shows the space
// that this needs. Leaving it, forward or back, writes the choices to the setup key.
class Selector2Page : public Page
{
    KW_PAGE_CLASS(Selector2Page)

public:
    explicit Selector2Page(const PageArguments& arguments);
    static PageCallbacks Callbacks();

private:
    struct Content : Option
    {
        std::uint64_t size = 0;
    };

    void MeasureContents();
    void MeasureTutorial();
    void OfferContents();
    void ShowFreeSpace();
    void RestoreChoices();
    void StoreChoices() const;
    void Toggle(Option& option, const char* traceName);
    void UpdateSelection();

    void bu_sel2_ok_clk(const char*);
    void bu_sel2_cancel_clk(const char*);
    void bu_sel2_back_clk(const char*);
    void bu_sel2_shortcut_clk(const char*) { Toggle(m_shortcut, "Shortcut"); }
    void bu_sel2_tutorial_clk(const char*) { Toggle(m_tutorial, "Tutorial"); }
    void bu_sel2_sample_clk(const char*) { Toggle(m_sample, "Sample"); }
    void bu_sel2_addon_clk(const char*) { Toggle(m_addOn, "Addon"); }
    void bu_sel2_standard_clk(const char*) { Toggle(m_standard, "Standard"); }

    std::uint64_t m_programSize = 0;
    Content m_standard;
    Content m_addOn;
    Content m_tutorial;
    Option m_sample; // It has no check box, and its size is never counted.
    Option m_shortcut;

    // Those that are on the medium.
    std::vector<CString> m_tutorialFiles;
};
