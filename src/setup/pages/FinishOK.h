#pragma once

#include "pageglue/PageGlue.h"
#include "rtf/RtfFormatter.h"

// What the finish page shows for a product on a given system.
struct FinishPlan
{
    enum class Buttons
    {
        HowToPlay,
        StartOrExit,
        ExitOnly,
        ChangeDisplay,
    };

    Buttons buttons;
    const char* successKey; // Of the setup description, without the language letter.
    bool advisesOnDisplay;  // The document about the display takes the place of that one.
};

FinishPlan PlanFinish(const CString& shortName, bool hasArchive, int windowsCode, int colourBits);

// The wizard's last page. Its argument is the command that starts the installed product; its file
// calls CheckDisplaySettings to have it filled.
class FinishOK : public Page
{
    KW_PAGE_CLASS(FinishOK)

public:
    explicit FinishOK(const PageArguments& arguments);
    static PageCallbacks Callbacks();

private:
    void AddButtons(FinishPlan::Buttons buttons);
    void AddClosingDocument(const CString& text);

    void CheckDisplaySettings(const char*);
    void ChangeDisplaySettings(const char*);
    void Exit_clk(const char*);
    void StartGame(const char*);
    void StartBrowser(const char*);
    void HowToPlay(const char*);
    void QuickTour_clk(const char*);
    void InstallSystemComponents(const char*);

    RtfFormatter m_formatter;
};
