/*
 * Carries out the start of the wizard in the page's constructor: it checks Windows, probes the
 * system, opens the setup context, settles the language and shows the agreement. The steps build
 * on one another through globals such as g_LanguageLetter, g_bUserIsAdmin and g_SetupArchive, so
 * their order matters. Users without sufficient rights see another document and only a button to
 * exit. A setup that was started again after a restart runs through the same steps and then jumps
 * to the page it was to resume at.
 */
#include "setup/pages/agreement/LizencePage.h"

#include "components/GroupMembership.h"
#include "engine/Services.h"
#include "foundation/CheckedFormat.h"
#include "foundation/KWCommandLine.h"
#include "foundation/Launcher.h"
#include "foundation/Module.h"
#include "foundation/TraceLog.h"
#include "rtf/RtfPlainText.h"
#include "setup/description/ProductNames.h"
#include "setup/description/RestartState.h"
#include "setup/description/SetupContext.h"
#include "setup/description/SetupDescription.h"
#include "setup/description/SetupStartup.h"
#include "setup/pages/SetupMessageBox.h"
#include "setup/pages/WizardSteps.h"
#include "setup/pages/agreement/SetupEdition.h"
#include "setup/pages/agreement/SetupLanguage.h"
#include "setup/pages/agreement/SystemTest.h"

#include <windows.h>

#include <new>

namespace
{

constexpr int kTextDepth = 200;
constexpr int kMaxPageNameLength = 256;

// Empty unless Windows has started the setup again after a restart.
CString GetPageToResumeAt()
{
    return GetCommandLineParameter("StartAtPage", kMaxPageNameLength);
}

// The path as a user would type it, without "." and "..".
CString WithoutDots(const CString& path)
{
    char full[MAX_PATH];
    // The result is the length when the path fits, the size needed when it does not, and 0 on
    // failure; in the last two cases the path is used as it came. "D:\Setup\..\Docs\Accept.rtf"
    // becomes "D:\Docs\Accept.rtf".
    const DWORD length = GetFullPathNameA(path, sizeof full, full, nullptr);
    return length > 0 && length < sizeof full ? CString(full) : path;
}

void ProbeSystem()
{
    g_pMdacVersion = std::make_unique<MdacVersion>();
    g_pJetVersion = std::make_unique<JetVersion>();
    // Wider than its name: a power user counts as well.
    g_bUserIsAdmin = IsUserAdmin(false) || IsUserPowerUser();
}

void UseLanguage(const CString& letter)
{
    // Both are set together, so that the letter used for the documents' keys and the language of
    // the engine do not drift apart.
    g_LanguageLetter = letter;
    _AnimateSetLanguage(letter);
}

CString GetDocumentKey()
{
    // With the letter "E" this gives "LicenseDocE"; without the rights it is "AdminDocResE" when
    // there is an archive and "AdminDocE" when there is none.
    if (g_bUserIsAdmin)
        return "LicenseDoc" + g_LanguageLetter;
    return (g_SetupArchive ? "AdminDocRes" : "AdminDoc") + g_LanguageLetter;
}

} // namespace

PageCallbacks LizencePage::Callbacks()
{
    return {
        {"NextPage", &LizencePage::EndRepeat<&LizencePage::m_pageDown>},
        {"PrevPage", &LizencePage::EndRepeat<&LizencePage::m_pageUp>},
        {"PrevLine", &LizencePage::EndRepeat<&LizencePage::m_lineUp>},
        {"NextLine", &LizencePage::EndRepeat<&LizencePage::m_lineDown>},
        {"NextPageKey", &LizencePage::ScrollByKey<&LizencePage::PageDown>},
        {"PrevPageKey", &LizencePage::ScrollByKey<&LizencePage::PageUp>},
        {"PrevLineKey", &LizencePage::ScrollByKey<&LizencePage::LineUp>},
        {"NextLineKey", &LizencePage::ScrollByKey<&LizencePage::LineDown>},
        {"ScrollerMoved", &LizencePage::ScrollerMoved},
        {"cancel_clk", &LizencePage::cancel_clk},
        {"GotoDrivesOrInstallMenuPage", &LizencePage::GotoDrivesOrInstallMenuPage},
    };
}

LizencePage::LizencePage(const PageArguments& arguments) : Page(arguments)
{
    if (!GetPageToResumeAt().IsEmpty())
        RecallRestartState();
    const SetupEdition edition = SetupEdition::FromCommandLine();
    // Written before the first check, so that the log of a refused setup has its header too.
    WriteSetupLogHeader(edition);
    RefuseUnsupportedWindows(edition);
    ProbeSystem();
    // For the time being: the message about an unusable description needs a language before the
    // help languages are known.
    UseLanguage(GetPreferredLanguage());

    AddScrollBar();
    Page::InitWithSubclass();
    InitSetupContext(*this);
    if (const CString description = FindUnusableSetupDescription(); !description.IsEmpty())
    {
        RefuseUnusableDescription(description);
        // The refusal has already ended the page with Return, so it gets neither buttons nor an
        // agreement.
        return;
    }

    g_HelpLanguages = FindHelpLanguages();
    // Has to come before ShowAgreement, since the key of the document ends with this letter.
    UseLanguage(FallBackOnLanguage(g_LanguageLetter, g_HelpLanguages));

    AddButtons();
    Object("Background");
    Object("Back");
    ShowAgreement();
    DressWindow(edition);
    // Last, so that the page is complete before Goto leaves it.
    ResumeRestartedSetup();
}

