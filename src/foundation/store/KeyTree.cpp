#include "foundation/store/KeyTree.h"

#include "framework/Handle.h"

#include <vector>

namespace
{

std::vector<std::string> GetChildNames(HKEY key)
{
    std::vector<std::string> names;
    char name[MAX_PATH];
    for (DWORD index = 0; RegEnumKeyA(key, index, name, sizeof name) == ERROR_SUCCESS; ++index)
        names.emplace_back(name);
    return names;
}

// The path is the key's below the parent of the whole tree, for the report.
bool DeleteTreeBelow(HKEY parent, const std::string& name, const std::string& path, const char* keptName,
                     const KeyTreeReport& report)
{
    if (IsKeyLink(parent, name.c_str()))
    {
        report.link(path);
        return false;
    }
    UniqueKey key;
    if (const LSTATUS result = RegOpenKeyA(parent, name.c_str(), key.Put()); result != ERROR_SUCCESS)
    {
        if (result == ERROR_FILE_NOT_FOUND)
            return true;
        report.failure("RegOpenKeyA", path, result);
        return false;
    }

    // Not deleted while anything below it stays, because Windows 9x would take that along.
    bool emptied = true;
    for (const std::string& child : GetChildNames(key.Get()))
    {
        if ((keptName && child == keptName) ||
            !DeleteTreeBelow(key.Get(), child, path + '\\' + child, keptName, report))
            emptied = false;
    }
    key.Reset();
    if (!emptied)
        return false;
    const LSTATUS result = RegDeleteKeyA(parent, name.c_str());
    if (result != ERROR_SUCCESS && result != ERROR_FILE_NOT_FOUND)
        report.failure("RegDeleteKeyA", path, result);
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

} // namespace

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

bool DeleteKeyTree(HKEY parent, const std::string& name, const char* keptName, const KeyTreeReport& report)
{
    return DeleteTreeBelow(parent, name, name, keptName, report);
}
