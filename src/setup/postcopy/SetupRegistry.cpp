#include "setup/postcopy/SetupRegistry.h"

#include "foundation/TraceLog.h"
#include "settings/Settings.h"
#include "setup/description/SetupContext.h"
#include "setup/description/SetupDescription.h"
#include "setup/description/SetupVariables.h"

namespace
{

enum class ExistingValue
{
    Replace,
    Keep,
};

// Each line of the list is "section,key,value".
void WriteEntries(const CString& list, const char* stem, ExistingValue existing,
                  const InstallFolders& folders)
{
    for (CString& line : ReadSetupList(list, stem))
    {
        const CString section = WithSetupVariables(TakeField(line), folders);
        const CString key = WithSetupVariables(TakeField(line), folders);
        CString kept;
        if (existing == ExistingValue::Keep)
            g_IniStore.ReadIniString(section, key, &kept);
        if (kept.IsEmpty())
            TraceDropped(g_IniStore.WriteIniString(section, key, WithSetupVariables(line, folders)),
                         "WriteIniString", section + ',' + key);
    }
}

} // namespace

void WriteSetupRegistry(const InstallFolders& folders)
{
    for (const CString& shortId : ReadSetupList(SetupSectionName("SetupInfo"), "ShortId"))
    {
        // After a failure the store is still that of the product before.
        if (g_IniStore.ReadInfFile(shortId, nullptr) != KWRegistry::kOk)
        {
            Trace("       No settings written for %s: Vimre.inf does not describe it", shortId);
            continue;
        }

        const CString list = SetupSectionName("SetupRegistry") + '_' + shortId;
        WriteEntries(list, "RegistryEintrag", ExistingValue::Replace, folders);
        if (!g_SetupArchive)
            WriteEntries(list, "RegistryEintragNoSFS", ExistingValue::Replace, folders);
        WriteEntries(list, "RegistryEintragNoOverwrite", ExistingValue::Keep, folders);
        Settings::InitTheSettings();
    }
}
