#pragma once

#include "pageglue/PageRegistry.h"
#include "setup/description/SetupKey.h"
#include "support/PageRunner.h"
#include "support/ProductDescription.h"
#include "support/library/CapturedLog.h"
#include "support/library/ScratchDescription.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <utility>

constexpr const char* kShellFoldersKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// The copying page on a bare project, with a menu and a desktop of its own. It installs the gallery
// into a folder whose name holds a blank.
class Installation : public testing::Test
{
protected:
    Installation()
    {
        WriteWholeFile(Path("Project\\Pages\\CopyFiles.page"),
                       "page class=CopyFiles size=640,400\n"
                       "picture processbar color=#208040 size=420,21\n"
                       "matrix CC\n"
                       "text txt_Contrib at=110,280 size=420,20\n");
        WriteWholeFile(Path("Project\\Pages\\FinishOK.page"), "page\n");
        WriteWholeFile(Path("Project\\Pages\\KestwynPage.page"), "page\n");
        WriteWholeFile(Path("Project\\Strings\\English.strings"),
                       "COPY_REBOOT = %s restarts Windows\n"
                       "UNINSTALL_LIST_NOT_SAVED = No list for %s in\\n%s\n"
                       "COMMON_CANCEL = Cancel\n");
        m_wizard.emplace(Path("Project"), GetFirstPageClass());

        MakeFolders(Path("Menu"));
        MakeFolders(Path("Desktop"));
        SetRegistryText(HKEY_LOCAL_MACHINE, kShellFoldersKey, "Common Programs", Path("Menu"));
        SetRegistryText(HKEY_CURRENT_USER, kShellFoldersKey, "Desktop", Path("Desktop"));
        g_ProductStore.Init("Branthe", "Kestwyn Gallery", "3.0", "KWGallery", nullptr);
    }

    CString Path(const char* name) const { return m_setup.Path(name); }
    CString Target(const char* name = "") const { return m_target + name; }

    // Sets the keys stem + 0, stem + 1 and so on.
    void SetList(const char* section, const char* stem, std::initializer_list<const char*> values) const
    {
        int index = 0;
        for (const char* value : values)
            m_setup.Set(section, Formatted("%s%d", stem, index++), value);
    }

    // Adds a file to what is installed.
    void Offer(const char* name, std::string_view content = "content")
    {
        WriteWholeFile(g_SourceFolder + name, content);
        m_setup.Set("SetupFiles", Formatted("File%d", m_fileCount++), name);
    }

    // The name of the page that follows the copying page; empty when the setup has ended.
    CString Install()
    {
        InstallFolders folders = m_locations;
        folders.program = m_target;
        if (folders.dataRoot.IsEmpty())
            folders.dataRoot = m_target;
        WriteInstallFolders(folders);
        m_wizard->Open("CopyFiles");
        EXPECT_TRUE(m_wizard->RunUntil([&] { return m_wizard->PageName() != "CopyFiles"; }));
        return m_wizard->PageName();
    }

    ScratchDescription m_setup;
    ProductDescription m_product;
    // The data folder's locations as the folders page hands them over; its ini files may have named them.
    InstallFolders m_locations;
    CapturedLog m_log;
    CString m_target = Path("New Home\\");
    int m_fileCount = 0;
    std::optional<PageRunner> m_wizard;
};
