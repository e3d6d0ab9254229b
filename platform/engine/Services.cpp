#include "engine/Services.h"

#include "engine/Project.h"
#include "engine/window/AniWindow.h"

#include <mmsystem.h>

void _AnimateSetLanguage(const char* language)
{
    for (AniWindow* const window : AniWindow::All())
        window->GetProject().SetLanguage(language);
}

void _ExitSound()
{
    PlaySoundA(nullptr, nullptr, 0);
}

void _NeedBackSlash(CString& path)
{
    if (!path.View().ends_with('\\'))
        path += '\\';
}

void BfxMessageBox(const char* text)
{
    MessageBoxA(GetActiveWindow(), text, "Kinora", MB_OK | MB_ICONERROR);
}
