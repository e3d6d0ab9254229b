/*
 * Walks the access list of a security descriptor and reduces it to a map from trustee to the
 * rights that go beyond a given read mask. The key variant first fetches the descriptor of a
 * registry key and then takes the same walk. Failures give a map that is not empty, so a check
 * that expects no extra rights cannot pass by accident.
 */
#include "support/AccessCheck.h"

#include "framework/Handle.h"

#include <aclapi.h>
#include <sddl.h>

#include <utility>

namespace
{

std::string GetShortName(PSID sid)
{
    constexpr std::pair<const char*, const char*> kWellKnown[] = {
        {"S-1-5-18", "SY"},     {"S-1-5-32-544", "BA"}, {"S-1-3-0", "CO"},
        {"S-1-5-32-545", "BU"}, {"S-1-1-0", "WD"},      {"S-1-5-11", "AU"},
    };
    LocalPtr<char> text;
    if (!ConvertSidToStringSidA(sid, text.Put()))
        return "?";
    for (const auto& [full, name] : kWellKnown)
    {
        if (std::string(text.Get()) == full)
            return name;
    }
    return text.Get();
}

} // namespace

const GENERIC_MAPPING kFileRights = {FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE,
                                     FILE_ALL_ACCESS};
const GENERIC_MAPPING kKeyRights = {KEY_READ, KEY_WRITE, KEY_EXECUTE, KEY_ALL_ACCESS};

std::map<std::string, DWORD> FindOthersRights(const void* descriptor, DWORD readRights,
                                              GENERIC_MAPPING mapping)
{
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    ACL* accessList = nullptr;
    // A failed query counts like a missing list. A list that is present but has no entries goes on
    // to the loop and yields an empty map.
    if (!GetSecurityDescriptorDacl(const_cast<void*>(descriptor), &present, &accessList, &defaulted) ||
        !present || !accessList)
        return {{"WD", GENERIC_ALL}};

    std::map<std::string, DWORD> rights;
    for (DWORD index = 0; index < accessList->AceCount; ++index)
    {
        void* entry = nullptr;
        // Only plain allowing entries count. Denying entries are passed over and do not reduce
        // what is reported.
        if (!GetAce(accessList, index, &entry) ||
            static_cast<ACE_HEADER*>(entry)->AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue;
        const auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
        // The SID starts at this member and runs on past the end of the structure, so the member's
        // address is the SID itself.
        const std::string name = GetShortName(const_cast<DWORD*>(&allowed->SidStart));
        DWORD mask = allowed->Mask;
        // This has to come before the read rights are masked out: an unmapped GENERIC_READ bit is
        // not part of KEY_READ and would look like an extra right.
        MapGenericMask(&mask, &mapping);
        // Full access to a key less KEY_READ is 0xF003F & ~0x20019 = 0xD0026. Several entries of
        // one trustee are merged.
        if (const DWORD more = mask & ~readRights; more && name != "SY" && name != "BA" && name != "CO")
            rights[name] |= more;
    }
    return rights;
}

std::map<std::string, DWORD> FindOthersRightsOfKey(HKEY root, const char* path)
{
    UniqueKey key;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (RegOpenKeyExA(root, path, 0, READ_CONTROL, key.Put()) != ERROR_SUCCESS ||
        GetSecurityInfo(key.Get(), SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr,
                        nullptr, &descriptor) != ERROR_SUCCESS)
        return {{"unreadable", 0}};
    // The system allocates the descriptor for the caller, and the access list lies inside it, so
    // it has to last until the walk is over.
    const LocalPtr<void> owned(descriptor);
    return FindOthersRights(owned.Get(), KEY_READ, kKeyRights);
}

bool IsProtected(const void* descriptor)
{
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    return GetSecurityDescriptorControl(const_cast<void*>(descriptor), &control, &revision) &&
           (control & SE_DACL_PROTECTED);
}
