/*
 * Works out the folders that the wizard offers and recognises the data folders of an earlier
 * gallery. ProposeFolders takes the registered installation if its version is 3 or later, and
 * otherwise falls back on defaults. What it finds also goes into the two globals with the previous
 * paths, against which the page later compares the user's choice. The defaults come from the
 * registry's program files folder and from the fixed drive with the most room.
 */
#include "setup/pages/folders/FolderProposal.h"

#include "components/SystemQueries.h"
#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "framework/Handle.h"
#include "settings/Settings.h"
#include "setup/copy/EarlierGallery.h"
#include "setup/description/IniFolderRegistration.h"
#include "setup/description/IniSection.h"
#include "setup/description/ProductNames.h"
#include "setup/description/SetupContext.h"
#include "setup/pages/folders/FolderRules.h"
#include "setup/pages/folders/InstalledVersion.h"

#include <windows.h>

#include <optional>

// ProposeDefaults lowers this and ProposeFolders does not raise it, so once defaults have been
// proposed, later proposals do not ask either.
bool g_MayAskPreviousFolders = true;

namespace
{

constexpr const char* kWindowsKey = "Software\\Microsoft\\Windows\\CurrentVersion";
constexpr const char* kIniFile = "Ambro.ini";

std::optional<CString> ReadProgramFilesFolder()
{
    Trace("       Scan Registry for 'Program Files Dir':");
    UniqueKey key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kWindowsKey, 0, KEY_READ, key.Put()) != ERROR_SUCCESS)
    {
        Trace("       -> Unable to open 'HKEY_LOCAL_MACHINE\\%s'!", kWindowsKey);
        return std::nullopt;
    }
    const std::optional<CString> value = ReadRegistryValueAsText(key.Get(), "", "ProgramFilesDir", MAX_PATH);
    if (!value)
    {
        Trace("       -> Can't get 'ProgramFilesDir'!");
        return std::nullopt;
    }
    // The final backslash lets GetDefaultProgramFolder append a name directly.
    CString folder = WithBackslash(*value);
    Trace("       -> Dir = %s", folder);
    return folder;
}

// Whether the data is another computer's, which shares it with this one.
bool IsSharedDataFolder(const CString& folder)
{
    constexpr int kLastPlaceOfServerName = 4;
    // In "\\PC\KestwynD$" the share's name is found at 5 and counts. A server of that name would
    // be found at 2 and does not, nor does a path without the name, for which Find gives -1.
    return IsNetworkPath(folder) && folder.Find("KestwynD$") > kLastPlaceOfServerName;
}

CString DataRootOf(int datapath)
{
    BtString root;
    Settings::GetDatapath(datapath, &root, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr);
    return root.GetString();
}

// The active data folder, or in place of a shared one the nearest other of the list, earlier ones first.
CString FindOwnDataFolder()
{
    CString activeRoot = Settings::GetDataRoot(Settings::GetDBFileName());
    if (!IsSharedDataFolder(activeRoot))
        return activeRoot;

    const int active = Settings::GetDatapathIdxByDataroot(activeRoot);
    // With entry 2 of four active, the order is 1, 0 and then 3. The default folder is used only
    // when all of them are shared.
    for (int index = active - 1; index >= 0; --index)
    {
        if (const CString root = DataRootOf(index); !IsSharedDataFolder(root))
            return root;
    }
    for (int index = active + 1; index < Settings::GetNumOfDatapaths(); ++index)
    {
        if (const CString root = DataRootOf(index); !IsSharedDataFolder(root))
            return root;
    }
    return GetDefaultDataFolder();
}

FolderProposal ProposeDefaults()
{
    g_MayAskPreviousFolders = false;
    return {GetDefaultProgramFolder(GetProductFolderName()), GetDefaultDataFolder()};
}

bool IsBlank(CString folder)
{
    // A lone backslash or mere spaces count as no folder. The parameter is a copy because trimming
    // changes it.
    folder.TrimRight(" \\");
    return folder.IsEmpty();
}

} // namespace

