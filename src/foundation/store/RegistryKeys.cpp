#include "foundation/store/RegistryKeys.h"

#include "foundation/TraceLog.h"
#include "framework/Handle.h"

namespace
{

constexpr const char* kProtectedKeyName = "dd";

// True when the key is gone. It is not deleted while anything below it stays, because Windows 9x
// would take that along. A key that cannot be opened or deleted leaves a line; one that is missing is
// gone already.
bool DeleteTree(HKEY parent, const char* name)
{
    UniqueKey key;
    if (const LSTATUS result = RegOpenKeyA(parent, name, key.Put()); result != ERROR_SUCCESS)
    {
        if (result != ERROR_FILE_NOT_FOUND)
            TraceDropped(result, "RegOpenKeyA", name);
        return false;
    }

    bool emptied = true;
    for (const CString& child : GetSubkeyNames(key.Get()))
    {
        if (child == kProtectedKeyName || IsKeyLink(key.Get(), child) || !DeleteTree(key.Get(), child))
            emptied = false;
    }
    key.Reset();
    if (!emptied)
        return false;
    const LSTATUS result = RegDeleteKeyA(parent, name);
    TraceDropped(result, "RegDeleteKeyA", name);
    return result == ERROR_SUCCESS;
}

// An empty default value, which every key has on Windows 9x, does not count.
bool HoldsNothing(HKEY key)
{
    DWORD subkeys = 0;
    DWORD longestValueName = 0;
    LONG defaultValueSize = 0;
    return RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr,
                            &longestValueName, nullptr, nullptr, nullptr) == ERROR_SUCCESS &&
           subkeys == 0 && longestValueName == 0 &&
           RegQueryValueA(key, nullptr, nullptr, &defaultValueSize) == ERROR_SUCCESS && defaultValueSize <= 1;
}

} // namespace

int DeleteKeyAndAllSubkeys(HKEY root, const char* subkey)
{
    // Windows takes an empty name for the root itself.
    CString name = subkey;
    name.TrimRight("\\");
    if (!name.IsEmpty())
        DeleteTree(root, name);
    return 0;
}

void DeleteEmptyKeysUpwards(HKEY root, CString path)
{
    for (; path.Find('\\') >= 0; path = path.Left(path.ReverseFind('\\')))
    {
        UniqueKey key;
        if (RegOpenKeyExA(root, path, 0, KEY_READ, key.Put()) != ERROR_SUCCESS)
            continue;
        if (!HoldsNothing(key.Get()))
            return;
        key.Reset();
        TraceDropped(RegDeleteKeyA(root, path), "RegDeleteKeyA", path);
    }
}

bool IsKeyLink(HKEY parent, const char* name)
{
    UniqueKey key;
    if (RegOpenKeyExA(parent, name, REG_OPTION_OPEN_LINK, KEY_QUERY_VALUE, key.Put()) != ERROR_SUCCESS)
        return false;
    DWORD type = REG_NONE;
    return RegQueryValueExA(key.Get(), "SymbolicLinkValue", nullptr, &type, nullptr, nullptr) ==
               ERROR_SUCCESS &&
           type == REG_LINK;
}

std::vector<CString> GetSubkeyNames(HKEY key)
{
    std::vector<CString> names;
    char name[MAX_PATH];
    for (DWORD index = 0; RegEnumKeyA(key, index, name, sizeof name) == ERROR_SUCCESS; ++index)
        names.emplace_back(name);
    return names;
}

LSTATUS SetTextValue(HKEY key, const char* name, const CString& text)
{
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.GetString()),
                          text.GetLength() + 1);
}
