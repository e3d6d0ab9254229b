#include "setup/postcopy/ShellFolders.h"

#include "Controls/shell/ShellItems.h"
#include "components/SystemQueries.h"
#include "foundation/Paths.h"

#include <windows.h>

#include <shlobj.h>

#include <initializer_list>

namespace
{

constexpr DWORD kValueSize = 512;
constexpr const char* kFolderKeys[] = {
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
};

struct Candidate
{
    HKEY root;
    const char* valueName;
    int specialFolder;
};

CString ExpandEnvironment(const CString& text)
{
    char expanded[kValueSize];
    const DWORD size = ExpandEnvironmentStringsA(text, expanded, sizeof expanded);
    return size > 0 && size < sizeof expanded ? expanded : "";
}

// The shell itself is asked only when the registry names none of the candidates.
CString FindFolder(std::initializer_list<Candidate> candidates)
{
    CString folder;
    for (const Candidate& candidate : candidates)
    {
        for (const char* key : kFolderKeys)
        {
            folder = ExpandEnvironment(
                ReadRegistryValueAsText(candidate.root, key, candidate.valueName, kValueSize).value_or(""));
            if (!folder.IsEmpty())
                return WithBackslash(folder);
        }
    }
    for (const Candidate& candidate : candidates)
    {
        GetSpecialFolderPath(candidate.specialFolder, folder);
        if (!folder.IsEmpty())
            break;
    }
    return WithBackslash(folder);
}

} // namespace

void GetSpecialFolderPath(int folder, CString& path)
{
    path = GetDisplayName(GetDesktopFolder().Get(), GetSpecialFolderIdList(folder).Get(), SHGDN_FORPARSING,
                          /*retry=*/false);
}

CString FindStartMenuFolder()
{
    return FindFolder({{HKEY_LOCAL_MACHINE, "Common Start Menu", CSIDL_COMMON_STARTMENU},
                       {HKEY_CURRENT_USER, "Start Menu", CSIDL_STARTMENU}});
}

CString FindProgramsFolder()
{
    return FindFolder({{HKEY_LOCAL_MACHINE, "Common Programs", CSIDL_COMMON_PROGRAMS},
                       {HKEY_CURRENT_USER, "Programs", CSIDL_PROGRAMS}});
}

CString FindUsersProgramsFolder()
{
    return FindFolder({{HKEY_CURRENT_USER, "Programs", CSIDL_PROGRAMS}});
}

CString FindUsersDesktopFolder()
{
    return FindFolder({{HKEY_CURRENT_USER, "Desktop", CSIDL_DESKTOPDIRECTORY}});
}