FolderProposal ProposeFolders()
{
    ForgetPreviousFolders();
    if (!Settings::IsLoaded())
        return ProposeDefaults();

    const CString base = FindInstalledProgramFolder();
    const bool isInstalled = !base.IsEmpty() && IsVersion3OrLater(GetProductFileVersion(base));
    const FolderProposal found = isInstalled ? FolderProposal{base, FindOwnDataFolder()} : ProposeDefaults();
    // Defaults are recorded here too when no installation is found, but the flag is down by then,
    // so leaving them raises no question.
    g_PreviousProgramPath = found.program.Left(MAX_PATH - 1);
    g_PreviousDataPath = found.data.Left(MAX_PATH - 1);

    // An installation without a data folder has kept its data with the program.
    if (IsBlank(found.data))
        return {GetDefaultProgramFolder(GetProductFolderName()), found.program};
    return {found.program, found.data, g_MayAskPreviousFolders};
}

CString FindInstalledProgramFolder()
{
    const CString registered = ReadRegisteredIniFolder();
    const CString named = Settings::GetBaseDir();
    // The base folder in the settings is only compared and logged; the registered one is returned
    // in any case. Canonical paths keep a mere difference in spelling out of the log.
    if (!named.IsEmpty() && GetCanonicalPath(named) != GetCanonicalPath(registered))
        Trace("       %s is not taken for the installed program folder: only the registered %s is", named,
              registered);
    return registered;
}

void ForgetPreviousFolders()
{
    g_PreviousProgramPath.Empty();
    g_PreviousDataPath.Empty();
}

CString GetProductFolderName()
{
    constexpr const char* kFamilyName = "Kestwyn";
    const bool isEdition = g_ProductShortName == "KWGallery" || IsPhotoProduct();
    // For other products the edition is passed as an empty string. The backslash is needed because
    // the result is used as the last part of a folder path.
    return GetEditionDisplayName(isEdition ? g_ProductShortName.GetString() : "", IsPrimoRequested(),
                                 kFamilyName) +
           '\\';
}

CString GetDefaultProgramFolder(const char* name)
{
    // For the name "Demo\" this gives "C:\Demo\" when the registry names no program files folder.
    return ReadProgramFilesFolder().value_or("C:\\") + name;
}

CString GetDefaultDataFolder()
{
    CString folder;
    double mostRoom = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
    {
        const CString root = Formatted("%c:\\", letter);
        // Only fixed drives are asked for their room, so removable and network drives are never
        // proposed.
        const double room = GetDriveTypeA(root) == DRIVE_FIXED ? GetDriveFreeSpace(root) : 0;
        // Of two drives with equal room the earlier letter wins, because only more room replaces
        // the choice. If no fixed drive has any room, the result stays empty.
        if (room > mostRoom)
        {
            mostRoom = room;
            folder = root + "Kestwyn3\\";
        }
    }
    return folder;
}

CString FindEarlierBaseFolder()
{
    const CString iniFolder = GetGalleryIniFolder();
    // Without an earlier gallery the result is empty, and IsEarlierDataFolder then says no to
    // every candidate.
    return iniFolder.IsEmpty() ? CString()
                               : IniSection(iniFolder + kIniFile, "KWGallery_#_Locations").GetText("Base");
}

bool IsEarlierDataFolder(const CString& baseFolder, const CString& candidate)
{
    if (baseFolder.IsEmpty())
        return false;

    // The file name is appended as it is, so the base folder must end with a backslash.
    const IniSection list(baseFolder + kIniFile, "KWGallery_#_Datapaths");
    const int count = list.GetNumber("Path#");
    // A count of 2 reads "Path0" and "Path1". Only the folder part of an entry is compared,
    // without regard to case.
    for (int index = 0; index < count; ++index)
    {
        if (GetPathFolder(list.GetText(Formatted("Path%d", index))).CompareNoCase(candidate) == 0)
            return true;
    }
    return false;
}
