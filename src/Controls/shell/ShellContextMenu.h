#pragma once

#include "framework/Geometry.h"

#include <windows.h>

#include <shlobj.h>

// Shows the shell's menu of an item at a screen point and runs the chosen command. A failure is told
// in a message box. True when the shell filled the menu.
BOOL ShowShellContextMenu(HWND window, IShellFolder* parent, const ITEMIDLIST* item, CPoint point);
