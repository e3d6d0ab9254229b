// The life of the shared record: attaching, loading, saving and detaching.

#include "settings/Settings.h"

#include "framework/Application.h"
#include "framework/Handle.h"
#include "image/PhotoCD.h"
#include "settings/LockedSettings.h"
#include "settings/MachineDefaults.h"
#include "settings/SettingsStore.h"
#include "settings/StoredValues.h"

#include <windows.h>

#include <memory>

namespace
{

[[noreturn]] void RefuseToStart()
{
    MessageBoxA(nullptr,
                "Incompatible Instances of Kestwyn Versions started\n"
                "Please close all running Kestwyn Windows and restart Setup",
                "Error", MB_OK);
    ExitProcess(1);
}

// Makes Windows drop its cached copy of the installation's ini file, and returns that file's path;
// nothing when no installation is registered.
CString FlushInstalledIniFile(SettingsStore& global)
{
    char folder[256];
    if (global.RegGetStringBuf(HKEY_LOCAL_MACHINE, "IniFilePath", folder, sizeof folder) != KWRegistry::kOk)
        return {};
    const CString file = CString(folder) + "\\ambro.ini";
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, file);
    return file;
}

// Nothing is loaded from an ini file that is marked as a setup's, or without an installation.
bool IsStorageUsable(SettingsStore& global)
{
    if (global.Entry(kSetupSection, "Setup").ReadLong(0) != 0)
        return false;
    const CString file = FlushInstalledIniFile(global);
    const DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE;
    return !file.IsEmpty() &&
           UniqueHandle(CreateFileA(file, GENERIC_READ, shareAll, nullptr, OPEN_EXISTING, 0, nullptr));
}

// The data path never changes under another running program.
void ChooseDatapath(SettingsData& record, SettingsStore& global)
{
    const long active = global.ActivePath().ReadLong(-1);
    record.ActivePath = record.AttachCount <= 1 ? global.NextActivePath().ReadLong(0) : active;
    if (record.ActivePath != active)
        global.ActivePath().WriteLong(record.ActivePath);
    record.Datapath =
        global.DatapathPath(record.ActivePath).ReadCutText(kSettingsProduct, SharedPath::kMaxLength - 1);
}

void SetDefaultFields(SettingsData& record)
{
    record.ProxyMegapixelsDefault = DefaultProxyMegapixels(GetSystemMetrics(SM_CXSCREEN));
    record.ProxyQualityDefault = 75;
    record.MaxPrevDefault = 200;
    record.MaxPrevLightboxDefault = 400;
    record.SpacingXDefault = 30;
    record.SpacingYDefault = 30;
    record.ImageBankSpacingX[0] = -1;
    record.ImageBankSpacingY[0] = -1;
}

} // namespace

Settings::Settings()
{
    try
    {
        if (!Attach())
            RefuseToStart();
    }
    catch (...)
    {
        if (!m_record)
        {
            m_privateRecord = std::make_unique<SettingsData>();
            m_record = m_privateRecord.get();
        }
        AfxMessageBox("error during initialisation of settings module 1\nPlease contact Branthe", MB_OK);
    }
}

bool Settings::Attach()
{
    const LockedSettings lock;
    if (g_settingsSlotPool.NextUsedSlot(&m_record))
    {
        if (!m_record->IsCompatible())
            return false;
        ++m_record->AttachCount;
        return true;
    }

    m_record = std::construct_at(g_settingsSlotPool.AllocSlot());
    m_record->AttachCount = 1;
    m_record->RecordSize = sizeof(SettingsData);
    Load();
    return true;
}

Settings::~Settings()
{
    const LockedSettings lock;
    try
    {
        if (m_record->Loaded && m_record->IsCompatible())
            Save();
    }
    catch (...)
    {
        // The library is being unloaded: there is nobody left to tell.
    }
    if (--m_record->AttachCount == 0)
        g_settingsSlotPool.FreeSlot(m_record);
}

void Settings::InitTheSettings()
{
    try
    {
        const LockedSettings lock;
        g_settings.Load();
    }
    catch (...)
    {
        AfxMessageBox("error during initialisation of settings module 2\nPlease contact Branthe", MB_OK);
    }
}

bool Settings::HasStore()
{
    KWRegistry family;
    return family.ReadInfFile(kSettingsProduct, nullptr) == KWRegistry::kOk;
}

void Settings::Load()
{
    SettingsData& record = *m_record;
    record.Loaded = false;
    record.ImgArchiveCount = 0;
    record.ImgArchiveMaxImages = 0;
    record.IgnoreImgArchiveMax = false;

    SettingsStore global;
    if (!IsStorageUsable(global))
        return;

    ChooseDatapath(record, global);
    SetDefaultFields(record);
    LoadStoredValues(record);
    ILKodakSetPhotoCDMaxResolution(record.PhotoCDMaxResolution);
    record.Loaded = true;
}

void Settings::Save()
{
    SaveStoredValues(*m_record);
    SettingsStore global;
    FlushInstalledIniFile(global);
}
