// KWDriver.exe COMMAND [SHOTS]
//
// Starts the setup with the command line COMMAND. Without SHOTS it leaves the wizard to the user and
// passes on its exit code. With SHOTS it takes each page's defaults, prints and dismisses every message
// box, saves a picture of each into that folder, and succeeds only if the finish page was reached, or the
// program ended on the gallery save page.

#include "Print.h"
#include "support/Screenshot.h"
#include "support/Wait.h"
#include "support/WizardDriver.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace
{

constexpr const char* kCopyingPage = "CopyFiles";
constexpr const char* kFinishPage = "FinishOK";
constexpr const char* kSavePage = "GalerieSpeichern";
constexpr int kMostTries = 2;

class UnattendedRun
{
public:
    UnattendedRun(const WizardDriver& wizard, CString shots) : m_wizard(wizard), m_shots(std::move(shots)) {}

    bool ReachesFinish()
    {
        while (m_wizard.IsRunning())
        {
            if (!WaitUntil([&] { return !m_wizard.IsRunning() || TakeStep(); }))
                throw std::runtime_error("the wizard stands still");
        }
        if (const DWORD code = m_wizard.GetExitCode())
            throw std::runtime_error(Formatted("the wizard has ended with the code %lu", code));
        return m_page == kFinishPage || m_page == kSavePage;
    }

private:
    // False when the wizard is busy.
    bool TakeStep()
    {
        if (const std::optional<DialogView> dialog = m_wizard.LookAtDialog())
            return Dismiss(*dialog);

        const CString name = m_wizard.GetPageName();
        if (name.IsEmpty() || !IsWindowEnabled(m_wizard.GetWindow()))
            return false;
        if (name != m_page)
            Enter(name);
        if (m_page == kCopyingPage)
            return HasCopyAdvanced();
        return m_mustAct && Act();
    }

    // The host has painted and shown the page by the time it answers another call.
    void Enter(const CString& name)
    {
        m_page = name;
        m_mustAct = true;
        Print("Page: " + name);
        UpdateWindow(m_wizard.GetWindow());
        m_wizard.GetPageName();
        SavePicture(m_wizard.GetWindow(), name);
    }

    // The finish page is closed, since its default would leave the product running.
    bool Act()
    {
        const PageView page = m_wizard.LookAtPage();
        if (page.name != m_page)
            return false;
        const auto button = std::ranges::find_if(page.elements, &PageElement::IsDefault);
        if (m_page == kFinishPage)
            m_wizard.Press(VK_ESCAPE);
        else if (button != page.elements.end())
        {
            if (++m_tries[m_page] > kMostTries)
                throw std::runtime_error("the page " + m_page + " refuses its defaults");
            m_wizard.Click(button->name);
        }
        m_mustAct = false;
        return true;
    }

    // The second button is the one that Escape stands for. A box that comes back gets the first.
    bool Dismiss(const DialogView& dialog)
    {
        Print("Message: " + (dialog.title.IsEmpty() ? dialog.text : dialog.title + ": " + dialog.text));
        SavePicture(dialog.window, "message");
        const int times = ++m_tries[dialog.text];
        if (times > kMostTries)
            throw std::runtime_error("that message keeps coming back");
        m_mustAct = true;
        return m_wizard.Answer(dialog, times == 1 && dialog.buttons.size() > 1 ? 1 : 0);
    }

    bool HasCopyAdvanced()
    {
        const std::vector<PageElement> shown = m_wizard.LookAtPage("CopyingDone").elements;
        return !shown.empty() && std::exchange(m_progress, shown.front().text) != shown.front().text;
    }

    void SavePicture(HWND window, const CString& name)
    {
        const CString path =
            Formatted("%s\\%02d-%s.png", m_shots.GetString(), ++m_pictures, name.GetString());
        if (!SaveScreenshot(window, path))
            Print("Cannot save " + path);
    }

    const WizardDriver& m_wizard;
    CString m_shots;
    CString m_page;
    CString m_progress;
    std::map<CString, int> m_tries;
    int m_pictures = 0;
    bool m_mustAct = false;
};

} // namespace

int main(int argc, char** argv)
try
{
    if (argc != 2 && argc != 3)
        throw std::runtime_error("usage: KWDriver COMMAND [SHOTS]");
    const WizardDriver wizard(argv[1]);
    if (argc == 3)
    {
        if (!UnattendedRun(wizard, argv[2]).ReachesFinish())
            throw std::runtime_error("the wizard has ended before its finish page");
    }
    while (!wizard.WaitForExit())
    {
    }
    return static_cast<int>(wizard.GetExitCode());
}
catch (const std::exception& error)
{
    Print(CString("Failed: ") + error.what());
    return EXIT_FAILURE;
}
