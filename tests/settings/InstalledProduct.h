/*
 * Gives the settings tests a small installation in a temporary folder and helpers to store keys,
 * reload, save and compare. The constructor registers the folder, writes the ini files and loads
 * them, so a test begins with a loaded record. That record outlives the test, so a copy taken
 * before the load is put back at the end.
 */
#pragma once

#include "settings/LockedSettings.h"
#include "settings/Settings.h"
#include "support/Files.h"
#include "support/ProductDescription.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

// An installation with one data path and no stored preferences, loaded into a clean record. It uses
// the real registry, where the system's data protection finds its provider.
class InstalledProduct : public testing::Test
{
protected:
    using Values = std::initializer_list<std::pair<const char*, const char*>>;

    InstalledProduct()
    {
        // The folder has to be registered and both files written before InitTheSettings, which
        // reads them.
        m_product.RegisterIniFolder(m_folder.Path());
        WriteWholeFile(m_dataIni, "");
        Store(m_globalIni, "Datapaths", {{"Path#", "1"}, {"Path0", m_dataIni}, {"Name0", "First"}});
        Settings::InitTheSettings();
    }

    ~InstalledProduct() override { *LockedSettings() = m_pristine; }

    // A null value removes its key, which is how the tests clear an entry between cases.
    static void Store(const char* file, const char* section, Values values)
    {
        for (const auto& [key, value] : values)
            WritePrivateProfileStringA(CString("KWLumbra_#_") + section, key, value, file);
    }

    static CString Stored(const char* file, const char* section, const char* key)
    {
        return GetIniText(file, CString("KWLumbra_#_") + section, key);
    }

    // Tests pass "(none)" as the value of a key that must be absent; an empty string means that
    // the key is there without text.
    static void ExpectStored(const char* file, const char* section, Values values)
    {
        for (const auto& [key, value] : values)
            EXPECT_EQ(Stored(file, section, key), value) << key;
    }

    void ExpectPreferences(Values values) const { ExpectStored(m_dataIni, "Preferences", values); }

    void LoadPreferences(Values values) const
    {
        Store(m_dataIni, "Preferences", values);
        Settings::InitTheSettings();
    }

    // What a process does as it detaches.
    static void Save() { SaveStoredValues(*LockedSettings()); }

    // Members are initialised in the order of their declaration: this copy is taken before the
    // constructor's body loads anything, and m_folder must come before the paths built from it.
    const SettingsData m_pristine = *LockedSettings();
    const ProductDescription m_product;
    const TempFolder m_folder;
    const CString m_globalIni = m_folder.Path("Ambro.ini");
    const CString m_data = m_folder.Path("Data\\");
    const CString m_dataIni = m_data + "KWDD.ini";
};
