// What the store keeps in the registry: single texts, numbered lists and the users' numbers.

#include "foundation/store/KWRegistry.h"

#include "foundation/AccessRights.h"
#include "foundation/TraceLog.h"
#include "foundation/store/RegistryKeys.h"
#include "framework/Handle.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// The one value below the machine's product key that the family's programs write as ordinary users:
// the number of the last Windows user who ran one of them, which the next new user counts on from.
constexpr const char* kLastUserKey = "LastUser";

// Opens a key to set its value, or makes it. Only the administrators change what the setup registers, as
// they do the rest of the machine's software keys, so a new key takes over its parent's rights; the
// counter of users alone lets users set its value, and opening it asks for no more than that.
UniqueKey OpenKeyToSetValue(HKEY root, const char* path, bool isUserCounter)
{
    UniqueKey key;
    if (RegOpenKeyExA(root, path, 0, KEY_SET_VALUE, key.Put()) == ERROR_SUCCESS)
        return key;

    DWORD disposition = 0;
    RegCreateKeyExA(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, key.Put(),
                    &disposition);
    if (key && isUserCounter && disposition == REG_CREATED_NEW_KEY)
        GiveKeyRights(root, path, rights::kUserCounterKey, false);
    return key;
}

// True when the key, if there is one, and every key below it got the rights. A link among them is no
// key of the product's, and its target keeps its rights.
bool ProtectKeyTree(const CString& path)
{
    if (IsKeyLink(HKEY_LOCAL_MACHINE, path))
    {
        Trace("       %s is left: it is a link to another key", path);
        return false;
    }
    UniqueKey key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_ENUMERATE_SUB_KEYS, key.Put()) != ERROR_SUCCESS)
        return true;
    bool isProtected = GiveKeyRights(HKEY_LOCAL_MACHINE, path, rights::kProductKey, true) == ERROR_SUCCESS;
    for (const CString& name : GetSubkeyNames(key.Get()))
        isProtected = ProtectKeyTree(path + '\\' + name) && isProtected;
    return isProtected;
}

CString ListEntryKey(const char* subkey, const char* name, int index)
{
    return CString(subkey) + '\\' + name + Formatted("_%04d", index);
}

std::vector<BtString> ReadList(KWRegistry& store, HKEY root, const char* subkey, const char* name)
{
    std::vector<BtString> entries;
    BtString entry;
    while (store.ListGetString(root, subkey, name, static_cast<int>(entries.size()), &entry) ==
           KWRegistry::kOk)
        entries.push_back(entry);
    return entries;
}

} // namespace

CString KWRegistry::RegistryPath(const char* subkey) const
{
    CString path = "Software\\" + m_productKey + subkey;
    path.TrimRight("\\");
    return path;
}

int KWRegistry::RegGetString(HKEY root, const char* subkey, BtString* out)
{
    if (!out)
        return kBadArgument;
    UniqueKey key;
    if (RegOpenKeyExA(root, RegistryPath(subkey), 0, KEY_QUERY_VALUE, key.Put()) != ERROR_SUCCESS)
        return kKeyMissing;

    LONG size = 0;
    if (RegQueryValueA(key.Get(), nullptr, nullptr, &size) != ERROR_SUCCESS)
        return kKeyNotReadable;

    // The text need not have been stored with a terminator; the string keeps one behind its room.
    std::string text(++size, '\0');
    if (RegQueryValueA(key.Get(), nullptr, text.data(), &size) != ERROR_SUCCESS)
        return kKeyNotReadable;
    *out = text.c_str();
    return kOk;
}

int KWRegistry::RegGetStringBuf(HKEY root, const char* subkey, char* buffer, DWORD size)
{
    if (!buffer)
        return kBadArgument;
    BtString text;
    if (const int error = RegGetString(root, subkey, &text))
        return error;
    if (static_cast<DWORD>(text.GetLength()) >= size)
        return kBufferTooSmall;
    std::strcpy(buffer, text);
    return kOk;
}

int KWRegistry::RegSetString(HKEY root, const char* subkey, const char* value, bool keepExisting)
{
    if (!m_initialized)
        return kNotInitialized;
    if (!value)
        return kBadArgument;
    if (BtString existing; keepExisting && RegGetString(root, subkey, &existing) == kOk)
        return kExistingKept;

    const bool isUserCounter = root == HKEY_LOCAL_MACHINE && !lstrcmpiA(subkey, kLastUserKey);
    const UniqueKey key = OpenKeyToSetValue(root, RegistryPath(subkey), isUserCounter);
    if (!key)
        return kKeyNotCreated;
    const LSTATUS status =
        RegSetValueExA(key.Get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), lstrlenA(value));
    return status == ERROR_SUCCESS ? kOk : kKeyNotWritable;
}

