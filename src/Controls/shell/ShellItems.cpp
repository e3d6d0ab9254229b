/*
 * Wraps the shell's item lists and folders in owning types. Lists are measured, joined and copied
 * as raw bytes, folders are bound and enumerated, and names and paths are turned into lists and
 * back. Failures come back as an empty owner, string, vector or optional, or as 0, so results can
 * be passed on and tested at the end.
 */
#include "Controls/shell/ShellItems.h"

#include <shellapi.h>

#include <cstring>
#include <string>
#include <utility>

namespace
{

constexpr std::size_t kTerminatorSize = sizeof(USHORT);

// Leaves out the terminator, so that lists can be put end to end. Null has to be caught, because 0
// less the terminator would wrap around.
std::size_t SizeOfItems(const ITEMIDLIST* list)
{
    return list ? GetIdListSize(list) - kTerminatorSize : 0;
}

IdList AllocIdList(std::size_t sizeOfItems)
{
    IdList list(static_cast<ITEMIDLIST*>(CoTaskMemAlloc(sizeOfItems + kTerminatorSize)));
    // Clearing the whole block also writes the terminator, so callers copy only the items.
    if (list)
        std::memset(list.Get(), 0, sizeOfItems + kTerminatorSize);
    return list;
}

void CopyItems(IdList& target, std::size_t offset, const ITEMIDLIST* source, std::size_t size)
{
    // A size of 0 may come with a null source, which must not reach memcpy.
    if (target && size != 0)
        std::memcpy(reinterpret_cast<BYTE*>(target.Get()) + offset, source, size);
}

} // namespace

// Must not be called on the terminator: its cb is 0, so the same address would come back and a
// loop would never end.
const ITEMIDLIST* NextItemId(const ITEMIDLIST* item)
{
    return reinterpret_cast<const ITEMIDLIST*>(reinterpret_cast<const BYTE*>(item) + item->mkid.cb);
}

// Items of 20 and 30 bytes give 52 with the terminator. An empty list gives 2, and null gives 0.
std::size_t GetIdListSize(const ITEMIDLIST* list)
{
    if (!list)
        return 0;
    std::size_t size = kTerminatorSize;
    for (; list->mkid.cb != 0; list = NextItemId(list))
        size += list->mkid.cb;
    return size;
}

// Either list may be null and then counts as empty. Items of 20 and 30 bytes get a block of 52,
// with the second part at offset 20.
IdList ConcatIdLists(const ITEMIDLIST* first, const ITEMIDLIST* second)
{
    const std::size_t firstSize = SizeOfItems(first);
    const std::size_t secondSize = SizeOfItems(second);
    IdList list = AllocIdList(firstSize + secondSize);
    CopyItems(list, 0, first, firstSize);
    CopyItems(list, firstSize, second, secondSize);
    return list;
}

// The list must not be null. An empty one gives an empty list.
IdList CopyFirstItemId(const ITEMIDLIST* list)
{
    IdList copy = AllocIdList(list->mkid.cb);
    CopyItems(copy, 0, list, list->mkid.cb);
    return copy;
}

ShellFolder GetDesktopFolder()
{
    IShellFolder* desktop = nullptr;
    return ShellFolder(SUCCEEDED(SHGetDesktopFolder(&desktop)) ? desktop : nullptr);
}

ShellFolder BindFolder(IShellFolder* parent, const ITEMIDLIST* item)
{
    void* folder = nullptr;
    if (!parent || !item || FAILED(parent->BindToObject(item, nullptr, IID_IShellFolder, &folder)))
        return {};
    return ShellFolder(static_cast<IShellFolder*>(folder));
}

std::vector<IdList> EnumerateItems(IShellFolder* folder, HWND window, DWORD flags)
{
    std::vector<IdList> items;
    ComPtr<IEnumIDList> enumerator;
    // A folder may also succeed without an enumerator, when the user has dismissed its question.
    if (!folder || FAILED(folder->EnumObjects(window, flags, enumerator.Put())) || !enumerator)
        return items;
    ULONG fetched = 0;
    // NOLINTNEXTLINE(bugprone-use-after-move): Put fills the emptied owner anew.
    for (IdList item; enumerator->Next(1, item.Put(), &fetched) == S_OK;)
        items.push_back(std::move(item));
    return items;
}

