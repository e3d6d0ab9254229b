#include "foundation/AccessRights.h"

#include "foundation/FilePlaces.h"

#include <aclapi.h>
#include <sddl.h>

#include <optional>
#include <string>
#include <vector>

namespace
{

// Windows 95, 98 and Me have the library but none of these.
HMODULE GetSecurityLibrary()
{
    return GetModuleHandleA("advapi32.dll");
}

// Lets an administrator take back what another user owns and has closed to others.
void EnableTakingOwnership()
{
    const auto lookUp =
        GetFunction<decltype(LookupPrivilegeValueA)>(GetSecurityLibrary(), "LookupPrivilegeValueA");
    const auto adjust =
        GetFunction<decltype(AdjustTokenPrivileges)>(GetSecurityLibrary(), "AdjustTokenPrivileges");
    UniqueHandle token;
    if (!lookUp || !adjust || !OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES, token.Put()))
        return;
    for (const char* privilege : {SE_TAKE_OWNERSHIP_NAME, SE_RESTORE_NAME})
    {
        TOKEN_PRIVILEGES privileges{1, {{{}, SE_PRIVILEGE_ENABLED}}};
        if (lookUp(nullptr, privilege, &privileges.Privileges[0].Luid))
            adjust(token.Get(), FALSE, &privileges, 0, nullptr, nullptr);
    }
}

} // namespace

LocalPtr<void> MakeSecurityDescriptor(const char* text)
{
    LocalPtr<void> descriptor;
    if (const auto convert = GetFunction<decltype(ConvertStringSecurityDescriptorToSecurityDescriptorA)>(
            GetSecurityLibrary(), "ConvertStringSecurityDescriptorToSecurityDescriptorA"))
        convert(text, SDDL_REVISION_1, descriptor.PutVoid(), nullptr);
    return descriptor;
}

CString DescribeSecurityDescriptor(const void* descriptor)
{
    const auto convert = GetFunction<decltype(ConvertSecurityDescriptorToStringSecurityDescriptorA)>(
        GetSecurityLibrary(), "ConvertSecurityDescriptorToStringSecurityDescriptorA");
    LocalPtr<char> text;
    if (!descriptor || !convert ||
        !convert(const_cast<void*>(descriptor), SDDL_REVISION_1,
                 OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, text.Put(), nullptr))
        return {};
    return text.Get();
}

namespace
{

// The parts of a descriptor that a setting call takes, and what it is to set of them.
struct Rights
{
    LocalPtr<void> descriptor;
    ACL* accessList = nullptr;
    PSID owner = nullptr;
    SECURITY_INFORMATION what = DACL_SECURITY_INFORMATION;
};

std::optional<Rights> ReadRights(const char* text, bool makeAdministratorsOwner)
{
    Rights rights{
        MakeSecurityDescriptor(CString(makeAdministratorsOwner ? rights::kAdministratorsOwner : "") + text)};
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (!rights.descriptor ||
        !GetSecurityDescriptorDacl(rights.descriptor.Get(), &present, &rights.accessList, &defaulted) ||
        !present || !GetSecurityDescriptorOwner(rights.descriptor.Get(), &rights.owner, &defaulted) ||
        !GetSecurityDescriptorControl(rights.descriptor.Get(), &control, &revision))
        return std::nullopt;
    rights.what |= (control & SE_DACL_PROTECTED) ? PROTECTED_DACL_SECURITY_INFORMATION
                                                 : UNPROTECTED_DACL_SECURITY_INFORMATION;
    if (rights.owner)
    {
        EnableTakingOwnership();
        rights.what |= OWNER_SECURITY_INFORMATION;
    }
    return rights;
}

} // namespace

DWORD GiveFileRights(const char* path, const char* text, bool makeAdministratorsOwner)
{
    const auto setRights =
        GetFunction<decltype(SetNamedSecurityInfoA)>(GetSecurityLibrary(), "SetNamedSecurityInfoA");
    const std::optional<Rights> rights = ReadRights(text, makeAdministratorsOwner);
    if (!setRights || !rights)
        return ERROR_CALL_NOT_IMPLEMENTED;
    return setRights(const_cast<char*>(path), SE_FILE_OBJECT, rights->what, rights->owner, nullptr,
                     rights->accessList, nullptr);
}

DWORD GiveHandleRights(HANDLE file, const char* text, bool makeAdministratorsOwner)
{
    const auto setRights = GetFunction<decltype(SetSecurityInfo)>(GetSecurityLibrary(), "SetSecurityInfo");
    const std::optional<Rights> rights = ReadRights(text, makeAdministratorsOwner);
    if (!setRights || !rights)
        return ERROR_CALL_NOT_IMPLEMENTED;
    return setRights(file, SE_FILE_OBJECT, rights->what, rights->owner, nullptr, rights->accessList, nullptr);
}

