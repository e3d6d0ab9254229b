#include "foundation/AccessRights.h"

#include <aclapi.h>
#include <sddl.h>
#include <optional>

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