LizencePage::~LizencePage()
{
    // The project holds pointers to these two members, which are destroyed right after this body,
    // so they have to be taken out first.
    GetProject()->RemovePicture(&m_pageUpArea);
    GetProject()->RemovePicture(&m_pageDownArea);
}

void LizencePage::RefuseUnsupportedWindows(const SetupEdition& edition)
{
    const SetupEdition::Refusal refusal = edition.CheckWindows(g_WindowsVersion.GetVersionCode());
    if (refusal == SetupEdition::Refusal::None)
        return;

    const bool isTooNew = refusal == SetupEdition::Refusal::WindowsTooNew;
    const BtString windows = g_WindowsVersion.GetProductName();
    // The two texts take different values: the first only the name of Windows, the second a
    // product name as well.
    const CString text = isTooNew
                             ? FormatChecked(StringLocalize("LICENCE_PRIMO_WRONG_WIN_VER"), windows)
                             : FormatChecked(StringLocalize("LICENCE_WRONG_WIN_VER"), windows, "Kestwyn");
    // InitWithSubclass has not run yet, so the box gets no owner, and MB_TOPMOST keeps it in
    // front. ExitProcess below then ends the setup in the middle of the constructor.
    MessageBoxA(nullptr, text, StringLocalize("LICENCE_DB_TEST_HEAD"), MB_TOPMOST);
    if (isTooNew)
        OpenInBrowser(StringLocalize("COMMON_INET_HOMEPAGE"));
    Trace("%s", text);
    ExitProcess(0);
}

// Before anything has been changed, since there is nothing to install.
void LizencePage::RefuseUnusableDescription(const CString& file)
{
    const CString text = FormatChecked(StringLocalize("SETUP_DESCRIPTION_UNUSABLE"),
                                       GetProductDisplayName(g_ProductShortName), file);
    Trace("       ERROR: %s", text);
    SetupMessageBox(this, text, "COMMON_EXIT");
    // This way does not lead through the exit page, so the launcher has to be told here.
    LauncherNotifyFinished();
    Return(0);
}

void LizencePage::AddButtons()
{
    if (g_bUserIsAdmin)
    {
        Button("DoNotAccept");
        Button("Ok");
        Text("txt_accept", StringLocalize("ACCEPT"));
        Text("txt_DoNotAccept", StringLocalize("DO_NOT_ACCEPT"));
    }
    else
    {
        Button("Exit");
        Text("txt_Exit", StringLocalize("COMMON_EXIT"));
    }
}

// What was read before a fault is shown. A box beside Accept is never blank: where nothing of the
// agreement can be shown, it says so, and the log says why.
void LizencePage::ShowAgreement()
{
    const CString path = g_HomeFolder + ReadDocsFolder() + ReadSetupInfo(GetDocumentKey(), "Accept.rtf");
    ShowDocument(path, [this](const CString& text) { ShowInTextBox(text); });
    // A picture can exist and still show no text, so both are tested. A fault after some text is
    // only logged, and what was read stays in the box.
    if (m_agreement && m_agreement->ShowsText())
    {
        if (const std::string& fault = m_agreement->GetFault(); !fault.empty())
            Trace("       Document %s shown up to a fault: %s", path, fault.c_str());
        return;
    }

    // No picture means that ShowDocument has caught an error and logged it already. Only a picture
    // without text still needs its line, so the log gets one reason and not two.
    if (m_agreement)
        TraceUnusableDocument(
            path, m_agreement->GetFault().empty() ? "it holds no text" : m_agreement->GetFault().c_str());
    // ShowInTextBox builds the new picture before it lets go of the old one. Without this the two
    // would exist side by side for a moment, and the empty one would stay if memory ran out.
    m_agreement.reset();
    const CString text = FormatChecked(StringLocalize("LICENCE_NOT_SHOWN"), WithoutDots(path));
    try
    {
        // The text holds a path in the system's ANSI code page, so that page is passed along for
        // letters outside ASCII.
        ShowInTextBox(RtfOfPlainText(text.View(), GetACP()).c_str());
    }
    catch (const std::bad_alloc&)
    {
        Trace("       %s", text);
    }
}

void LizencePage::ShowInTextBox(const CString& rtf)
{
    m_agreement = std::make_unique<RtfTextPicture>(GetProject(), this, kTextCorner.x, kTextCorner.y,
                                                   kTextSize.cx, kTextSize.cy, rtf, kTextDepth, "CC");
}

void LizencePage::DressWindow(const SetupEdition& edition)
{
    // Title and icon belong to the outermost window, so the loop climbs until a window has no
    // parent.
    HWND window = GetHWnd();
    while (const HWND parent = GetParent(window))
        window = parent;
    SetWindowTextA(window, StringLocalize(kSetupTitleKey));

    // The system keeps one copy of such an icon for the life of the module.
    if (const HICON icon = LoadIconA(GetModuleInstance(), edition.GetIconName()))
        SetClassLongPtrA(window, GCLP_HICON, reinterpret_cast<LONG_PTR>(icon));
    // The focus goes to the page's own window, not to the outermost one found above.
    SetFocus(GetHWnd());
}

void LizencePage::ResumeRestartedSetup()
{
    const CString pageName = GetPageToResumeAt();
    if (pageName.IsEmpty())
        return;
    Trace("Lizence->Restart Setup at: %s.", pageName);
    Goto(pageName);
}

void LizencePage::GotoDrivesOrInstallMenuPage(const char*)
{
    RunSystemTest(*this);
}

void LizencePage::cancel_clk(const char*)
{
    Trace("   --> Lizence Cancel But");
    // Leads to the exit page, whose destructor runs the clean-up command and tells the launcher.
    CancelWizard(*this);
}
