#include "components/SystemQueries.h"

#include "foundation/store/RegistryKeys.h"
#include "framework/Handle.h"

namespace
{

constexpr DWORD kSearchPathSize = 1024;

UniqueKey OpenKey(HKEY root, const char* subKey, REGSAM access)
{
    UniqueKey key;
    RegOpenKeyExA(root, subKey, 0, access, key.Put());
    return key;
}

} // namespace

bool ReadRegistryValue(HKEY root, const char* subKey, const char* valueName, BYTE* buffer, DWORD bufferSize)
{
    const UniqueKey key = OpenKey(root, subKey, KEY_QUERY_VALUE);
    return key &&
           RegQueryValueExA(key.Get(), valueName, nullptr, nullptr, buffer, &bufferSize) == ERROR_SUCCESS;
}

std::optional<CString> ReadRegistryValueAsText(HKEY root, const char* subKey, const char* valueName,
                                               DWORD maxSize)
{
    std::vector<BYTE> bytes(maxSize + 1);
    if (!ReadRegistryValue(root, subKey, valueName, bytes.data(), maxSize))
        return std::nullopt;
    return CString(reinterpret_cast<const char*>(bytes.data()));
}

bool ReadRegistryString(HKEY root, const char* subKey, const char* valueName, BtString& out)
{
    const UniqueKey key = OpenKey(root, subKey, KEY_QUERY_VALUE);
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (!key || RegQueryValueExA(key.Get(), valueName, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return false;

    const std::optional<CString> text = ReadRegistryValueAsText(key.Get(), "", valueName, size);
    if (text)
        out = *text;
    return text.has_value();
}

bool EnumRegistrySubkeys(HKEY root, const char* subKey, std::vector<CString>& list)
{
    const UniqueKey key = OpenKey(root, subKey, KEY_ENUMERATE_SUB_KEYS);
    if (!key)
        return false;
    const std::vector<CString> names = GetSubkeyNames(key.Get());
    list.insert(list.end(), names.begin(), names.end());
    return !names.empty();
}

std::optional<CString> ReadCommonFilesFolder()
{
    return ReadRegistryValueAsText(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion",
                                   "CommonFilesDir", MAX_PATH);
}

std::optional<CString> FindOnSearchPath(const char* fileName)
{
    char path[kSearchPathSize];
    const DWORD length = SearchPathA(nullptr, fileName, nullptr, kSearchPathSize, path, nullptr);
    if (length == 0 || length >= kSearchPathSize)
        return std::nullopt;
    return CString(path);
}

std::optional<ULONGLONG> QueryFileSize(const char* path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data))
        return std::nullopt;
    return ULARGE_INTEGER{{data.nFileSizeLow, data.nFileSizeHigh}}.QuadPart;
}