DWORD GiveKeyRights(HKEY root, const char* path, const char* text, bool makeAdministratorsOwner)
{
    const auto setRights = GetFunction<decltype(SetSecurityInfo)>(GetSecurityLibrary(), "SetSecurityInfo");
    const std::optional<Rights> rights = ReadRights(text, makeAdministratorsOwner);
    if (!setRights || !rights)
        return ERROR_CALL_NOT_IMPLEMENTED;
    UniqueKey key;
    const REGSAM access = WRITE_DAC | (rights->owner ? WRITE_OWNER : 0);
    if (const LSTATUS status = RegOpenKeyExA(root, path, 0, access, key.Put()); status != ERROR_SUCCESS)
        return status;
    return setRights(key.Get(), SE_REGISTRY_KEY, rights->what, rights->owner, nullptr, rights->accessList,
                     nullptr);
}

namespace
{

// The system, the administrators, the installer service that owns the system's own folders, and the
// user that this process runs as.
bool IsAdministrators(PSID sid)
{
    static const std::vector<LocalPtr<void>> kTrusted = []
    {
        std::vector<LocalPtr<void>> sids;
        for (const char* text :
             {"SY", "BA", "S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464"})
        {
            LocalPtr<void> sid;
            if (ConvertStringSidToSidA(text, sid.PutVoid()))
                sids.push_back(std::move(sid));
        }
        UniqueHandle token;
        DWORD size = 0;
        if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put()))
        {
            GetTokenInformation(token.Get(), TokenUser, nullptr, 0, &size);
            std::vector<BYTE> user(size);
            if (size && GetTokenInformation(token.Get(), TokenUser, user.data(), size, &size))
            {
                const PSID own = reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
                LocalPtr<void> copy(LocalAlloc(LMEM_FIXED, GetLengthSid(own)));
                if (copy && CopySid(GetLengthSid(own), copy.Get(), own))
                    sids.push_back(std::move(copy));
            }
        }
        return sids;
    }();
    for (const LocalPtr<void>& trusted : kTrusted)
    {
        if (EqualSid(sid, trusted.Get()))
            return true;
    }
    return false;
}

// The folders above a canonical path, nearest first, up to the drive's root or the share.
std::vector<std::string> GetFoldersAbove(const std::string& path)
{
    std::vector<std::string> folders;
    const std::size_t top =
        path.starts_with("\\\\") ? path.find('\\', path.find('\\', 2) + 1) : path.find('\\');
    for (std::size_t end = path.rfind('\\');
         end != std::string::npos && top != std::string::npos && end >= top;
         end = end ? path.rfind('\\', end - 1) : std::string::npos)
    {
        // A root is named with its backslash.
        folders.push_back(path.substr(0, end == top && !path.starts_with("\\\\") ? end + 1 : end));
    }
    return folders;
}

} // namespace

bool LetsOthers(const void* descriptor, DWORD rights)
{
    auto* const security = const_cast<void*>(descriptor);
    PSID owner = nullptr;
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    ACL* accessList = nullptr;
    if (!GetSecurityDescriptorOwner(security, &owner, &defaulted) || !owner || !IsAdministrators(owner) ||
        !GetSecurityDescriptorDacl(security, &present, &accessList, &defaulted) || !present || !accessList)
        return true;

    GENERIC_MAPPING mapping = {FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE, FILE_ALL_ACCESS};
    for (DWORD index = 0; index < accessList->AceCount; ++index)
    {
        void* entry = nullptr;
        if (!GetAce(accessList, index, &entry))
            return true;
        const auto* header = static_cast<ACE_HEADER*>(entry);
        // What is only handed down does not apply here; a denial is not counted on.
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE || (header->AceFlags & INHERIT_ONLY_ACE))
            continue;
        const auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
        DWORD mask = allowed->Mask;
        MapGenericMask(&mask, &mapping);
        if ((mask & rights) && !IsAdministrators(const_cast<DWORD*>(&allowed->SidStart)))
            return true;
    }
    return false;
}

bool IsAdministratorsAlone(const char* path)
{
    const auto getRights =
        GetFunction<decltype(GetNamedSecurityInfoA)>(GetSecurityLibrary(), "GetNamedSecurityInfoA");
    // Windows 95, 98 and Me keep no access lists: every user may change everything there anyway.
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    if (!getRights || (GetVersionExA(&version) && version.dwPlatformId != VER_PLATFORM_WIN32_NT))
        return true;
    const auto letsOthers = [&](const std::string& name, DWORD rights)
    {
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        const DWORD error =
            getRights(name.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                      nullptr, nullptr, nullptr, nullptr, &descriptor);
        const LocalPtr<void> owned(descriptor);
        return error == ERROR_CALL_NOT_IMPLEMENTED ? false
                                                   : error != ERROR_SUCCESS || LetsOthers(descriptor, rights);
    };
    std::string canonical = places::GetCanonicalPath(path);
    if (canonical.ends_with(':'))
        canonical += '\\';
    if (canonical.empty() || letsOthers(canonical, rights::kChange))
        return false;
    for (const std::string& folder : GetFoldersAbove(canonical))
    {
        if (letsOthers(folder, rights::kTakeAway))
            return false;
    }
    return true;
}
