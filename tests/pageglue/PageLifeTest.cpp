#include "pageglue/ProbePage.h"

namespace
{

class PageLife : public ProbeTest
{
protected:
    void Act(std::function<void(ProbePage&)> action)
    {
        ProbePage::action = std::move(action);
        m_runner.Click("act");
    }

    static Page* OpenBox(Page& mother)
    {
        return mother.ChildPage("Box", "!", -50, -25, 9, mother.GetTransformMatrix("$CC"), nullptr, true);
    }

    ProbePage& m_page = Open("button act onclick=\"call Act\"");
};

TEST_F(PageLife, TheFirstGotoWinsAndWaitsForTheCallbackDespiteNestedLoops)
{
    Act(
        [&](ProbePage& page)
        {
            page.SetTimer(0, &ProbePage::Tick, 0);
            page.Goto("Second", ":argument");
            page.Goto("Third");
            page.Return(1);
            page.DuringRunLoop(0);
            m_runner.Window().Turn();
            page.Note("still here");
        });
    EXPECT_EQ(TakeDiary(), (Diary{"still here", "-Main", "+Second:argument"}));
}

TEST_F(PageLife, ReturnLeadsToTheNextPageOrEndsTheRun)
{
    m_runner.Open("Third")->Return(0);
    m_runner.Window().Turn();
    ASSERT_EQ(m_runner.PageName(), "Second");
    m_runner.GetPage()->Return(9);
    EXPECT_EQ(m_runner.Window().Run(), 9);
    EXPECT_EQ(TakeDiary(), (Diary{"-Main", "+Third", "-Third", "+Second", "-Second"}));
}

TEST_F(PageLife, AChildEndsInsideItsMothersCallbackButNotInsideItsOwn)
{
    Act(
        [&](ProbePage& page)
        {
            page.DisableAllButtons();
            OpenBox(page);
            EXPECT_EQ(m_runner.BoundsOf("done"), (CRect2{160, 135, 200, 155}));
            EXPECT_EQ(m_runner.ColourAt(m_runner.CentreOf("done")), kBlue);
            EXPECT_EQ(page.GetOnButton("act")->GetState(), OnButton::kDisabled);

            ProbePage::action = [](ProbePage& child)
            {
                child.DuringRunLoop(0);
                child.Note("answered");
            };
            m_runner.Press(VK_RETURN);
            page.Note("resumed");
            page.EnableAllButtons();
        });
    EXPECT_EQ(TakeDiary(), (Diary{"+Box!", "answered", "-Box", "resumed"}));
    EXPECT_EQ(m_runner.ColourAt({180, 145}), kWhite);
    EXPECT_TRUE(m_page.GetOnButton("act")->IsEnabled());
}

TEST_F(PageLife, ChildrenGoBeforeTheirMother)
{
    OpenBox(m_page)->Goto("Second");
    m_runner.Window().Turn();
    EXPECT_EQ(TakeDiary(), (Diary{"+Box!", "-Box", "-Main", "+Second"}));
}

TEST_F(PageLife, AChildThatCannotBeMadeIsReportedAndNull)
{
    EXPECT_FALSE(m_page.ChildPage("Nowhere", "", 0, 0, 0, nullptr, nullptr, true));
    ASSERT_EQ(m_runner.Errors().size(), 1u);
    EXPECT_THAT(m_runner.Errors()[0].GetString(), testing::HasSubstr("unknown page \"Nowhere\""));
}

TEST_F(PageLife, AButtonMayKillItselfAndIsNotClickedAgainWhileItWorks)
{
    Act(
        [&](ProbePage& page)
        {
            page.Note("click");
            m_runner.Click("act");
            page.KillButton("act");
            page.DuringRunLoop(0);
        });
    EXPECT_EQ(TakeDiary(), Diary{"click"});
    EXPECT_FALSE(m_runner.Find("act"));
}

TEST_F(PageLife, WhatACallbackThrowsComesOutOfTheLoop)
{
    EXPECT_THROW(Act([](ProbePage&) { throw std::range_error("test"); }), std::range_error);
}

TEST_F(PageLife, AWrongPageFileNamesTheFileAndTheName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"page class=Nobody", "unknown page class \"Nobody\""},
        {"button b onclick=\"call Twice\"", "unknown callback \"Twice\""},
        {"text t text=@Note", "unknown callback \"Note\""},
        {"object o picture=mauve", "unknown picture \"mauve\""},
        {"text t font=gothic", "unknown font \"gothic\""},
        {"matrix m parent=m", "unknown matrix \"m\""},
        {"object o style=fancy", "unknown style \"fancy\""},
        {"object o colour=1", "unknown attribute \"colour\""},
        {"object o at=1,99999", "not a number: \"99999\""},
        {"on init do=\"show ghost\"", "unknown object \"ghost\""},
        {"on init do=\"jump\"", "unknown step \"jump\""},
        {"on init do=\"goto ..\\\\Pages\\\\Box\"", "unknown page \"..\\Pages\\Box\""},
        {"text t text=\"open", "a quote stays open"},
        {"include Lost.inc", "cannot read"}};
    int number = 0;
    for (const auto& [statement, problem] : cases)
    {
        const CString name = Formatted("Bad%d", ++number);
        WriteWholeFile(m_project.Path("Pages\\" + name + ".page"),
                       std::string("page class=ProbePage\n") + statement);
        EXPECT_THAT([&] { m_runner.Open(name); }, testing::ThrowsMessage<ProjectError>(testing::HasSubstr(
                                                      (name + ".page(2): " + problem).GetString())));
    }
}

} // namespace
