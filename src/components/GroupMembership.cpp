#include "components/GroupMembership.h"

#include "framework/Handle.h"
#include "framework/ScopeGuard.h"
#include "framework/String.h"

#include <span>
#include <vector>

namespace
{

constexpr DWORD kNameSize = 256;

// Reports the last error; the result is the answer to give.
bool Alert(const char* call)
{
    const CString text = Formatted("%s Error %lu\n", call, GetLastError());
    MessageBoxA(GetActiveWindow(), text, "Alert", MB_OK);
    return false;
}

bool CanLookUpAccount(PSID id)
{
    char name[kNameSize];
    char domain[kNameSize];
    DWORD nameSize = kNameSize;
    DWORD domainSize = kNameSize;
    SID_NAME_USE use;
    return LookupAccountSidA(nullptr, id, name, &nameSize, domain, &domainSize, &use) ||
           GetLastError() == ERROR_NONE_MAPPED;
}

} // namespace

bool HoldsBuiltInGroup(const TOKEN_GROUPS& groups, DWORD relativeId)
{
    SID_IDENTIFIER_AUTHORITY authority = {SECURITY_NT_AUTHORITY};
    PSID wanted = nullptr;
    if (!AllocateAndInitializeSid(&authority, 2, SECURITY_BUILTIN_DOMAIN_RID, relativeId, 0, 0, 0, 0, 0, 0,
                                  &wanted))
        return Alert("AllocateAndInitializeSid");
    const ScopeGuard freeId([&] { FreeSid(wanted); });

    for (const SID_AND_ATTRIBUTES& group : std::span(groups.Groups, groups.GroupCount))
    {
        if (!EqualSid(wanted, group.Sid))
            continue;
        if (!CanLookUpAccount(group.Sid))
            return Alert("LookupAccountSid");
        if (group.Attributes & (SE_GROUP_ENABLED | SE_GROUP_USE_FOR_DENY_ONLY))
            return true;
    }
    return false;
}

bool IsUserAdmin(bool powerUsers)
{
    UniqueHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put()))
        return GetLastError() == ERROR_CALL_NOT_IMPLEMENTED || Alert("OpenProcessToken");

    DWORD size = 0;
    if (!GetTokenInformation(token.Get(), TokenGroups, nullptr, 0, &size) &&
        GetLastError() != ERROR_INSUFFICIENT_BUFFER)
        return Alert("GetTokenInformation");

    // The list is as long as it needs to be, and is followed by the identifiers it points to.
    std::vector<TOKEN_GROUPS> buffer(size / sizeof(TOKEN_GROUPS) + 1);
    if (!GetTokenInformation(token.Get(), TokenGroups, buffer.data(), size, &size))
        return Alert("GetTokenInformation");
    return HoldsBuiltInGroup(buffer.front(),
                             powerUsers ? DOMAIN_ALIAS_RID_POWER_USERS : DOMAIN_ALIAS_RID_ADMINS);
}

bool IsUserPowerUser()
{
    return IsUserAdmin(/*powerUsers=*/true);
}
