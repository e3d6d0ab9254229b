#include "setup/pages/ProgOhneBarPage.h"

#include "pageglue/PageRegistry.h"
#include "support/PageRunner.h"
#include "support/ScratchProject.h"

#include <gtest/gtest.h>

TEST(ProgOhneBar, ShowsTheLatestTextsUntilItIsClosed)
{
    const ScratchProject project{{"Pages\\Caller.page", "page\ninclude Wizard.inc\n"}};
    project.TakeRestFrom(kSampleProject);
    PageRunner wizard(project.Path(), GetFirstPageClass());
    Page* const caller = wizard.Open("Caller");

    const unsigned turns = wizard.Window().GetCycleCount();
    ShowProgOhneBar(caller, "COMMON_INPROGRESS", "COMMON_STOP", true);
    EXPECT_GT(wizard.Window().GetCycleCount(), turns);
    EXPECT_EQ(wizard.TextOf("pbo_head"), "Please wait");
    EXPECT_EQ(wizard.TextOf("pbo_msg"), "");
    EXPECT_EQ(wizard.TextOf("pbo_msg2"), "Stop");
    EXPECT_EQ(wizard.CentreOf("card"), CPoint(420, 270));

    SetProgOhneBarText("COMMON_INPROGRESS", "IMPORT_DESIGNS");
    SetProgOhneBarText2("STEP_COPYING", "COPY_LEAD");
    SendMessageA(wizard.GetHWnd(), WM_CLOSE, 0, 0);
    wizard.KeepScreenshot("progress-page");
    EXPECT_EQ(wizard.TextOf("pbo_head"), "Installation");
    EXPECT_EQ(wizard.TextOf("pbo_msg"), caller->StringLocalize("IMPORT_DESIGNS"));

    // The closed page hears no more, although it is only destroyed in the next turn.
    const Page& closed = wizard.Find("pbo_head")->GetPage();
    EXPECT_FALSE(closed.IsLeaving());
    CloseProgOhneBar();
    SetProgOhneBarText("COMMON_STOP", "COMMON_STOP");
    EXPECT_EQ(closed.GetText("pbo_head"), "Installation");
    caller->DuringRunLoop();
    EXPECT_FALSE(wizard.Find("pbo_head"));
    EXPECT_EQ(wizard.PageName(), "Caller");
}
