#include "Installation.h"

#include "resources/MessageBoxIds.h"
#include "setup/description/RestartState.h"
#include "support/DialogOperator.h"
#include "support/Wait.h"
#include "support/WizardDriver.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace
{

constexpr const char* kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

CString RestartEntry()
{
    return GetRegistryText(HKEY_LOCAL_MACHINE, kRunKey, "Kestwyn Setup Restart");
}

// Chooses a component whose installer leaves a file "FLAG.ran" in the folder.
void Choose(const CString& flag, const CString& folder)
{
    const CString installer = folder + flag + ".bat";
    WriteWholeFile(installer, ("@echo x>> \"" + folder + flag + ".ran\"\r\n@exit 259\r\n").View());
    SetupKey key = SetupKey::Create(SetupKey::kContrib);
    key.SetFlag(flag, SetupKey::kChosen);
    key.SetText(flag + "Cmd", installer);
}

class Components : public Installation
{
protected:
    Components()
    {
        SetRegistryText(HKEY_LOCAL_MACHINE, kRunKey, "Kestwyn Setup Restart", "of an earlier run");
        Offer("app.exe");
    }
};

TEST_F(Components, InstallersWithoutARestartAreWaitedForBeforeTheCopy)
{
    Choose("AR", Path(""));
    Choose("NS", Path(""));
    const WhenDialogOpens answer(
        [&](DialogOperator& user)
        {
            EXPECT_EQ(user.Text(IDC_MESSAGE_TEXT), "COPY_NS_END");
            EXPECT_EQ(m_wizard->TextOf("txt_Contrib"), "COPY_WAIT_NS");
            EXPECT_TRUE(Exists(Path("AR.ran")) && Exists(Path("NS.ran")));
            EXPECT_FALSE(Exists(Target("app.exe")));
            EXPECT_EQ(RestartEntry(), TestProgramPath() +
                                          " KWSetup SetupProgram=KWGallery Wnd=Normal Server=None "
                                          "Wnd=Maximized StartAtPage=CopyFiles cwd=C:\\Setup");
        });
    EXPECT_EQ(Install(), "FinishOK");
    EXPECT_EQ(RestartEntry(), "");
}

TEST_F(Components, EachRunStartsOneInstallerThatRestartsWindows)
{
    for (const char* flag : {"IE", "DA", "JT"})
        Choose(flag, Path(""));
    for (const auto& [flag, name] : {std::pair{"JT", "JET"}, {"DA", "MDAC"}, {"IE", "Internet Explorer"}})
    {
        const CString trace = Path(flag) + ".ran";
        const WhenDialogOpens answer(
            [&](DialogOperator& user)
            {
                EXPECT_EQ(user.Text(IDC_MESSAGE_TEXT), CString(name) + " restarts Windows");
                EXPECT_FALSE(Exists(trace));
            });
        EXPECT_EQ(Install(), "");
        EXPECT_TRUE(WaitUntil([&] { return Exists(trace); }));
        EXPECT_THAT(RestartEntry().GetString(), HasSubstr("StartAtPage=CopyFiles"));
        EXPECT_FALSE(Exists(Target("app.exe")));
    }
    EXPECT_EQ(Install(), "FinishOK");
    EXPECT_EQ(RestartEntry(), "");
}

TEST_F(Components, TheEarlierIniFolderIsRememberedAcrossARestart)
{
    g_ReplacedIniFolder = "C:\\Earlier\\";
    Choose("JT", Path(""));
    const WhenDialogOpens answer([](DialogOperator&) {});
    EXPECT_EQ(Install(), "");
    EXPECT_TRUE(WaitUntil([&] { return Exists(Path("JT.ran")); }));

    g_ReplacedIniFolder.Empty();
    RecallRestartState();
    EXPECT_EQ(g_ReplacedIniFolder, "C:\\Earlier\\");
}

TEST_F(Components, AnInstallerThatCannotBeStartedIsReportedAndPassedOver)
{
    Choose("AR", Path(""));
    SetupKey::Open(SetupKey::kContrib).SetText("ARCmd", "C:\\missing.exe");
    const WhenDialogOpens answer([](DialogOperator& user) { EXPECT_EQ(user.Title(), "KWSetup Error"); });
    EXPECT_EQ(Install(), "FinishOK");
    EXPECT_THAT(m_log.Take(), HasSubstr("Unable to start Process \"C:\\missing.exe\"Error Code: 2"));
    EXPECT_EQ(RestartEntry(), "");
}

// The real host on a copy of the sample medium that has only the archive, with the real registry.
TEST(Restart, TheEntryResumesTheSetupAtTheCopyingPage)
{
    const TempFolder scratch;
    const CString medium = scratch.Path("My Medium\\");
    for (const char* folder : {"Setup\\", "Docs\\"})
    {
        for (const auto& [name, content] : ReadFileTree(CString("D:\\") + folder))
            WriteWholeFile(medium + folder + name.c_str(), content);
    }
    MakeFolders("C:\\Setup");
    InstallFolders folders;
    folders.program = scratch.Path("Program\\");
    folders.dataRoot = folders.galleries = folders.web = folders.lex = folders.log = scratch.Path("Data\\");
    WriteInstallFolders(folders);
    Choose("JT", scratch.Path());

    const CString host = "\"" + medium + "Setup\\Kinsetup.exe\" KWSetup SetupProgram=KWGallery ";
    {
        const WizardDriver first(host + "StartAtPage=CopyFiles language=G ResourceFile=.\\ cwd=\"" + medium +
                                 "Setup\"");
        const std::optional<DialogView> notice = first.WaitForDialog();
        ASSERT_TRUE(notice);
        EXPECT_THAT(notice->text.GetString(), HasSubstr("JET"));
        ASSERT_TRUE(first.Answer(*notice, 0) && first.WaitForExit());
    }
    ASSERT_THAT(RestartEntry().GetString(), testing::StartsWith(host.GetString()));
    EXPECT_FALSE(Exists(folders.program + "KW.exe"));

    const WizardDriver second(RestartEntry());
    ASSERT_TRUE(second.WaitForPage("FinishOK"));
    EXPECT_THAT(ReadWholeFile(folders.program + "KWUninstall.ini"),
                testing::AllOf(HasSubstr("\\KW.exe\r\n"), HasSubstr("\\Kestwyn entfernen.lnk\r\n")));
    EXPECT_EQ(ReadWholeFile(scratch.Path("JT.ran")), "x\r\n");
    EXPECT_EQ(RestartEntry(), "");
}

} // namespace
