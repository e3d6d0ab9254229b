#pragma once

#include "pageglue/PageGlue.h"

// Whether the program of that section of "Vimre.inf" has a registered folder that still holds its ini
// file. With "Install=Yes" on the command line none has. Opens g_IniStore on the section.
bool IsProductInstalled(const char* name);

// The page that the CD shows first, with a button for each of its programs. The argument of a
// callback is the program's section.
class CDStartSplashPage : public Page
{
    KW_PAGE_CLASS(CDStartSplashPage)

public:
    explicit CDStartSplashPage(const PageArguments& arguments) : Page(arguments) {}
    static PageCallbacks Callbacks();

private:
    CString GetButtonText(const char* name);

    // Starts an installed program and ends the process. Any other becomes the command line's
    // "SetupProgram", and the page returns.
    void DoButtonClick(const char* name);

    void CallExit(const char*);
};
