// A library whose start-up code leaves a file beside it: its own path followed by ".ran".

#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/)
{
    if (reason != DLL_PROCESS_ATTACH)
        return TRUE;
    char mark[MAX_PATH + 4];
    const DWORD length = GetModuleFileNameA(instance, mark, MAX_PATH);
    lstrcpyA(mark + length, ".ran");
    CloseHandle(CreateFileA(mark, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    return TRUE;
}
