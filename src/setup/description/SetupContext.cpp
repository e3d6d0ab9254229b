#include "setup/description/SetupContext.h"

#include "foundation/KWCommandLine.h"
#include "foundation/TraceLog.h"
#include "settings/Settings.h"

namespace
{

// The active data path of the settings in g_ReplacedIniFolder.
int g_replacedDatapath = 0;

} // namespace

bool IsPrimoRequested()
{
    constexpr int kMaxLength = 10;
    return GetCommandLineParameter("Primo", kMaxLength) == "Yes";
}

bool IsPhotoProduct()
{
    return g_ProductShortName == "KWLumbra" || g_ProductShortName == "KWLumbraMaxo";
}

bool RegisterIniFolder(const CString& folder)
{
    BtString replaced;
    g_ProductStore.RegGetString(HKEY_LOCAL_MACHINE, "IniFilePath", &replaced);
    const int datapath = Settings::GetActiveDatapath(/*current=*/false);
    if (g_ProductStore.SetIniFilePath(folder) != KWRegistry::kOk)
        return false;
    g_ReplacedIniFolder = replaced.GetString();
    g_replacedDatapath = datapath;
    return true;
}

void ForgetIniFolder()
{
    TraceDropped(g_ProductStore.RemoveIniFilePath(), "RemoveIniFilePath");
    Settings::InitTheSettings();
}

void RestorePreviousIniFolder()
{
    const CString folder = g_ReplacedIniFolder.IsEmpty() ? g_PreviousProgramPath : g_ReplacedIniFolder;
    if (folder.IsEmpty())
        return;
    TraceDropped(g_ProductStore.SetIniFilePath(folder), "SetIniFilePath", folder);

    // A new data folder for the same program folder was made the active one in that very ini file.
    if (!g_ReplacedIniFolder.IsEmpty())
        Settings::SetActiveDatapath(g_replacedDatapath);

    // The settings are written back when the process ends, and must not be the new folder's then.
    Settings::InitTheSettings();
}
