#include "framework/Application.h"

#include "support/Files.h"
#include "support/ScratchRegistry.h"

#include <gtest/gtest.h>

namespace
{

TEST(Application, KeepsItsProfileInAnIniFileOrTheRegistry)
{
    const ScratchRegistry registry;
    for (const char* company : {"", "Branthe"})
    {
        SCOPED_TRACE(company);
        CWinApp application("ProfileTest");
        application.SetRegistryKey(company);
        ASSERT_EQ(AfxGetApp(), &application);

        EXPECT_EQ(application.GetProfileInt("Display", "Shadow", 1), 1u);
        EXPECT_EQ(application.GetProfileString("Display", "Font", "none"), "none");
        EXPECT_TRUE(application.WriteProfileInt("Display", "Shadow", -7));
        EXPECT_TRUE(application.WriteProfileString("Display", "Font", "Arial"));
        EXPECT_EQ(static_cast<int>(application.GetProfileInt("Display", "Shadow", 1)), -7);
        EXPECT_EQ(application.GetProfileString("Display", "Font", "none"), "Arial");
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
    EXPECT_EQ(GetRegistryText(HKEY_CURRENT_USER, "Software\\Branthe\\ProfileTest\\Display", "Font"), "Arial");
    EXPECT_TRUE(DeleteFileA("C:\\windows\\ProfileTest.ini"));
}

} // namespace
