/*
 * Drives a real dialog with mouse and window messages to check the title bar and frame that it
 * draws and handles itself. The fixture adds a copy and a lock button before the window exists,
 * and most tests then open the dialog and act through the operator that Open returns. Expectations
 * come from three sides: the button objects, pixels read from the screen, and the counters and
 * help topics that the sample dialog and its fixture collect. Button rectangles count from the
 * window's corner, not from the client area.
 */
#include "SampleDialog.h"

#include "support/Screenshot.h"

using enum SystemButton::SysBtnID;
using testing::ElementsAre;

namespace
{

// Inside a title button's border and beside its picture.
constexpr CSize kOnFace(1, 3);

class Caption : public DialogTest
{
protected:
    Caption()
    {
        dialog.AddCopyBtn();
        dialog.AddLockBtn();
    }

    std::vector<SystemButton::SysBtnID> ScreenOrder()
    {
        std::list<SystemButton*> buttons;
        dialog.GetSystemButtons(buttons, true);
        std::vector<SystemButton::SysBtnID> ids;
        for (const SystemButton* button : buttons)
            ids.push_back(button->GetID());
        return ids;
    }

    SampleDialog dialog{kSizableTemplate};
};

} // namespace

TEST_F(Caption, ButtonsStandAtBothEndsOfAFrameOfItsOwn)
{
    const DialogOperator user = Open(dialog);
    const int width = user.Rect().Width();
    // The frame takes 4 pixels at the left, right and bottom and 23 at the top, hence 8 off the
    // width and 23 + 4 = 27 off the height.
    EXPECT_EQ(user.InClient(0, 0), user.InWindow(4, 23));
    EXPECT_EQ(dialog.GetClientRect().Size(), CSize(width - 8, user.Rect().Height() - 27));
    EXPECT_THAT(ScreenOrder(),
                ElementsAre(SysBtnCopy, SysBtnLock, SysBtnMinimize, SysBtnMaximize, SysBtnClose));
    // Buttons are 18 pixels square and stand 19 apart, so the second from the left starts at 5 +
    // 19 = 24.
    EXPECT_EQ(dialog.Button(SysBtnLock)->GetRect(), CRect(24, 3, 42, 21));
    EXPECT_EQ(dialog.Button(SysBtnClose)->GetRect(), CRect(width - 23, 3, width - 5, 21));

    dialog.SetSystemButton(static_cast<SystemButton::SysBtnID>(7), true);
    dialog.SetSystemButton(SysBtnClose, true);
    dialog.SetSystemButton(SysBtnRestore, true);
    dialog.AddDockBtn("");
    int left = 0, right = 0;
    dialog.CalcSystemButtonOffsets(left, right);
    // The four additions above widen the right side by only two buttons, from three to five, and
    // leave two on the left: 38 and 95 pixels.
    EXPECT_EQ(CSize(left, right), CSize(2 * 19, 5 * 19));

    dialog.SetDataLocked(true);
    dialog.AddHorizontalLine(&dialog.field, 14);
    dialog.Invalidate();
    PumpMessages();
    KeepScreenshot(dialog.m_hWnd, "dialog-title-buttons", 16);
}

TEST_F(Caption, TheFrameFollowsActivationAndKeepsNoTraceOfWhatIsGone)
{
    const DialogOperator user = Open(dialog);
    const CPoint edge = user.InWindow(0, 60);
    const CPoint minimize = dialog.PointOf(SysBtnMinimize, kOnFace);
    // A spot of the title bar without a button, used as the reference for what must show once a
    // button is removed.
    const CPoint bare = user.InWindow(200, 6);
    EXPECT_EQ(user.Pixel(edge), RGB(0x7C, 0x7C, 0x94));
    EXPECT_EQ(user.Pixel(minimize), RGB(255, 255, 255));

    dialog.SetSystemButton(SysBtnMinimize, false);
    EXPECT_EQ(user.Pixel(minimize), user.Pixel(bare));
    // The default handling of a new window text may paint a standard caption, so the frame's own
    // colour is checked again afterwards.
    dialog.SetWindowTextA("Renamed");
    EXPECT_EQ(user.Pixel(edge), RGB(0x7C, 0x7C, 0x94));

    mainWindow.SetActiveWindow();
    EXPECT_EQ(user.Pixel(edge), RGB(0xA9, 0xA9, 0xB6));
}

