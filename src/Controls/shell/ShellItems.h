#pragma once

#include "framework/Handle.h"
#include "framework/String.h"

#include <windows.h>

#include <shlobj.h>

#include <cstddef>
#include <optional>
#include <vector>

// The shell's namespace: id lists, folders and names. What fails yields a null owner or an empty text.

using IdList = TaskPtr<ITEMIDLIST>;
using ShellFolder = ComPtr<IShellFolder>;

const ITEMIDLIST* NextItemId(const ITEMIDLIST* item);
// In bytes, with the terminator; 0 for null.
std::size_t GetIdListSize(const ITEMIDLIST* list);
// Either list may be null.
IdList ConcatIdLists(const ITEMIDLIST* first, const ITEMIDLIST* second);
IdList CopyFirstItemId(const ITEMIDLIST* list);

ShellFolder GetDesktopFolder();
ShellFolder BindFolder(IShellFolder* parent, const ITEMIDLIST* item);
// The ids of a folder's children, for SHCONTF_ flags. The shell's questions belong to the window.
std::vector<IdList> EnumerateItems(IShellFolder* folder, HWND window, DWORD flags);
// Those of the SFGAO_ attributes asked for that the item has.
ULONG GetItemAttributes(IShellFolder* folder, const ITEMIDLIST* item, ULONG wanted);

// The item's name for SHGDN_ flags.
std::optional<CString> GetItemName(IShellFolder* folder, const ITEMIDLIST* item, DWORD flags);
// The same; with retry, a name that is no drive or network path is asked for again with
// SHGDN_FORPARSING toggled.
CString GetDisplayName(IShellFolder* folder, const ITEMIDLIST* item, DWORD flags, bool retry);

// These take or yield lists that start at the desktop.
IdList ParsePath(const CString& path);
IdList GetFullIdListFromName(IShellFolder* folder, const ITEMIDLIST* item);
CString GetFileSystemPath(const ITEMIDLIST* fullList);

// For a CSIDL_ value.
IdList GetSpecialFolderIdList(int folder);
CString GetSpecialFolderName(int folder);
// The directory that holds the files on the desktop.
CString GetDesktopPath();
