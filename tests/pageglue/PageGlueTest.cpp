#include "pageglue/ProbePage.h"

class UnregisteredPage : public Page
{
    KW_PAGE_CLASS(UnregisteredPage)
};

namespace
{

using PageGlue = ProbeTest;

TEST_F(PageGlue, TheChainHoldsTheRecordOfALivePageWithItsCallbacksLastFirst)
{
    const PageClassRecord* const record = FindInChain(GetFirstPageClass(), "ProbePage");
    ASSERT_TRUE(record);
    EXPECT_EQ(Open("").GetClassRecord(), record);
    EXPECT_STREQ(record->plainCallbacks->name, "Act");
    EXPECT_STREQ(record->plainCallbacks->next->name, "Note");
    EXPECT_FALSE(record->plainCallbacks->next->next);
    EXPECT_STREQ(record->textCallbacks->name, "Twice");
    EXPECT_FALSE(PageClassRegistration<UnregisteredPage>::GetRecord());
}

TEST_F(PageGlue, APageGivesTheLocalizerItsProjectAndFollowsTheLanguage)
{
    const ProbePage& page =
        Open("text yes text=#YES\ntext called text=\"@Twice a b\"\ntext missing text=#NO");
    EXPECT_EQ(m_runner.TextOf("yes") + m_runner.TextOf("called") + m_runner.TextOf("missing"), "Yesa ba bNO");
    EXPECT_EQ(Localize("YES"), "Yes");
    _AnimateSetLanguage("G");
    EXPECT_EQ(Localize("YES") + page.StringLocalize("#YES"), "JaJa");
}

TEST_F(PageGlue, BoundMembersAreCalled)
{
    ProbePage& page = Open("matrix group\nobject box\nkey F5 do=\"node mark 12; sound ding\"");
    page.BindEverything();
    page.Object("box")->SetPosition(3, 4);
    page.SetGroupPosition("group", 1, 1);
    page.KillObject("box");
    m_runner.ClickAt({5, 5});
    m_runner.Press(VK_F5);
    m_runner.RunUntil([] { return ProbePage::diary.size() == 7; });
    EXPECT_EQ(TakeDiary(),
              (Diary{"moved 3,4", "shifted", "killed box", "clicked", "node 12", "ding", "ding"}));
}

TEST_F(PageGlue, TimersFireOnceInTheOrderOfTheirTimes)
{
    ProbePage& page = Open("");
    page.SetTimer(0, &ProbePage::Tick, 1);
    page.SetTimer(60, &ProbePage::Tick, 3);
    page.CancelTimer(page.SetTimer(0, &ProbePage::Tick, 2));
    page.SetTimer(3'600'000, &ProbePage::Tick, 4);
    m_runner.RunUntil([] { return ProbePage::diary.size() >= 2; });
    EXPECT_EQ(TakeDiary(), (Diary{"tick 1", "tick 3"}));
}

} // namespace