TEST_F(Caption, HoveringHeatsOneButtonAndShowsItsTip)
{
    const DialogOperator user = Open(dialog);
    // The cursor goes straight from one button to the next, so the first has to cool down without
    // the mouse leaving the title bar.
    user.MoveMouse(dialog.PointOf(SysBtnMaximize));
    user.MoveMouse(dialog.PointOf(SysBtnClose));
    EXPECT_EQ(dialog.Button(SysBtnMaximize)->GetState(), SystemButton::Normal);
    EXPECT_NE(user.Pixel(dialog.PointOf(SysBtnClose, kOnFace)), RGB(255, 255, 255));
    EXPECT_TRUE(WaitUntil([] { return VisibleTip() == "Close"; }));

    user.MoveMouse(CPoint(0, 0));
    // The button returns to normal only after messages have run, hence the wait before its pixel
    // and the tip are read.
    EXPECT_TRUE(WaitUntil([&] { return dialog.Button(SysBtnClose)->GetState() == SystemButton::Normal; }));
    EXPECT_EQ(user.Pixel(dialog.PointOf(SysBtnClose, kOnFace)), RGB(255, 255, 255));
    EXPECT_EQ(VisibleTip(), "");
}

TEST_F(Caption, AButtonActsOnReleaseAndNeverDragsTheWindow)
{
    const DialogOperator user = Open(dialog);
    const CRect place = user.Rect();
    user.MouseDown(dialog.PointOf(SysBtnLock));
    EXPECT_EQ(dialog.Button(SysBtnLock)->GetState(), SystemButton::Held);
    // The press began on the lock button but ends in the client area, so it must neither lock the
    // data nor move the window.
    user.MouseUp(user.InClient(50, 70));
    EXPECT_FALSE(dialog.IsDataLocked());
    EXPECT_EQ(user.Rect(), place);

    user.Click(dialog.PointOf(SysBtnCopy));
    user.Click(dialog.PointOf(SysBtnLock));
    EXPECT_TRUE(dialog.IsCopyButtonPressed() && dialog.IsDataLocked());
    EXPECT_EQ(dialog.drags, 0);

    user.MouseDown(dialog.PointOf(SysBtnCopy));
    // An offset of 30 from the button's top at 3 is window row 33, ten rows below the start of the
    // client area. Leaving the pressed copy button this way starts a drag, whereas the plain
    // clicks above started none.
    user.MouseUp(dialog.PointOf(SysBtnCopy, {12, 30}));
    EXPECT_GT(dialog.drags, 0);

    user.Click(dialog.PointOf(SysBtnClose));
    EXPECT_FALSE(dialog.HasWindow());
}

TEST_F(Caption, AWindowMadeWithoutATemplateTradesItsStyleForButtons)
{
    // The style bits for the system menu and the minimize box turn into buttons and vanish from
    // the style. WS_MAXIMIZEBOX stays set but yields no button on this window, which has no sizing
    // frame.
    ASSERT_TRUE(dialog.CreateEx(0, nullptr, "Tools", WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
                                CRect(100, 100, 400, 300), &mainWindow, 0));
    EXPECT_THAT(ScreenOrder(), ElementsAre(SysBtnCopy, SysBtnLock, SysBtnMinimize, SysBtnClose));
    EXPECT_EQ(dialog.GetStyle() & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), DWORD(WS_MAXIMIZEBOX));
    EXPECT_TRUE(dialog.GetExStyle() & WS_EX_TOOLWINDOW);
}

TEST_F(Caption, DataCannotBeLockedWithoutTheButton)
{
    dialog.SetSystemButton(SysBtnLock, false);
    // Without its button the request is ignored without an error, so a caller has to ask
    // IsDataLocked for the outcome.
    dialog.SetDataLocked(true);
    EXPECT_FALSE(dialog.IsDataLocked());
}

TEST_F(Caption, TheFrameMovesAndSizesTheWindow)
{
    const DialogOperator user = Open(dialog);
    const CSize size = user.Rect().Size();
    const auto hit = [&](int x, int y) {
        // WM_NCHITTEST carries screen coordinates, so the window-relative point is converted
        // first.
        return dialog.SendMessageA(WM_NCHITTEST, 0, MAKELPARAM(user.InWindow(x, y).x, user.InWindow(x, y).y));
    };
    EXPECT_EQ(hit(150, 12), HTCAPTION);
    EXPECT_EQ(hit(150, 1), HTTOP);
    EXPECT_EQ(hit(1, 60), HTLEFT);
    // The corner reaches further along the edge than the frame is thick: 8 pixels from the right
    // side still sizes in both directions.
    EXPECT_EQ(hit(size.cx - 8, size.cy - 1), HTBOTTOMRIGHT);
    EXPECT_EQ(hit(4, 23), HTCLIENT);

    const CPoint corner = user.Rect().TopLeft();
    user.Drag(user.InWindow(150, 12), user.InWindow(190, 42));
    EXPECT_EQ(user.Rect().TopLeft(), corner + CSize(40, 30));

    // Windows normally answers a double click on the caption by maximizing the window; this dialog
    // must not.
    dialog.SendMessageA(WM_NCLBUTTONDBLCLK, HTCAPTION);
    EXPECT_FALSE(dialog.IsZoomed());
    dialog.ModifyStyle(WS_THICKFRAME, 0);
    // The same point gave HTLEFT above; without a sizing frame it is a plain border.
    EXPECT_EQ(hit(1, 60), HTBORDER);
}

