/*
 * Fills the wizard's closing page according to a plan and carries out what its buttons ask for.
 * PlanFinish asks the system nothing: it picks the buttons, the key of the document and the advice
 * about the display from its four arguments alone. CheckDisplaySettings gathers those arguments,
 * adds the buttons and has the document drawn. The other callbacks start programs or leave the
 * wizard.
 */
#include "setup/pages/FinishOK.h"

#include "foundation/Launcher.h"
#include "foundation/TraceLog.h"
#include "setup/description/SetupContext.h"
#include "setup/description/SetupDescription.h"
#include "setup/description/SetupStartup.h"
#include "setup/pages/CleanUpCommand.h"
#include "setup/pages/WizardSteps.h"

#include <windows.h>

#include <memory>
#include <utility>

namespace
{

constexpr int kLeastColourBits = 12;
constexpr CSize kDocumentSize{474, 267};
constexpr const char* kDocumentPicture = "success.rtf";

int GetScreenColourBits()
{
    const HDC screen = GetDC(nullptr);
    const int bits = GetDeviceCaps(screen, BITSPIXEL);
    ReleaseDC(nullptr, screen);
    return bits;
}

CString GetClosingDocument(const FinishPlan& plan)
{
    // With the letter "E" the key "SuccessDoc" becomes "SuccessDocE".
    CString name = ReadSetupInfo(plan.successKey + g_LanguageLetter);
    if (plan.advisesOnDisplay)
        name = ReadSetupInfo("DisplayDoc" + g_LanguageLetter, name);
    return g_SourceFolder + ReadSetupInfoPath("DocsDir", "\\Docs\\") + name;
}

} // namespace

FinishPlan PlanFinish(const CString& shortName, bool hasArchive, int windowsCode, int colourBits)
{
    using enum FinishPlan::Buttons;
    if (shortName == "KWGallery" || shortName == "KWLumbra" || shortName == "KWLumbraMaxo")
    {
        // Both conditions are needed: with an archive, or on any other Windows, these products get
        // the button that starts them.
        if (!hasArchive && windowsCode == WindowsVersion::kWindows2000)
            return {ExitOnly, "SuccessNoStartDoc", false};
        return {StartOrExit, "SuccessDoc", false};
    }
    const bool isGame = shortName == "Pobbleton" || shortName == "Drovenna";
    // A product that neither list names, such as "Skiravel", gets the button for the display
    // settings. The advice depends on the colours alone: 8 bits give it, since 8 is below 12, and
    // 16 bits do not.
    return {isGame ? HowToPlay : ChangeDisplay, "SuccessDoc", colourBits < kLeastColourBits};
}

PageCallbacks FinishOK::Callbacks()
{
    return {
        {"CheckDisplaySettings", &FinishOK::CheckDisplaySettings},
        {"ChangeDisplaySettings", &FinishOK::ChangeDisplaySettings},
        {"Exit_clk", &FinishOK::Exit_clk},
        {"StartGame", &FinishOK::StartGame},
        {"StartBrowser", &FinishOK::StartBrowser},
        {"HowToPlay", &FinishOK::HowToPlay},
        {"QuickTour_clk", &FinishOK::QuickTour_clk},
        {"InstallSystemComponents", &FinishOK::InstallSystemComponents},
    };
}

FinishOK::FinishOK(const PageArguments& arguments) : Page(arguments)
{
    // The buttons and the document are not added here, but when CheckDisplaySettings is called.
    Page::InitWithSubclass();
    CentrePageOnBackground(*this);
    Object("Background");
}

void FinishOK::CheckDisplaySettings(const char*)
{
    const FinishPlan plan = PlanFinish(g_ProductShortName, g_SetupArchive != nullptr,
                                       g_WindowsVersion.GetVersionCode(), GetScreenColourBits());
    // The buttons come before the document. ShowDocument catches the errors of reading and
    // drawing, so a page whose document fails still has its buttons.
    AddButtons(plan.buttons);
    ShowDocument(GetClosingDocument(plan), [this](const CString& text) { AddClosingDocument(text); });
}

void FinishOK::AddButtons(FinishPlan::Buttons buttons)
{
    switch (buttons)
    {
    case FinishPlan::Buttons::HowToPlay:
        Button("HowToPlay");
        break;
    case FinishPlan::Buttons::StartOrExit:
        Button("Exit4");
        Button("Ok2");
        Text("txt_2", StringLocalize("START_KW"));
        Text("txt_4", StringLocalize("EXIT_SETUP"));
        break;
    case FinishPlan::Buttons::ExitOnly:
        Button("Exit3");
        Text("txt_3", StringLocalize("COMMON_OK"));
        break;
    case FinishPlan::Buttons::ChangeDisplay:
        Button("ChangeDisp");
        break;
    }
}

void FinishOK::AddClosingDocument(const CString& text)
{
    auto picture = std::make_unique<FormattedTextPicture>(m_formatter, kDocumentSize.cx, kDocumentSize.cy);
    // The text is set before the project gets the pointer. If SetText throws, the unique_ptr
    // deletes the picture and the project never knew it.
    picture->SetText(text);
    picture->SetName(kDocumentPicture);
    GetProject()->AddPicture(picture.get());
    // Object refers to the picture by name, so it has to be named and added to the project before
    // this.
    Object(kDocumentPicture);
    // The project holds a bare pointer; from here on the page owns the picture and keeps it until
    // its own end.
    DeletePicOnPageDestruct(std::move(picture));
}

void FinishOK::ChangeDisplaySettings(const char*)
{
    // "@0" picks the first applet of the file and 3 its tab, counted from 0.
    WinExec("rundll32 shell32.dll,Control_RunDLL Desk.cpl,@0,3", SW_SHOW);
}

void FinishOK::Exit_clk(const char*)
{
    TraceLog::StopLogging(/*deleteFile=*/true);
    // The clean-up command is not run here, since the destructor of the exit page does that.
    Goto(wizard::kExitPage);
}

void FinishOK::StartGame(const char*)
{
    TraceLog::StopLogging(/*deleteFile=*/true);
    // This way does not pass the exit page, so both of that page's duties are done here:
    // StartProductAtTheEnd tells the launcher of the end, and RunCleanUpCommand follows.
    StartProductAtTheEnd(GetArgument());

    RunCleanUpCommand();
    Return(0);
}

void FinishOK::StartBrowser(const char*)
{
    // Without this entry in the setup description the button does nothing.
    if (const CString url = ReadSetupInfo("StartBrowserPage"); !url.IsEmpty())
        OpenInBrowser(url);
}

void FinishOK::HowToPlay(const char*)
{
    if (const CString name = ReadSetupInfo("HowToPlayDoc"); !name.IsEmpty())
        LauncherWinExec(WriteCommandForDocument(name), SW_SHOW);
}

void FinishOK::QuickTour_clk(const char*)
{
    WinExec(StringLocalize("QUICKTOUR_COMMAND"), SW_SHOW);
}

void FinishOK::InstallSystemComponents(const char*)
{
    // As with the display settings, the last number is the tab counted from 0, here the third.
    WinExec("rundll32.exe shell32.dll,Control_RunDLL appwiz.cpl,@0,2", SW_SHOW);
}
