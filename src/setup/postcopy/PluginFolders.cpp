/*
 * Keeps the list of plug-in folders under HKEY_LOCAL_MACHINE. Adding and removing work on the
 * current gallery's list alone, while reading joins it with the lists of the older versions, so a
 * folder that one of those names can be read here but not removed.
 */
#include "setup/postcopy/PluginFolders.h"

#include "engine/BtString.h"
#include "foundation/TraceLog.h"
#include "foundation/store/KWRegistry.h"

#include <windows.h>

#include <vector>

namespace
{

constexpr const char* kGallerySection = "KWGallery";
constexpr const char* kListKey = "Plugins";
constexpr const char* kItemName = "Path";
constexpr const char* kOlderVersions[] = {"3.0", "1.0"};

// Stops at the first index that yields no string, so a read error ends the list just as its end
// does.
void AppendList(KWRegistry& store, std::vector<BtString>& folders)
{
    BtString folder;
    for (int index = 0;
         store.ListGetString(HKEY_LOCAL_MACHINE, kListKey, kItemName, index, &folder) == KWRegistry::kOk;
         ++index)
        folders.push_back(folder);
}

} // namespace

bool AddPluginFolder(const char* folder)
{
    KWRegistry store(kGallerySection, nullptr);
    const int result = store.ListAddString(HKEY_LOCAL_MACHINE, kListKey, kItemName, folder);
    TraceDropped(result, "ListAddString", folder);
    return result == KWRegistry::kOk;
}

bool RemovePluginFolder(const char* folder)
{
    KWRegistry store(kGallerySection, nullptr);
    TraceDropped(store.ListRemoveString(HKEY_LOCAL_MACHINE, kListKey, kItemName, folder), "ListRemoveString",
                 folder);
    return true;
}

bool GetPluginFolder(char* buffer, int size, int index)
{
    std::vector<BtString> folders;
    KWRegistry store(kGallerySection, nullptr);
    AppendList(store, folders);
    for (const char* version : kOlderVersions)
    {
        store.Init("Branthe", "Kestwyn Gallery", version, "NO", nullptr);
        AppendList(store, folders);
    }

    // The text needs one character more than its length: a folder of 10 characters fits a size of
    // 11, not 10.
    if (index < 0 || index >= std::ssize(folders) || folders[index].GetLength() >= size)
        return false;
    lstrcpynA(buffer, folders[index], size);
    return true;
}