TEST_F(Caption, SizeButtonsFollowTheWindowState)
{
    const DialogOperator user = Open(dialog);
    const CRect place = user.Rect();
    user.Click(dialog.PointOf(SysBtnMaximize));
    EXPECT_TRUE(dialog.IsZoomed());
    EXPECT_EQ(user.Rect().Width(), GetSystemMetrics(SM_CXMAXIMIZED));
    // Restore stands in the place of the button that led to the present state: of maximize here,
    // of minimize further down, where maximize is missing altogether.
    EXPECT_THAT(ScreenOrder(),
                ElementsAre(SysBtnCopy, SysBtnLock, SysBtnMinimize, SysBtnRestore, SysBtnClose));

    user.Click(dialog.PointOf(SysBtnRestore));
    EXPECT_EQ(user.Rect(), place);

    user.Click(dialog.PointOf(SysBtnMinimize));
    EXPECT_TRUE(dialog.IsIconic());
    EXPECT_THAT(ScreenOrder(), ElementsAre(SysBtnCopy, SysBtnLock, SysBtnRestore, SysBtnClose));

    // This restore bypasses the title buttons, which must follow the window's state all the same.
    dialog.SendMessageA(WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_THAT(ScreenOrder(),
                ElementsAre(SysBtnCopy, SysBtnLock, SysBtnMinimize, SysBtnMaximize, SysBtnClose));
}

TEST_F(Caption, AMinimizedDialogIsShownAgainAsItWasHidden)
{
    struct Counting : SampleDialog
    {
        LRESULT WindowProc(UINT id, WPARAM wParam, LPARAM lParam) override
        {
            // A nonzero wParam means that the window is being shown, so hiding is not counted.
            showings += id == WM_SHOWWINDOW && wParam;
            return SampleDialog::WindowProc(id, wParam, lParam);
        }
        int showings = 0;
    } minimized;
    Open(minimized);
    minimized.OnMinimizeClicked();
    minimized.ShowWindow(SW_HIDE);
    // Opening and minimizing have raised the count already; only the messages of the next call
    // matter.
    minimized.showings = 0;
    minimized.ShowWindow(SW_SHOW);
    EXPECT_TRUE(minimized.IsWindowVisible() && minimized.IsIconic());
    EXPECT_LE(minimized.showings, 2) << "Showing must not call itself without end.";
}

TEST_F(Caption, TheCopyAndLockButtonsHaveMenus)
{
    const DialogOperator user = Open(dialog);
    // The menu is told as its ids, with '-' before a greyed item and '+' before a checked one.
    const auto choose = [&](SystemButton::SysBtnID button, UINT choice)
    {
        std::string items;
        // The script has to exist before the right click, because the menu opens and closes within
        // that call. It notes the items while the menu is open, then returns the id to pick.
        const WhenMenuOpens script(
            [&](HMENU menu)
            {
                for (int i = 0; i < GetMenuItemCount(menu); ++i)
                {
                    const UINT state = GetMenuState(menu, i, MF_BYPOSITION);
                    items += state & MF_SEPARATOR ? ""
                             : state & MF_GRAYED  ? "-"
                             : state & MF_CHECKED ? "+"
                                                  : "";
                    items += state & MF_SEPARATOR ? "|" : std::to_string(GetMenuItemID(menu, i));
                }
                return choice;
            });
        user.RightClick(dialog.PointOf(button));
        return items;
    };

    // Read as: item 3 greyed, item 4, a separator, items 6 and 8. Picking 4 resets.
    EXPECT_EQ(choose(SysBtnCopy, 4), "-34|68");
    EXPECT_EQ(dialog.resets, 1);
    dialog.SetCopyButtonContextMenuResetText("");
    // An empty reset text removes item 4 and makes item 3 available, which presses the copy
    // button.
    EXPECT_EQ(choose(SysBtnCopy, 3), "3|68");
    EXPECT_TRUE(dialog.IsCopyButtonPressed());
    EXPECT_EQ(choose(SysBtnLock, 5), "+5|78");
    // Picking item 5 in the call before has cleared its check mark.
    EXPECT_EQ(choose(SysBtnLock, 7), "5|78");
    choose(SysBtnCopy, 6);
    choose(SysBtnCopy, 8);
    // The first two topics appear as bare keys because the fixture's string table has no entry for
    // them; the third is the text of HLP_SAMPLE.
    EXPECT_THAT(helpTopics, ElementsAre("HLP_LOCKBUTTON", "HLP_COPYBUTTON", "About galleries"));
}
