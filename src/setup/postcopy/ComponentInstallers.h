#pragma once

#include "framework/String.h"

class Page;

// Runs, for the copying page, the installers of the system components that the user has chosen.
class ComponentInstallers
{
public:
    explicit ComponentInstallers(Page& page) : m_page(page) {}

    // Runs each installer that has not run yet. The first that restarts Windows ends the setup,
    // which then starts again at the copying page.
    void InstallContribComponents();
    bool IsRestartPending() const { return m_isRestartPending; }

    // The command is a program's path, without arguments. Unless it is waited for, the user is told
    // of the coming restart and the setup ends.
    void RunProcessAndWait(CString command, bool wait, bool askToReboot);

private:
    Page& m_page;
    CString m_componentName;
    bool m_isRestartPending = false;
};

// The entry through which Windows starts the setup again, at the given page.
void WriteRestartRunValue(const char* pageName);
void DeleteRestartRunValue();
