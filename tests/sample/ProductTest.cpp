// The sample product's life: installed by the wizard, started from its finish page, and removed.

#include "support/ChildProcess.h"
#include "support/DataAccess.h"
#include "support/Screenshot.h"
#include "support/Wait.h"
#include "support/WizardDriver.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

namespace fs = std::filesystem;

bool HasMachineKey(const char* path)
{
    UniqueKey key;
    return RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, key.Put()) == ERROR_SUCCESS;
}

TEST(SampleProduct, IsInstalledStartedAndRemovedAndLeavesThePictures)
{
    constexpr const char* kUninstallKey =
        "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kestwyn Netra";
    const InstalledDataAccess dataAccess;
    const WizardDriver wizard(
        "D:\\Setup\\Kinsetup.exe KWSetup SetupProgram=KWGallery ResourceFile=D:\\Setup\\");
    ASSERT_TRUE(wizard.WaitForPage("Lizence") && wizard.Click("Ok"));
    ASSERT_TRUE(wizard.SetEdit("ed_programpath", "C:\\My Kestwyn") &&
                wizard.SetEdit("ed_datapath", "C:\\My Data"));
    ASSERT_TRUE(wizard.Click("Ok") && wizard.WaitForPage("Selector2Page") && wizard.Click("Ok"));
    ASSERT_TRUE(wizard.Click("Ok2") && wizard.WaitForExit());
    EXPECT_TRUE(HasMachineKey(kUninstallKey));
    EXPECT_FALSE(fs::exists("C:\\My Kestwyn\\Imports"));

    // The viewer opens its window only when its COM server is registered.
    HWND viewer = nullptr;
    ASSERT_TRUE(
        WaitUntil([&] { return IsWindowVisible(viewer = FindWindowA("KestwynViewer", "Kestwyn Netra")); }));
    KeepScreenshot(viewer, "sample-product");
    DWORD viewerId = 0;
    GetWindowThreadProcessId(viewer, &viewerId);
    const UniqueHandle viewerProcess(OpenProcess(SYNCHRONIZE, FALSE, viewerId));
    PostMessageA(viewer, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return WaitForSingleObject(viewerProcess.Get(), 0) == WAIT_OBJECT_0; }));

    EXPECT_EQ(ChildProcess("\"C:\\My Kestwyn\\KWRemove.exe\" /quiet").Wait(), 0u);
    for (const fs::path& left : fs::recursive_directory_iterator("C:\\My Kestwyn"))
        EXPECT_EQ(left.filename(), "KWRemove.exe");
    EXPECT_FALSE(HasMachineKey(kUninstallKey));
    EXPECT_TRUE(fs::exists("C:\\My Data\\Galleries\\Starter\\Dusk.jpg"));
}

} // namespace
