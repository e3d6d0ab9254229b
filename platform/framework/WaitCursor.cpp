#include "framework/WaitCursor.h"

#include <windows.h>

namespace
{

int g_depth = 0;
HCURSOR g_previousCursor = nullptr;

} // namespace

void BeginWaitCursor()
{
    const HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    if (g_depth++ == 0)
        g_previousCursor = previous;
}

void EndWaitCursor()
{
    if (g_depth == 0)
        return;
    if (--g_depth == 0)
        SetCursor(g_previousCursor);
}
