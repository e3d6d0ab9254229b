/*
 * Gets an item's IContextMenu from its folder, lets it fill an empty popup menu and hands the
 * chosen command back to the same object.
 */
#include "Controls/shell/ShellContextMenu.h"

#include "framework/Application.h"
#include "framework/Handle.h"
#include "framework/String.h"

namespace
{

// Starts at 1 because TrackPopupMenu returns 0 when the user dismisses the menu.
constexpr UINT kFirstCommand = 1;
constexpr UINT kLastCommand = 0x7FFF;

void Invoke(IContextMenu& commands, HWND window, UINT command)
{
    CMINVOKECOMMANDINFO request{};
    request.cbSize = sizeof request;
    request.hwnd = window;
    // The shell expects the distance from the first id it was given, so command 1 becomes 0.
    request.lpVerb = MAKEINTRESOURCEA(command - kFirstCommand);
    request.nShow = SW_SHOWNORMAL;
    if (const HRESULT result = commands.InvokeCommand(&request); FAILED(result))
        AfxMessageBox(Formatted("InvokeCommand failed. hr=%lx", result));
}

} // namespace

BOOL ShowShellContextMenu(HWND window, IShellFolder* parent, const ITEMIDLIST* item, CPoint point)
{
    ComPtr<IContextMenu> commands;
    const HRESULT result =
        parent->GetUIObjectOf(window, 1, &item, IID_IContextMenu, nullptr, commands.PutVoid());
    if (FAILED(result))
    {
        AfxMessageBox(Formatted("GetUIObjectOf failed! hr=%lx", result));
        return FALSE;
    }

    const UniqueMenu menu(CreatePopupMenu());
    if (!menu || FAILED(commands->QueryContextMenu(menu.Get(), 0, kFirstCommand, kLastCommand, CMF_EXPLORE)))
        return FALSE;
    if (const UINT command =
            TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, 0, window, nullptr))
        Invoke(*commands.Get(), window, command);
    // Also reached when nothing was chosen or the command failed.
    return TRUE;
}
