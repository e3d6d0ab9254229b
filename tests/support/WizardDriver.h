#pragma once

#include "framework/Geometry.h"
#include "framework/Handle.h"
#include "framework/String.h"

#include <optional>
#include <vector>

// A text, button or edit of a page.
struct PageElement
{
    CString name; // As in the page file.
    CString text;
    LONG state = 0; // STATE_SYSTEM_ flags.
    CRect onScreen;

    bool IsEnabled() const { return !(state & STATE_SYSTEM_UNAVAILABLE); }
    bool IsChecked() const { return state & STATE_SYSTEM_CHECKED; }
    bool IsDefault() const { return state & STATE_SYSTEM_DEFAULT; }
};

// What the window showed at one moment. The name is empty when it showed no page.
struct PageView
{
    CString name;
    std::vector<PageElement> elements;

    // Null when there is none.
    const PageElement* Find(const char* elementName) const;
};

// A dialog of the host that waits for the user: a message box, or another with buttons.
struct DialogView
{
    HWND window = nullptr;
    CString title;
    CString text;
    std::vector<HWND> buttons; // The visible push buttons, in the order of the Tab key.
};

// Starts the host as a second process and works its real window from outside: it reads the pages
// through Active Accessibility and posts the messages of mouse and keyboard. An action returns at
// once, so wait for its effect. The host is killed when it outlives this object.
//
//     WizardDriver wizard("D:\\Setup\\Kinsetup.exe KWSetup SetupProgram=KWGallery");
//     ASSERT_TRUE(wizard.WaitForPage("Lizence") && wizard.Click("Ok"));
//     ASSERT_TRUE(wizard.WaitForPage("Drives") && wizard.SetEdit("ed_datapath", "C:\\Data"));
class WizardDriver
{
public:
    // Throws when the command cannot be started.
    explicit WizardDriver(CString commandLine);
    WizardDriver(const WizardDriver&) = delete;
    WizardDriver& operator=(const WizardDriver&) = delete;
    ~WizardDriver();

    bool IsRunning() const;
    // STILL_ACTIVE while the host runs.
    DWORD GetExitCode() const;
    // Null while the host shows none.
    HWND GetWindow() const;

    // Empty while there is no page. It is much quicker than a look at the whole page.
    CString GetPageName() const;
    // With a name, only that element is read.
    PageView LookAtPage(const char* onlyElement = nullptr) const;
    // The topmost one; a progress display is none.
    std::optional<DialogView> LookAtDialog() const;

    // They give up as WaitUntil does, and as soon as the host has ended.
    bool WaitForPage(const char* name) const;
    std::optional<DialogView> WaitForDialog() const;
    bool WaitForExit() const;

    // These wait until the page has that element and takes input; false when it never does.
    bool Click(const char* name) const;
    bool SetEdit(const char* name, const char* text) const;

    // A key without a character, such as VK_TAB.
    void Press(UINT key) const;

    // Clicks a button, counting from 0, and waits until the dialog is gone.
    bool Answer(const DialogView& dialog, std::size_t button) const;

private:
    std::vector<HWND> FindWindows(const char* className) const;
    std::optional<PageElement> WaitForElement(const char* name) const;
    void ClickOn(const PageElement& element) const;

    UniqueHandle m_process;
    bool m_joinedCom = false;
};
