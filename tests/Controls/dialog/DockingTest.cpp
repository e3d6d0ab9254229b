/*
 * Checks how a dialog changes between a floating window and a frameless child of the main window.
 * The fixture is itself the docker: the dialog calls it back, and it records each event, fits the
 * docked view into a pane and shows it. The recorded events therefore tell both that a change took
 * place and what caused it.
 */
#include "SampleDialog.h"

using testing::ElementsAre;

namespace
{

class Docking : public DialogTest, public DokkerControl
{
protected:
    void OnViewDocked(CKWDialog* view, bool flag) override
    {
        events.push_back(flag ? "docked" : "closed");
        // The dialog relies on its docker for its place and for being shown.
        view->ArrangeDockView(pane);
        view->ShowWindow(SW_SHOW);
    }

    void OnViewUndocked(CKWDialog*) override { events.push_back("undocked"); }

    std::vector<std::string> events;
    CRect pane{10, 20, 410, 320};
    SampleDialog dialog{kSizableTemplate};
};

} // namespace

TEST_F(Docking, ADialogBecomesAFramelessChildAndFloatsAgainAsItWas)
{
    const DialogOperator user = Open(dialog);
    const CRect floating = user.Rect();
    const DWORD style = dialog.GetStyle();
    dialog.ArrangeDockView(pane);
    // While the dialog floats, arranging it in a pane has no effect.
    EXPECT_EQ(user.Rect(), floating);

    dialog.AddHorizontalLine(70, -1, -1);
    dialog.DockView(mainWindow.m_hWnd, this, true);
    // Docking again with null arguments keeps the parent and the docker, yet the docker is told a
    // second time, hence two "docked" events in the end.
    dialog.DockView(nullptr, nullptr, true);
    EXPECT_TRUE(dialog.IsDocked() && dialog.Button(SystemButton::SysBtnDock));
    EXPECT_EQ(dialog.GetParent(), &mainWindow);
    EXPECT_EQ(dialog.GetStyle() & ~WS_CLIPSIBLINGS, DWORD(WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(dialog.GetRectIn(mainWindow), pane);
    // The client area fills the whole 400 by 300 pane, so neither title bar nor border is left.
    EXPECT_EQ(dialog.GetClientRect().Size(), pane.Size());
    EXPECT_EQ(user.Pixel(user.InClient(0, 70)), 0x8D8D8Du);

    CPoint corner(300, 200);
    dialog.UndockView(&corner);
    EXPECT_EQ(user.Rect(), CRect(corner, floating.Size()));
    EXPECT_EQ(dialog.GetStyle(), style);
    EXPECT_EQ(user.InClient(0, 0), user.InWindow(4, 23));
    EXPECT_THAT(events, ElementsAre("docked", "docked", "undocked"));
}

TEST_F(Docking, WithADockerEveryWayOfClosingDocks)
{
    const DialogOperator user = Open(dialog);
    dialog.DockView(mainWindow.m_hWnd, this, true);
    const std::pair<std::function<void()>, const char*> ways[] = {
        {[&] { user.Click(IDOK); }, "closed"},
        {[&] { dialog.CloseDialog(); }, "closed"},
        {[&] { user.Click(dialog.PointOf(SystemButton::SysBtnClose)); }, "closed"},
        {[&] { user.Click(dialog.PointOf(SystemButton::SysBtnDock)); }, "docked"},
    };
    for (const auto& [act, event] : ways)
    {
        // Each way starts from a floating dialog; the one before has left it docked.
        dialog.UndockView(nullptr);
        PumpMessages();
        act();
        EXPECT_TRUE(dialog.IsDocked() && user.IsOpen());
        // The dock button reports true to the docker and the other ways report false, though all
        // of them end docked.
        EXPECT_EQ(events.back(), event);
    }
}

TEST_F(Docking, TheMenuOffersTheOtherForm)
{
    const DialogOperator user = Open(dialog);
    dialog.DockView(mainWindow.m_hWnd, this, true);
    for (const UINT choice : {2u, 1u})
    {
        const WhenMenuOpens script(
            [&](HMENU menu)
            {
                // Commands 1 and 2 dock and undock, so 3 - choice is the other one, which must be
                // greyed because the dialog already has that form.
                EXPECT_TRUE(GetMenuState(menu, 3 - choice, MF_BYCOMMAND) & MF_GRAYED);
                return choice;
            });
        // A docked dialog has no title bar to click, so its client area is used instead.
        user.RightClick(dialog.IsDocked() ? user.InClient(5, 70) : user.InWindow(150, 12));
    }
    EXPECT_THAT(events, ElementsAre("docked", "undocked", "docked"));
}

TEST_F(Docking, AMinimizedDialogFloatsAgainAtItsNormalSize)
{
    const DialogOperator user = Open(dialog);
    const CSize size = user.Rect().Size();
    dialog.UndockView(nullptr);
    dialog.OnMinimizeClicked();
    dialog.DockView(mainWindow.m_hWnd, this, true);
    dialog.UndockView(nullptr);
    // The dialog was minimized when it was docked; floating again must bring back neither that
    // state nor the small size.
    EXPECT_FALSE(dialog.IsIconic());
    EXPECT_EQ(user.Rect().Size(), size);
}
