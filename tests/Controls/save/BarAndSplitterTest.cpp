/*
 * Puts a button bar and a splitter host into real windows and checks where their children land,
 * what they paint and what they send or store. The Bar fixture starts with two buttons on the bar
 * and a third one spare; Lefts reduces a layout to one number for each button, and PictureOf reads
 * a button's pixels for comparison. The splitter test drags the bar between two panes and then
 * reads the height kept in the profile.
 */
#include "Controls/GripSplitter.h"
#include "Controls/bar/ButtonBar.h"
#include "Controls/dialog/SampleDialog.h"
#include "resources/SaveDialogIds.h"
#include "support/Screenshot.h"

#include <array>
#include <vector>

namespace
{

using testing::ElementsAre;

constexpr int kMenuButton = 108;
constexpr UINT kFirst = 200;
constexpr UINT kSecond = 201;

class CommandRecorder : public CWnd
{
public:
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        // The low word of wParam is the command ID; the high word holds the notification code.
        // Returning TRUE marks the command as handled.
        commands.push_back(LOWORD(wParam));
        return TRUE;
    }
};

class Bar : public DialogTest
{
protected:
    Bar()
    {
        window.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 200), &mainWindow, 0);
        bar.Create("", WS_VISIBLE, CRect(0, 0, 200, 21), &window, 1);
        bar.Init(IDB_BAR_GLYPHS, 26);
        // The buttons start hidden and without a size, and the bar shows and places them once they
        // are added. The third is left out, so Lefts reports -1 for it until a test adds it.
        for (UINT i = 0; i < buttons.size(); ++i)
            buttons[i].Create("Command\tCtrl+K", BS_OWNERDRAW, CRect(), &window, kFirst + i);
        // The number after the button is its glyph: button 0 looks like button 1 once it is given
        // glyph 2.
        bar.AddButton(&buttons[0], 0, 26, true);
        bar.AddButton(&buttons[1], 2, 26, true);
    }

    // Of each button; -1 for a hidden one.
    std::vector<int> Lefts() const
    {
        std::vector<int> lefts;
        for (const CImageButton& button : buttons)
            lefts.push_back(button.IsWindowVisible() ? button.GetRectIn(bar).left : -1);
        return lefts;
    }

    // What a button shows once it has painted all that is due, after a repaint; or else what it shows
    // now, before anything else is painted.
    std::vector<COLORREF> PictureOf(CImageButton& button, bool repaint = true) const
    {
        if (repaint)
        {
            button.Invalidate(false);
            // The colour is thrown away; the call is made so that the pending repaint happens
            // before the pixels are read.
            DialogOperator(window.m_hWnd).Pixel(button.GetWindowRect().TopLeft());
        }
        std::vector<COLORREF> picture;
        const HDC dc = GetDC(button.m_hWnd);
        const CRect client = button.GetClientRect();
        for (int y = 0; y < client.bottom; ++y)
        {
            for (int x = 0; x < client.right; ++x)
                picture.push_back(GetPixel(dc, x, y));
        }
        ReleaseDC(button.m_hWnd, dc);
        return picture;
    }

    CommandRecorder window;
    CButtonBar bar;
    std::array<CImageButton, 3> buttons;
};

TEST_F(Bar, LaysOutItsGroups)
{
    // Buttons start at 1 and stand 2 pixels apart: 1 + 26 + 2 = 29.
    EXPECT_THAT(Lefts(), ElementsAre(1, 29, -1));
    // Adding a button that is already on the bar moves it to the end and returns its new position.
    EXPECT_EQ(bar.AddButton(&buttons[0], 0, 26, true), 1);
    EXPECT_THAT(Lefts(), ElementsAre(29, 1, -1));
    bar.AddRightButton(&buttons[2], 3, 30, true, CImageButton::kNoGlyph, nullptr);
    EXPECT_THAT(Lefts(), ElementsAre(29, 1, 152));
    bar.RemoveRightButton(&buttons[2]);
    bar.ReplaceButton(&buttons[1], &buttons[2]);
    // Button 2 takes the first place with the width of 30 it was given on the right, so button 0
    // follows at 1 + 30 + 2 = 33.
    EXPECT_THAT(Lefts(), ElementsAre(33, -1, 1));
    EXPECT_FALSE(bar.Contains(&buttons[1]));
    EXPECT_FALSE(bar.SetButtonImages(&buttons[0], 13, CImageButton::kNoGlyph));
    bar.ShowWindow(SW_HIDE);
    // IsWindowVisible is also false for a child whose parent is hidden, hence -1 throughout.
    EXPECT_THAT(Lefts(), ElementsAre(-1, -1, -1));
}

TEST_F(Bar, MakesRoomForInsertedAndWidenedButtons)
{
    EXPECT_EQ(bar.AddWindow(&buttons[2], 40), 2);
    // Inserting a window already on the bar moves it too: it takes 40 pixels in front, so the
    // others start at 1 + 40 + 2 = 43 and 43 + 26 + 2 = 71.
    bar.InsertButton(&buttons[2], 0);
    EXPECT_THAT(Lefts(), ElementsAre(43, 71, 1));

    // The extra widths add up: 26 + 3 + 7 = 36, which puts button 1 at 43 + 36 + 2 = 81, and at 1
    // + 36 + 2 = 39 once button 2 is gone.
    buttons[0].SetExtraWidth(3, 7);
    bar.RecalcLayout();
    EXPECT_THAT(Lefts(), ElementsAre(43, 81, 1));
    bar.RemoveButton(&buttons[2]);
    EXPECT_THAT(Lefts(), ElementsAre(1, 39, -1));
}

