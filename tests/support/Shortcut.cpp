/*
 * Loads a link file into the shell's link object and copies four of its fields out as strings;
 * when the object cannot be made or the file not loaded, the result is an empty Shortcut.
 */
#include "support/Shortcut.h"

#include "framework/Handle.h"

#include <windows.h>

#include <shlobj.h>

Shortcut LoadShortcut(const CString& path)
{
    CoInitialize(nullptr);
    ComPtr<IShellLinkA> link;
    ComPtr<IPersistFile> file;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                link.PutVoid())) ||
        FAILED(link->QueryInterface(IID_IPersistFile, file.PutVoid())) ||
        FAILED(file->Load(path.ToWide().c_str(), STGM_READ)))
        return {};

    // Zeroed, so that a field which its getter does not fill reads as empty.
    char fields[4][MAX_PATH] = {};
    int iconIndex = 0;
    link->GetPath(fields[0], MAX_PATH, nullptr, 0);
    link->GetArguments(fields[1], MAX_PATH);
    link->GetWorkingDirectory(fields[2], MAX_PATH);
    link->GetIconLocation(fields[3], MAX_PATH, &iconIndex);
    return {fields[0], fields[1], fields[2], fields[3]};
}
