#include "foundation/store/RegistryKeys.h"

#include "foundation/TraceLog.h"
#include "framework/Handle.h"

#include <string>
#include <string_view>

namespace
{

constexpr const char* kProtectedKeyName = "dd";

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
        DeleteKeyTree(root, name.GetString(), kProtectedKeyName,
                      {.link = [](const std::string& key)
                       { Trace("       %s is left: it is a link to another key", key.c_str()); },
                       .failure =
                           [](const char* call, const std::string& key, long error)
                       {
                           if (std::string_view(call) == "RegOpenKeyA")
                               TraceDropped(error, "RegOpenKeyA", key.c_str());
                           else
                               TraceDropped(error, "RegDeleteKeyA", key.c_str());
                       }});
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