ULONG GetItemAttributes(IShellFolder* folder, const ITEMIDLIST* item, ULONG wanted)
{
    SFGAOF attributes = wanted;
    // The shell may report more attributes than were asked for, so the others are masked out.
    return folder && item && SUCCEEDED(folder->GetAttributesOf(1, &item, &attributes)) ? attributes & wanted
                                                                                       : 0;
}

std::optional<CString> GetItemName(IShellFolder* folder, const ITEMIDLIST* item, DWORD flags)
{
    STRRET name{};
    if (!folder || !item || FAILED(folder->GetDisplayNameOf(item, flags, &name)))
        return std::nullopt;
    switch (name.uType)
    {
    case STRRET_WSTR:
        // The shell allocated this string, and TaskPtr frees it once it has been copied.
        return CString(TaskPtr<wchar_t>(name.pOleStr).Get());
    case STRRET_OFFSET:
        // Here the name lies inside the item itself, at an offset from its start.
        return CString(reinterpret_cast<const char*>(item) + name.uOffset);
    case STRRET_CSTR:
        // The length is bounded by the buffer, in case the text fills it without a terminator.
        return CString(name.cStr, static_cast<int>(strnlen(name.cStr, sizeof name.cStr)));
    default:
        return std::nullopt;
    }
}

CString GetDisplayName(IShellFolder* folder, const ITEMIDLIST* item, DWORD flags, bool retry)
{
    const CString name = GetItemName(folder, item, flags).value_or("");
    // Matches a drive path such as "C:\Music", by its second and third characters, or a network
    // path with two leading backslashes. For anything else, retry asks once more with the parsing
    // flag reversed, and that answer counts even if it is empty.
    const bool isPath = name.Mid(1, 2) == ":\\" || name.Left(2) == "\\\\";
    return isPath || !retry ? name : GetItemName(folder, item, flags ^ SHGDN_FORPARSING).value_or("");
}

IdList ParsePath(const CString& path)
{
    const ShellFolder desktop = GetDesktopFolder();
    // ParseDisplayName takes a writable string, so it gets a copy of its own.
    std::wstring wide = path.ToWide();
    ITEMIDLIST* list = nullptr;
    if (!desktop || FAILED(desktop->ParseDisplayName(nullptr, nullptr, wide.data(), nullptr, &list, nullptr)))
        return {};
    return IdList(list);
}

// The item is relative to its folder. Parsing its full name from the desktop gives a list that
// stands alone.
IdList GetFullIdListFromName(IShellFolder* folder, const ITEMIDLIST* item)
{
    const std::optional<CString> name = GetItemName(folder, item, SHGDN_FORPARSING);
    return name ? ParsePath(*name) : IdList();
}

CString GetFileSystemPath(const ITEMIDLIST* fullList)
{
    // The shell may cut a path that does not fit without saying so, so a full buffer counts as failure.
    char path[MAX_PATH] = "";
    // MAX_PATH is 260, so the longest path accepted has 258 characters.
    const bool whole =
        fullList && SHGetPathFromIDListA(fullList, path) && strnlen(path, MAX_PATH) < MAX_PATH - 1;
    return whole ? path : "";
}

IdList GetSpecialFolderIdList(int folder)
{
    ITEMIDLIST* list = nullptr;
    return IdList(SUCCEEDED(SHGetSpecialFolderLocation(nullptr, folder, &list)) ? list : nullptr);
}

CString GetSpecialFolderName(int folder)
{
    // Cleared first, so that a failure gives an empty name.
    SHFILEINFOA info{};
    if (const IdList list = GetSpecialFolderIdList(folder))
        SHGetFileInfoA(reinterpret_cast<const char*>(list.Get()), 0, &info, sizeof info,
                       SHGFI_PIDL | SHGFI_DISPLAYNAME);
    return info.szDisplayName;
}

CString GetDesktopPath()
{
    // A full list is relative to the desktop, so the desktop folder can name it. Both temporary
    // owners live until the call has returned.
    return GetDisplayName(GetDesktopFolder().Get(), GetSpecialFolderIdList(CSIDL_DESKTOPDIRECTORY).Get(),
                          SHGDN_FORPARSING, true);
}
