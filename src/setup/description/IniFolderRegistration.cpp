#include "setup/description/IniFolderRegistration.h"

#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "settings/Settings.h"
#include "setup/description/SetupContext.h"

#include <utility>

namespace
{

CString ReadIniFolder()
{
    BtString folder;
    g_ProductStore.RegGetString(HKEY_LOCAL_MACHINE, "IniFilePath", &folder);
    return folder.GetString();
}

// The active data path of the settings in g_ReplacedIniFolder.
int g_replacedDatapath = 0;

// The folder that RegisterIniFolder put in place; empty once it has been taken back.
CString g_registeredFolder;

// Whether the product's keys of the machine and of the user were there before this setup.
bool g_hadMachineKey = true;
bool g_hadUserKey = true;

// For a first installation: the product has no registered ini folder again, and its settings are not
// loaded. Nothing changes when another program has registered a folder since.
void ForgetRegisteredIniFolder()
{
    const CString registered = std::exchange(g_registeredFolder, CString());
    if (registered.IsEmpty() || ReadIniFolder().CompareNoCase(registered) != 0)
        return;
    TraceDropped(g_ProductStore.RemoveIniFilePath(), "RemoveIniFilePath");
    Settings::InitTheSettings();
}

// The product's settings are those of the earlier installation again, with the data folder that was
// active there. Without a replaced folder, the earlier installation is known by its program folder.
void RestorePreviousIniFolder()
{
    const CString folder = g_ReplacedIniFolder.IsEmpty() ? g_PreviousProgramPath : g_ReplacedIniFolder;
    TraceDropped(g_ProductStore.SetIniFilePath(folder), "SetIniFilePath", folder);

    // A new data folder for the same program folder was made the active one in that very ini file.
    if (!g_ReplacedIniFolder.IsEmpty())
        Settings::SetActiveDatapath(g_replacedDatapath);

    // The settings are written back when the process ends, and must not be the new folder's then.
    Settings::InitTheSettings();
}

} // namespace

CString ReadRegisteredIniFolder()
{
    const CString folder = ReadIniFolder();
    return folder.IsEmpty() ? folder : WithBackslash(folder);
}

bool RegisterIniFolder(const CString& folder)
{
    const CString replaced = ReadIniFolder();
    const int datapath = Settings::GetActiveDatapath(/*current=*/false);
    if (g_ProductStore.SetIniFilePath(folder) != KWRegistry::kOk)
        return false;
    g_ReplacedIniFolder = replaced;
    g_replacedDatapath = datapath;
    g_registeredFolder = folder;
    return true;
}

void WithdrawIniFolder()
{
    if (g_ReplacedIniFolder.IsEmpty())
        ForgetRegisteredIniFolder();
    else
        RestorePreviousIniFolder();
    g_ReplacedIniFolder.Empty();
    g_registeredFolder.Empty();
}

void NoteProductKeys()
{
    g_hadMachineKey = g_ProductStore.HasProductKey(HKEY_LOCAL_MACHINE);
    g_hadUserKey = g_ProductStore.HasProductKey(HKEY_CURRENT_USER);
}

void AbandonIniFolder(bool filesStay)
{
    if (!g_ReplacedIniFolder.IsEmpty() || !g_PreviousProgramPath.IsEmpty())
        RestorePreviousIniFolder();
    else if (!filesStay)
    {
        ForgetRegisteredIniFolder();
        // Such as the users' counter, which the folders page makes as it protects the product's keys,
        // and the user's number drawn from it. The keys of other users are not this setup's.
        if (!g_hadMachineKey)
            TraceDropped(g_ProductStore.DeleteProductKey(HKEY_LOCAL_MACHINE), "DeleteProductKey");
        if (!g_hadUserKey)
            TraceDropped(g_ProductStore.DeleteProductKey(HKEY_CURRENT_USER), "DeleteProductKey");
    }
}

void ResetIniFolderRegistration()
{
    g_replacedDatapath = 0;
    g_registeredFolder.Empty();
    g_hadMachineKey = true;
    g_hadUserKey = true;
}
