// WaitForDesktop.exe: ends once the desktop of its window station has been made, without asking for
// the desktop itself.
//
// Wine makes a session's desktop in a process of its own, which the first program that asks for the
// desktop starts. That program waits ten seconds for it; should the process not be ready by then, as
// under load, the program goes on with a desktop made without it, on which no window can be made for
// as long as the session lasts. So the sandbox starts that process itself, then waits with this
// program until a window lies on the desktop, before it starts a program that may ask.
#include <windows.h>

namespace
{

BOOL CALLBACK NoteWindow(HWND, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
}

} // namespace

int main()
{
    const HDESK desktop = GetThreadDesktop(GetCurrentThreadId());
    for (;;)
    {
        // Enumerating a desktop's windows asks for none of them, and makes nothing.
        bool found = false;
        EnumDesktopWindows(desktop, NoteWindow, reinterpret_cast<LPARAM>(&found));
        if (found)
            return 0;
        Sleep(50);
    }
}
