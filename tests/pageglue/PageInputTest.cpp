#include "pageglue/ProbePage.h"

#include "engine/window/Clipboard.h"

namespace
{

using PageInput = ProbeTest;

TEST_F(PageInput, AButtonShowsItsStateAndClicksOnlyWhenReleasedInside)
{
    ProbePage& page = Open(R"(button b at=20,20 picture=red,blue hover=green pressed=blue disabled=green
                                  onclick="call Note click" onup="call Note up" oncancelclick="call Note cancel")");
    OnButton& button = *page.GetOnButton("b");
    const CPoint inside(30, 30);
    const CPoint outside(200, 200);
    EXPECT_EQ(m_runner.ColourAt(inside), kRed);
    m_runner.MoveMouse(inside);
    EXPECT_EQ(m_runner.ColourAt(inside), kGreen);
    m_runner.PressMouse(inside);
    EXPECT_EQ(m_runner.ColourAt(inside), kBlue);
    EXPECT_EQ(button.GetState(), OnButton::kPressed);
    m_runner.MoveMouse(outside);
    EXPECT_FALSE(button.IsActive());
    m_runner.ReleaseMouse(outside);
    m_runner.ClickAt(inside);
    EXPECT_EQ(TakeDiary(), (Diary{"up", "cancel", "up", "click"}));

    m_runner.MoveMouse(outside);
    button.SetStateSet(1);
    EXPECT_EQ(m_runner.ColourAt(inside), kBlue);
    button.SetState(OnButton::kDisabled);
    m_runner.ClickAt(inside);
    EXPECT_EQ(m_runner.ColourAt(inside), kGreen);
    EXPECT_EQ(TakeDiary(), Diary{});
}

TEST_F(PageInput, BothMouseButtonsMayHoldAButtonAndThePageRemembersTheirClicks)
{
    ProbePage& page = Open(R"(button b at=20,20 onclick="call Note left" onrightclick="call Note right")");
    const OnButton& button = *page.GetOnButton("b");
    const auto sendRight = [&](UINT message, WPARAM held)
    {
        const CPoint client = m_runner.Window().FromClient({40, 25});
        SendMessageA(m_runner.GetHWnd(), message, held, MAKELPARAM(client.x, client.y));
    };
    m_runner.PressMouse({30, 30});
    sendRight(WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON);
    EXPECT_EQ(button.GetState(), OnButton::kBothPressed);
    EXPECT_TRUE(button.IsActive() && button.IsRActive());
    sendRight(WM_RBUTTONUP, MK_LBUTTON);
    m_runner.ReleaseMouse({30, 30});
    EXPECT_EQ(TakeDiary(), (Diary{"right", "left"}));

    EXPECT_EQ(CPoint(page.GetLClickedMousePos()), CPoint(30, 30));
    EXPECT_EQ(CPoint(page.GetRClickedMousePos()), CPoint(40, 25));
    EXPECT_EQ(page.GetLastRClickedButton(), &button);
    page.KillButton("b");
    EXPECT_FALSE(page.GetLastLClickedButton());
    page.SetMousePosX(70000);
    EXPECT_EQ(page.GetMousePosX(), 4464);
}

TEST_F(PageInput, AHeldSpaceLetsGoWhenTheWindowLosesTheKeyboard)
{
    Open(R"(button b default onclick="call Note click" oncancelclick="call Note cancel")");
    SendMessageA(m_runner.GetHWnd(), WM_KEYDOWN, VK_SPACE, 0);
    SendMessageA(m_runner.GetHWnd(), WM_KILLFOCUS, 0, 0);
    m_runner.Press(VK_RETURN);
    EXPECT_EQ(TakeDiary(), (Diary{"cancel", "click"}));
}

TEST(FramelessWindow, IsMovedByItsTopStripExceptOnAButton)
{
    const ScratchProject project{{"Project.kinora", "window size=200,100 frameless caption=20"},
                                 {"Pages\\Main.page", "button close at=180,80 size=20,20"}};
    PageRunner runner(project.Path(), nullptr);
    runner.Open("Main");
    const auto partAt = [&](CPoint client)
    {
        ClientToScreen(runner.GetHWnd(), &client);
        return SendMessageA(runner.GetHWnd(), WM_NCHITTEST, 0, MAKELPARAM(client.x, client.y));
    };
    EXPECT_EQ(partAt({50, 19}), HTCAPTION);
    EXPECT_EQ(partAt({50, 20}), HTCLIENT);
    EXPECT_EQ(partAt({190, 10}), HTCLIENT);
}

TEST_F(PageInput, KeysWorkAsInADialog)
{
    ProbePage& page = Open(R"(edit field focus onblur="call Note blur"
                              button off inactive
                              button option check onclick="call Note option"
                              button arrow notab
                              button back onclick="call Note back"
                              button next default onclick="call Note next"
                              button quit cancel onclick="call Note quit"
                              key Ctrl+N do="call Note shortcut"
                              key WheelDown do="call Note wheel")");
    const std::pair<KeyInput, Diary> steps[] = {{{VK_RETURN}, {"next"}},
                                                {{VK_SPACE}, {}},
                                                {{VK_TAB}, {"blur"}},
                                                {{VK_SPACE}, {"option"}},
                                                {{VK_RETURN}, {"next"}},
                                                {{VK_TAB}, {}},
                                                {{VK_RETURN}, {"back"}},
                                                {{VK_ESCAPE}, {"quit"}},
                                                {{'N'}, {}},
                                                {{.code = 'N', .control = true}, {"shortcut"}}};
    for (const auto& [key, expected] : steps)
    {
        m_runner.Press(key);
        EXPECT_EQ(TakeDiary(), expected) << key.code;
    }
    for (int i = 0; i < 3; ++i)
        m_runner.Press({.code = VK_TAB, .shift = true});
    EXPECT_EQ(page.GetFocusButton()->GetName(), "quit");

    m_runner.Wheel({200, 200}, -2);
    SendMessageA(m_runner.GetHWnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(TakeDiary(), (Diary{"blur", "wheel", "wheel", "quit"}));

    // With its cancel button gone, the page is in the middle of something.
    page.KillButton("quit");
    SendMessageA(m_runner.GetHWnd(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(page.IsLeaving());
}

TEST_F(PageInput, AKnobDragsItsGroupWithinLimitsAndAHeldButtonRepeats)
{
    ProbePage& page = Open(R"(matrix Scroll at=0,100
                              button knob at=300,50 matrix=Scroll drag=Scroll dragy=0,100 ondrag="call Note moved"
                              button arrow repeat=20,5 ondown="call Note down")");
    m_runner.Drag("knob", 15, -30);
    EXPECT_EQ(m_runner.BoundsOf("knob").BottomLeft(), CPoint(300, 120));
    m_runner.Drag("knob", 0, -125);
    EXPECT_EQ(page.GetTransformMatrix("Scroll")->GetPosition(), CPoint(0, 0));
    EXPECT_EQ(TakeDiary(), (Diary{"moved", "moved"}));

    page.GetOnButton("arrow")->OnMouseDown({});
    EXPECT_TRUE(m_runner.RunUntil([] { return ProbePage::diary.size() >= 4; }));
}

TEST_F(PageInput, AnEditSelectsTypesAndUsesTheClipboard)
{
    ProbePage& page = Open("edit path size=200,24 maxchars=20 onchange=\"call Note changed\"");
    page.SetEditText("path", "C:\\Old\\Photos");
    page.Edit("path");
    EXPECT_EQ(TakeDiary(), Diary{});

    m_runner.Press(VK_END);
    m_runner.Press({.code = VK_LEFT, .shift = true, .control = true});
    m_runner.Press({.code = 'X', .control = true});
    EXPECT_EQ(ReadClipboardText(nullptr), "Photos");
    m_runner.Press({.code = VK_BACK, .control = true});
    m_runner.Type("Bär\b\\");
    m_runner.Press({.code = 'V', .control = true});
    EXPECT_EQ(page.GetEditText("path"), "C:\\Bär\\Photos");

    m_runner.ClickAt({page.GetProject()->GetDefaultFont().GetLength("C:\\") + 1, 12});
    m_runner.Press(VK_DELETE);
    WriteClipboardText(m_runner.GetHWnd(), "0123456789\r\nmore");
    m_runner.Press({.code = VK_INSERT, .shift = true});
    EXPECT_EQ(page.GetEditText("path"), "C:\\01234567är\\Photos");
    EXPECT_EQ(TakeDiary().size(), 9u);
    m_runner.Type("x");
    EXPECT_EQ(TakeDiary(), Diary{});
}

TEST_F(PageInput, AnEditThatIsRemovedForAQuestionComesBackWithTheFocusAndSwallowsTheClick)
{
    ProbePage& page =
        Open("edit path focus onblur=\"call Act\"\nbutton next at=100,0 onclick=\"call Note next\"");
    ProbePage::action = [](ProbePage& asking)
    {
        asking.Note("asked");
        asking.DuringRunLoop(0);
    };
    page.KillEdit("path");
    EXPECT_TRUE(page.SetEditText("path", "again")->HasFocus());
    m_runner.Click("next");
    EXPECT_EQ(TakeDiary(), Diary{"asked"});
}

} // namespace
