#include "foundation/Launcher.h"

#include "foundation/Paths.h"
#include "foundation/reporter/StartupShow.h"
#include "framework/ScopeGuard.h"
#include "support/ChildProcess.h"
#include "support/EventRecorder.h"
#include "support/Files.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace
{

using namespace std::string_literals;
using Event = EventRecorder::Event;

constexpr const char* kChannel = "TestLauncher";

// Ends right after its last request, as a setup does.
const ChildRole g_setup("launcher-setup",
                        [](const ChildRole::Arguments&)
                        {
                            SetLauncherDispatcher(kChannel);
                            LauncherRequest();
                            LauncherNotifyE005();
                            const bool accepted = LauncherWinExec("C:\\Programme\\Tool.exe", 1) == 32 &&
                                                  LauncherCreateProcess("a.exe b");
                            LauncherNotifyFinished();
                            return accepted ? 0 : 1;
                        });

TEST(Launcher, AsksTheProgramThatStartedTheSetup)
{
    COProcDispatcher dispatcher(kChannel);
    EventRecorder recorder(kChannel);
    const ChildProcess setup = g_setup.Start();
    ASSERT_TRUE(recorder.WaitFor(1));
    recorder.SendEvent(dispatcher.GetID(), kLauncherAnswer);
    ASSERT_TRUE(recorder.WaitFor(6));

    EXPECT_EQ(recorder.events, (std::vector<Event>{{0xE003},
                                                   {0xE004},
                                                   {0xE005},
                                                   {0xE002, "\1\0\0\0C:\\Programme\\Tool.exe\0\0\0\0"s},
                                                   {0xE001, "a.exe b\0"s},
                                                   {0xE000}}));
    EXPECT_EQ(setup.Wait(), 0u);
}

TEST(Launcher, StartsExactlyTheProgramThatIsNamed)
{
    const TempFolder temp;
    const CString folder = temp.Path("My Tools\\");
    const CString report = BesideTestProgram("Report.txt");
    const std::string reporter = ReadWholeFile(BesideTestProgram("Reporter.exe"));
    for (const CString& path : {folder + "Reporter.exe", folder + "Photo Viewer.exe", temp.Path("My.exe")})
        WriteWholeFile(path, reporter);
    SetEnvironmentVariableA("REPORT", report);
    const ScopeGuard restore([current = std::filesystem::current_path()]
                             { std::filesystem::current_path(current); });

    const auto reportOf = [&](const CString& program, const CString& line, const CString& current,
                              int show = GetStartupShowValue())
    {
        return std::string(Formatted("%s|%s|%s|%d", program.GetString(), line.GetString(),
                                     WithoutBackslash(current).GetString(), show)
                               .View());
    };
    const auto expectReport = [&](const std::string& expected)
    {
        // While it is being renamed the report exists, but cannot be read or deleted yet.
        std::string content;
        EXPECT_TRUE(WaitUntil([&] { return !(content = ReadWholeFile(report)).empty(); }));
        EXPECT_EQ(content, expected);
        EXPECT_TRUE(WaitUntil([&] { return DeleteFileA(report); }));
    };

    const struct
    {
        CString command, program, line;
    } cases[] = {
        {folder + "Reporter.exe", "Reporter.exe", "Reporter.exe"},
        {folder + "Reporter.exe /open C:\\a b\\c.exe", "Reporter.exe", "Reporter.exe /open C:\\a b\\c.exe"},
        {folder + "Photo Viewer C:\\c.exe", "Photo Viewer.exe", "\"Photo Viewer.exe\" C:\\c.exe"},
        {"\"" + folder + "Photo Viewer.exe\" x\\y", "Photo Viewer.exe", "\"Photo Viewer.exe\" x\\y"},
        {folder.Mid(3) + "Reporter.exe", "Reporter.exe", "Reporter.exe"},
    };
    // Each starts in its own folder, and the setup's current folder stays where it was.
    char setupFolder[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof setupFolder, setupFolder);
    for (const auto& [command, program, line] : cases)
    {
        ASSERT_TRUE(LauncherCreateProcess(command)) << command.View();
        expectReport(reportOf(folder + program, line, folder));
    }

    ASSERT_TRUE(LauncherCreateProcess("Reporter C:\\a.exe"));
    expectReport(reportOf(BesideTestProgram("Reporter.exe"), "Reporter C:\\a.exe", setupFolder));

    const CString command = BesideTestProgram("Reporter.exe x");
    ASSERT_GT(LauncherWinExec(command, SW_SHOW), 31u);
    expectReport(reportOf(BesideTestProgram("Reporter.exe"), command, "C:", SW_SHOW));

    // Neither the program of that name beside the host nor "My.exe" stands in for a missing one.
    EXPECT_FALSE(LauncherCreateProcess(temp.Path("Reporter.exe")));
    EXPECT_FALSE(LauncherCreateProcess(folder + "Missing.exe"));
}

} // namespace