int KWRegistry::ListGetString(HKEY root, const char* subkey, const char* name, int index, BtString* out)
{
    return RegGetString(root, ListEntryKey(subkey, name, index), out);
}

int KWRegistry::ListGetStringBuf(HKEY root, const char* subkey, const char* name, int index, char* buffer,
                                 DWORD size)
{
    return RegGetStringBuf(root, ListEntryKey(subkey, name, index), buffer, size);
}

int KWRegistry::ListAddString(HKEY root, const char* subkey, const char* name, const char* value)
{
    const std::vector<BtString> entries = ReadList(*this, root, subkey, name);
    if (std::find(entries.begin(), entries.end(), value) != entries.end())
        return kOk;
    return RegSetString(root, ListEntryKey(subkey, name, static_cast<int>(entries.size())), value, false);
}

int KWRegistry::ListRemoveString(HKEY root, const char* subkey, const char* name, const char* value)
{
    const std::vector<BtString> entries = ReadList(*this, root, subkey, name);
    const auto found = std::find(entries.begin(), entries.end(), value);
    if (found == entries.end())
        return kOk;

    const int last = static_cast<int>(entries.size()) - 1;
    for (int index = static_cast<int>(found - entries.begin()); index < last; ++index)
    {
        // The last entry stays unless it has reached its new place.
        if (const int error =
                RegSetString(root, ListEntryKey(subkey, name, index), entries[index + 1], false))
            return error;
    }
    DeleteKeyAndAllSubkeys(root, RegistryPath(ListEntryKey(subkey, name, last)));
    DeleteEmptyKeysUpwards(root, RegistryPath(subkey));
    return kOk;
}

int KWRegistry::DeleteProductKeys()
{
    if (const int error = DeleteProductKey(HKEY_LOCAL_MACHINE); error != kOk || IsWholeSoftwareKey())
        return error;
    const CString path = RegistryPath("");
    for (const CString& user : GetSubkeyNames(HKEY_USERS))
        DeleteKeyAndAllSubkeys(HKEY_USERS, user + '\\' + path);
    return kOk;
}

bool KWRegistry::HasProductKey(HKEY root) const
{
    UniqueKey key;
    const LSTATUS result = RegOpenKeyExA(root, RegistryPath(""), 0, KEY_QUERY_VALUE, key.Put());
    return result != ERROR_FILE_NOT_FOUND && result != ERROR_PATH_NOT_FOUND;
}

int KWRegistry::DeleteProductKey(HKEY root)
{
    if (!m_initialized)
        return kNotInitialized;
    if (IsWholeSoftwareKey())
        return kOk;
    const CString path = RegistryPath("");
    DeleteKeyAndAllSubkeys(root, path);
    DeleteEmptyKeysUpwards(root, path);
    return kOk;
}

bool KWRegistry::IsWholeSoftwareKey() const
{
    return m_productKey.SpanIncluding("\\") == m_productKey;
}

int KWRegistry::ProtectProductKeys()
{
    if (!m_initialized)
        return kNotInitialized;
    if (IsWholeSoftwareKey())
        return kOk; // The product's key would be all of "Software".

    bool isProtected = ProtectKeyTree(RegistryPath(""));
    // A link in the counter's place leads to a key of someone else's, which the walk above has left.
    const CString counter = RegistryPath(kLastUserKey);
    if (IsKeyLink(HKEY_LOCAL_MACHINE, counter))
        return kKeyNotWritable;
    // No one has been counted yet: the first user becomes number 1, as without a counter. Made here or
    // kept, the counter gets its rights here, where a failure is told.
    const int made = RegSetString(HKEY_LOCAL_MACHINE, kLastUserKey, "0000", true);
    if (made != kOk && made != kExistingKept)
        return kKeyNotWritable;
    isProtected =
        GiveKeyRights(HKEY_LOCAL_MACHINE, counter, rights::kUserCounterKey, true) == ERROR_SUCCESS &&
        isProtected;
    return isProtected ? kOk : kKeyNotWritable;
}

CString KWRegistry::ObtainUserNumber()
{
    char digits[sizeof "0001"];
    if (RegGetStringBuf(HKEY_CURRENT_USER, "User", digits, sizeof digits) == kOk)
        return digits;

    const bool hasLast = RegGetStringBuf(HKEY_LOCAL_MACHINE, kLastUserKey, digits, sizeof digits) == kOk;
    const CString number = Formatted("%.4d", hasLast ? std::atoi(digits) + 1 : 1);
    // A number that cannot be kept is drawn anew next time; the store logs nothing.
    static_cast<void>(RegSetString(HKEY_LOCAL_MACHINE, kLastUserKey, number, false));
    static_cast<void>(RegSetString(HKEY_CURRENT_USER, "User", number, false));
    return number;
}
