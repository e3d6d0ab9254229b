#include "framework/Handle.h"
#include "support/ChildProcess.h"
#include "support/RemotePage.h"
#include "support/ScratchProject.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace
{

TEST(Kinsetup, RunsALibrarysPagesForADriverInAnotherProcess)
{
    const ScratchProject project{{"Project.kinora", "window size=300,200 first=Ask"},
                                 {"Strings\\English.strings", "HELLO = Hello\nGO = Go"},
                                 {"Strings\\German.strings", "HELLO = Hallo"},
                                 {"Pages\\Ask.page", R"(page class=GreetingPage
                                      edit name at=10,150 size=200,24 focus
                                      text greeting at=10,100
                                      button greet at=10,10 size=80,24 onclick="call Greet HELLO"
                                      button go at=100,10 size=80,24 text=#GO default onclick="goto Done")"},
                                 {"Pages\\Done.page", "on close do=\"return 7\""}};
    ChildProcess host(BesideTestProgram("Kinsetup.exe") + " GreetingPages language=G Project=\"" +
                      project.Path() + '"');

    std::optional<RemotePage> page = RemotePage::WaitFor(host.GetId(), "Ask");
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->FindDefaultButton());
    EXPECT_EQ(page->FindDefaultButton()->text, "Go");

    page->Type("Ada");
    page->Click("greet");
    ASSERT_TRUE(WaitUntil([&] { return (page = RemotePage::Read(host.GetId())) && page->Find("greeting"); }));
    EXPECT_EQ(page->Find("greeting")->text, "Hallo Ada");

    page->Click("go");
    ASSERT_TRUE(RemotePage::WaitFor(host.GetId(), "Done"));
    PostMessageA(page->window, WM_CLOSE, 0, 0);
    EXPECT_EQ(host.Wait(), 7u);
}

TEST(Kinsetup, LoadsAndUnloadsTheSetupLibraryOnTheMedium)
{
    const ScratchProject project{{"Pages\\Other.page", "on init do=\"return 5\""}};
    ChildProcess host("D:\\Setup\\Kinsetup.exe KWSetup FirstPage=Other Project=\"" + project.Path() + '"');
    EXPECT_EQ(host.Wait(), 5u);
}

TEST(Kinsetup, ShowsWhatIsWrongAndFails)
{
    const ScratchProject project{{"Pages\\Bad.page", "page class=Nobody"}};
    const std::pair<const char*, const char*> cases[] = {
        {"GreetingPages", "Bad.page(1): unknown page class \"Nobody\""},
        {"Missing", "Missing\" cannot be loaded"}};
    for (const auto& [library, message] : cases)
    {
        ChildProcess host(BesideTestProgram("Kinsetup.exe ") + library + " FirstPage=Bad Project=\"" +
                          project.Path() + '"');
        HWND box = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(box = FindWindowA("#32770", "Kinora")); }));
        char text[1000] = "";
        GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
        EXPECT_THAT(text, testing::HasSubstr(message));
        PostMessageA(box, WM_CLOSE, 0, 0);
        EXPECT_EQ(host.Wait(), 1u);
    }
}

TEST(Kinsetup, TheLibraryExportsTheEnginesInlineMembersAndTheOutsideBindings)
{
    const UniqueModule library(LoadLibraryA("KWSetup.dll"));
    for (const char* const name :
         {"_ZNK4Page12GetMousePosXEv", "_ZNK8BtString9GetLengthEv", "_ZN9CObStringpLEc", "_ZN4FontC1Ev",
          "_ZN11ImageLoaderC1Ev", "_ZNK8OnButton9IsRActiveEv", "_ZN14Viewdeck_Class8SetTimerEmMS_FvmEm"})
    {
        EXPECT_TRUE(GetProcAddress(library.Get(), name)) << name;
    }
}

} // namespace
