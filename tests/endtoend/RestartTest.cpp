/*
 * Follows an installation that is interrupted by a restart. The first run ends after starting a
 * component's installer and leaves a command in the registry; the test then starts that command
 * itself, in place of Windows, and expects the installation to be completed without a second run
 * of any installer.
 */
#include "SampleSetup.h"

#include "support/ScratchRegistry.h"
#include "support/Wait.h"

namespace
{

CString RestartEntry()
{
    return GetRegistryText(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Run",
                           "Kestwyn Setup Restart");
}

// The sample's installers leave only this note.
constexpr const char* kComponentsKey = "Software\\Branthe\\Sample Components";

bool HasRun(const char* installer)
{
    return GetRegistryText(HKEY_LOCAL_MACHINE, kComponentsKey, installer) == "installed";
}

using Restart = SampleSetup;

TEST_F(Restart, Windows98WithoutJetGetsItAndTheSetupGoesOnAfterTheRestart)
{
    // The setting is made for this one program, so the test itself keeps its Windows version.
    SetRegistryText(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\Kinsetup.exe", "Version", "win98");
    ASSERT_TRUE(DeleteFileA("C:\\windows\\system32\\MSJET40.DLL"));

    Start(kFromPlainFolders);
    ASSERT_TRUE(Leave("Lizence"));
    ASSERT_TRUE(Reach("Selector1Page"));
    ASSERT_TRUE(m_wizard->Click("bu_sel1_acrobat") && m_wizard->Click("Ok"));
    ASSERT_TRUE(BeginCopy());
    // The setup stands still at the message, which gives a fixed moment to see which installer has
    // run.
    ASSERT_TRUE(m_wizard->WaitForDialog());
    EXPECT_TRUE(HasRun("Reader.exe"));
    EXPECT_FALSE(HasRun("Jet.exe"));
    ASSERT_TRUE(Answer("JET will be installed now", kFirst));
    ASSERT_TRUE(Ends());
    // The installer may outlast the setup that started it, so its note is waited for.
    ASSERT_TRUE(WaitUntil([] { return HasRun("Jet.exe"); }));
    EXPECT_FALSE(Exists(m_program + "KW.exe"));

    // With the notes removed, an installer that ran again would bring the key back.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kComponentsKey);
    m_wizard.emplace(RestartEntry());
    ASSERT_TRUE(Finish());
    ExpectInstalled();
    EXPECT_EQ(RestartEntry(), "");
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kComponentsKey)) << "An installer has run again.";
}

} // namespace
