#pragma once

#include "foundation/KWCommandLine.h"
#include "settings/LockedSettings.h"
#include "settings/Settings.h"
#include "setup/pages/folders/FolderProposal.h"
#include "support/ProductDescription.h"
#include "support/library/ScratchDescription.h"

#include <gmock/gmock.h>

#include <initializer_list>
#include <utility>

// A machine without the product, on which version 3.1 is about to be installed.
class FoldersFixture : public testing::Test
{
protected:
    using Values = std::initializer_list<std::pair<const char*, const char*>>;

    static constexpr const char* kIniFolderKey = "Software\\Branthe\\Kestwyn Gallery\\3.0\\IniFilePath";
    static constexpr const char* kDefaultData = "C:\\Kestwyn3\\";

    FoldersFixture()
    {
        WriteWholeFile(BesideTestProgram("Vimre.inf"), ReadWholeFile("D:\\Setup\\Vimre.inf"));
        EXPECT_EQ(g_ProductStore.ReadInfFile("KWGallery", nullptr), KWRegistry::kOk);
        SetRegistryText(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir",
                        Path("Programs"));
        WriteVersion(g_SetupFolder, "3,1,0,0");
    }

    ~FoldersFixture() override
    {
        *LockedSettings() = m_pristine;
        KWCommandLine().ClearStaticCommandLine();
        SetCurrentDirectoryA("C:\\");
        DeleteFileA(BesideTestProgram("Vimre.inf"));
    }

    CString Path(const char* name) const { return m_setup.Path(name); }

    // The version has at most eight characters.
    static void WriteVersion(const CString& folder, const char* version)
    {
        const auto bytesOf = [](const CString& text)
        {
            const std::wstring wide = text.ToWide();
            return std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
        };
        const std::string old = bytesOf("3,2,0,15");
        std::string patch = bytesOf(version);
        patch.resize(old.size());
        std::string image = ReadWholeFile(BesideTestProgram("VersionFixture.dll"));
        WriteWholeFile(folder + "KWVer.dll", image.replace(image.find(old), old.size(), patch));
    }

    static void Store(const CString& file, const char* section, Values values)
    {
        MakeFolders(file.Left(file.ReverseFind('\\') + 1));
        for (const auto& [key, value] : values)
            WritePrivateProfileStringA(CString("KWGallery_#_") + section, key, value, file);
    }

    // An installation in m_oldProgram with its data in m_oldData.
    void InstallEarlier(const char* version = "3,0,0,0") const
    {
        WriteVersion(m_oldProgram, version);
        Store(m_oldIni, "Locations", {{"Base", m_oldProgram}});
        Store(m_oldIni, "Datapaths", {{"Path#", "1"}, {"Path0", m_oldData + "KWDD.ini"}, {"Name0", "First"}});
        Store(m_oldData + "KWDD.ini", "Locations",
              {{"DataRoot", m_oldData}, {"Galleries", m_oldData + "Mine\\"}, {"DB3", m_oldData + "My.mdb"}});
        SetRegistryText(HKEY_LOCAL_MACHINE, kIniFolderKey, nullptr, m_oldProgram);
        Settings::InitTheSettings();
    }

    // A first-generation gallery in "First\" that lists a data folder.
    void InstallFirstGeneration(const CString& dataFolder) const
    {
        Store(Path("First\\Ambro.ini"), "Locations", {{"Base", Path("First\\")}});
        Store(Path("First\\Ambro.ini"), "Datapaths",
              {{"Path#", "2"}, {"Path0", "C:\\Other\\KWDD.ini"}, {"Path1", dataFolder + "KWDD.ini"}});
        SetRegistryText(HKEY_LOCAL_MACHINE, "Software\\Branthe\\Kestwyn Gallery\\1.0\\IniFilePath", nullptr,
                        Path("First\\"));
    }

    static CString RegisteredIniFolder()
    {
        return GetRegistryText(HKEY_LOCAL_MACHINE, kIniFolderKey, nullptr);
    }

    const SettingsData m_pristine = *LockedSettings();
    const ScratchDescription m_setup;
    const CString m_defaultProgram = Path("Programs\\Kestwyn Netra\\");
    const CString m_oldProgram = Path("Old Program\\");
    const CString m_oldIni = m_oldProgram + "Ambro.ini";
    const CString m_oldData = Path("Old Data\\");
    const CString m_newProgram = Path("New\\Program\\");
    const CString m_newData = Path("New Data\\");
};
