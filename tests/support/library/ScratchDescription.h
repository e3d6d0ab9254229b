#pragma once

#include "setup/description/SetupContext.h"
#include "support/Files.h"
#include "support/ScratchRegistry.h"

#include <gtest/gtest.h>

// An empty registry and a fresh setup context for one product, whose sources are in "Source\".
class ScratchDescription
{
public:
    explicit ScratchDescription(const char* shortName = "KWGallery")
    {
        ResetSetupContext();
        g_SetupStore.Init("Branthe", "Test Setup", "1.0", "KWSetup", nullptr);
        EXPECT_EQ(g_SetupStore.SetIniFilePath(Path()), KWRegistry::kOk);
        g_ProductStore.Init("Branthe", "Test Product", "1.0", shortName, nullptr);
        g_SetupContextStarted = true;
        g_ProductShortName = shortName;
        g_HomeFolder = g_SetupFolder = Path();
        g_SourceFolder = Path("Source\\");
        g_LanguageLetter = "E";
    }

    CString Path(const char* name = "") const { return m_folder.Path(name); }

    // Sets a value of one of the product's sections, such as "SetupFiles".
    void Set(const char* section, const char* key, const char* value) const
    {
        EXPECT_EQ(
            g_SetupStore.WriteIniString(g_ProductShortName + '_' + section, CString(key), CString(value)),
            KWRegistry::kOk);
    }

private:
    TempFolder m_folder;
    ScratchRegistry m_registry;
};
