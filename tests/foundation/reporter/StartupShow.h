#pragma once

#include <windows.h>

// The show value that a program's first window takes: the one it was started with, or SW_SHOWDEFAULT
// when it was left to the program.
inline int GetStartupShowValue()
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    return startup.dwFlags & STARTF_USESHOWWINDOW ? startup.wShowWindow : SW_SHOWDEFAULT;
}
