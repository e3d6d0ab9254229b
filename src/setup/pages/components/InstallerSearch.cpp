#include "setup/pages/components/InstallerSearch.h"

#include "foundation/Localizer.h"
#include "foundation/Paths.h"

#include <windows.h>

#include <utility>

namespace
{

constexpr int kDriveLength = 2;

// An empty value leaves the name of a folder, which is no installer.
bool IsFile(const CString& path)
{
    return PathExists(path) && !FolderExists(path);
}

} // namespace

InstallerSearch::InstallerSearch(const CString& baseFolder, CString iniFile)
    : m_baseFolder(WithBackslash(baseFolder)), m_iniFile(std::move(iniFile))
{
}

CString InstallerSearch::Find(const char* shortName, const char* section) const
{
    if (const CString named = m_baseFolder + Localize(Formatted("INST_CMD_%s", shortName)); IsFile(named))
        return named;

    const CString ownLanguage = Localize("INST_CMD_KEYS");
    for (const char* const key : {ownLanguage.GetString(), "Eng", "Ger", "Fre", "Ita", "Esp"})
    {
        char value[MAX_PATH] = "";
        GetPrivateProfileStringA(section, key, "", value, sizeof value, m_iniFile);
        const CString path = (value[0] == '.' ? m_baseFolder : m_baseFolder.Left(kDriveLength)) + value;
        if (IsFile(path))
            return path;
    }
    return {};
}

CString FindComponentInstaller(const char* shortName, const char* section)
{
    static const InstallerSearch search(GetCurrentFolder(), GetExecutableFolder() + "Contrib.ini");
    return search.Find(shortName, section);
}