TEST_F(Bar, OffersEnabledButtonsThatDoNotFitInItsMenu)
{
    const DialogOperator user(window.m_hWnd);
    // The two buttons end at 55, and 20 more pixels are needed for both to stay. At 74 the second
    // one gives way.
    bar.MoveWindow(0, 0, 75, 21);
    EXPECT_TRUE(bar.DoAllButtonsFit());
    bar.MoveWindow(0, 0, 74, 21);
    bar.ShowWindow(SW_HIDE);
    bar.ShowWindow(SW_SHOW);
    EXPECT_THAT(Lefts(), ElementsAre(1, -1, -1));

    buttons[0].EnableWindow(FALSE);
    {
        const WhenMenuOpens menu(
            [&](HMENU items)
            {
                char text[20] = "";
                GetMenuStringA(items, 0, text, sizeof text, MF_BYPOSITION);
                // The button's text is "Command\tCtrl+K"; the menu shows just the part before the
                // tab.
                EXPECT_STREQ(text, "Command");
                EXPECT_EQ(GetMenuItemCount(items), 1);
                KeepScreenshot(window.m_hWnd, "button-bar");
                // The returned ID counts as the chosen item and must reach the parent window as
                // one command.
                return kSecond;
            });
        user.MouseDown(user.Rect(kMenuButton).CenterPoint());
        user.MouseUp(user.Rect(kMenuButton).CenterPoint());
    }
    EXPECT_THAT(window.commands, ElementsAre(kSecond));
}

TEST_F(Bar, PaintsTheGlyphItIsGivenAndAHotFaceUnderTheCursorButNoFocusMark)
{
    const DialogOperator user(window.m_hWnd);
    const std::vector<COLORREF> first = PictureOf(buttons[0]);
    const std::vector<COLORREF> third = PictureOf(buttons[1]);
    // The comparisons below mean something only if the two glyphs look different.
    ASSERT_NE(first, third);

    // A glyph that the strip lacks is kept, and shows nothing of another.
    EXPECT_FALSE(bar.SetButtonImages(&buttons[0], 13, CImageButton::kNoGlyph));
    EXPECT_NE(PictureOf(buttons[0]), first);
    EXPECT_TRUE(bar.SetButtonImages(&buttons[0], 2, CImageButton::kNoGlyph));
    EXPECT_EQ(PictureOf(buttons[0]), third);
    bar.SetButtonImages(&buttons[0], 0, CImageButton::kNoGlyph);

    // Windows has a button paint the change of focus alone, which a repaint would cover.
    SendMessageA(window.m_hWnd, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    // With UISF_HIDEFOCUS cleared, buttons are free to draw a focus mark. The picture must still
    // match here, so that a later difference could come from the focus alone.
    ASSERT_EQ(PictureOf(buttons[0]), first);
    buttons[0].SetFocus();
    ASSERT_EQ(GetFocus(), buttons[0].m_hWnd);
    EXPECT_EQ(PictureOf(buttons[0], /*repaint=*/false), first);
    KeepScreenshot(window.m_hWnd, "button-bar-focus");
    EXPECT_EQ(PictureOf(buttons[0]), first);
    buttons[1].SetFocus();
    EXPECT_EQ(PictureOf(buttons[0], /*repaint=*/false), first);

    // The face follows the cursor even where a disabled button does not track it.
    buttons[1].EnableWindow(FALSE);
    const std::vector<COLORREF> disabled = PictureOf(buttons[1]);
    user.MoveMouse(buttons[1].GetWindowRect().CenterPoint());
    const std::vector<COLORREF> hot = PictureOf(buttons[1]);
    EXPECT_NE(hot, disabled);
    user.MoveMouse(CPoint(0, 0));
    EXPECT_EQ(PictureOf(buttons[1]), disabled);
    user.MoveMouse(buttons[0].GetWindowRect().CenterPoint());
    EXPECT_NE(PictureOf(buttons[0]), first);
}

class DateSplitter : public DialogTest
{
protected:
    int StoredHeight() const { return application.GetProfileInt("DateSplitterHeight", "Pane1", -1); }
};

TEST_F(DateSplitter, FollowsItsHostAndKeepsTheDraggedHeight)
{
    const DialogOperator user(mainWindow.m_hWnd);
    CStatic top;
    CStatic bottom;
    top.Create("", WS_VISIBLE, CRect(), &mainWindow, 1);
    bottom.Create("", WS_VISIBLE, CRect(), &mainWindow, 2);
    {
        CDirectoryDateSplitter host;
        host.Create("", WS_VISIBLE | SS_NOTIFY, CRect(0, 0, 50, 50), &mainWindow, 3);
        host.CreateSplitter(&top, &bottom);
        host.MoveWindow(0, 0, 204, 210);
        // Inside a border of 2 pixels the host has 200 by 206 left; a bar of 6 pixels leaves 100
        // for each pane.
        EXPECT_EQ(top.GetRectIn(host), CRect(2, 2, 202, 102));
        for (const int x : {83, 115})
            EXPECT_EQ(user.Pixel(user.InClient(x, 104)), RGB(0, 0, 0));
        EXPECT_NE(user.Pixel(user.InClient(119, 104)), RGB(0, 0, 0));

        user.Drag(user.InClient(20, 104), user.InClient(20, 74));
        // Dragging up by 30 makes the top pane 70 high, so the bottom one starts at 2 + 70 + 6 =
        // 78.
        EXPECT_EQ(bottom.GetRectIn(host), CRect(2, 78, 202, 208));
        host.DestroyWindow();
    }
    EXPECT_EQ(StoredHeight(), 70);

    // A host that never had a window has no height to keep, and destroying it must not overwrite
    // the stored one.
    std::make_unique<CDirectoryDateSplitter>().reset();
    EXPECT_EQ(StoredHeight(), 70);
}

} // namespace
