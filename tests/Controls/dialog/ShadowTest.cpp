/*
 * Checks the drop shadow of a dialog: the alpha values at single pixels, then the shadow's place
 * and visibility while its dialog moves, hides and docks, and the two settings that must both
 * permit it. FindShadow pumps messages before it looks the window up by title, so a check sees the
 * state after pending work is done.
 */
#include "SampleDialog.h"

#include "Controls/dialog/ShadowWindow.h"

using Shadow = DialogTest;

namespace
{

CWnd* FindShadow()
{
    PumpMessages();
    return CWnd::FromHandle(FindWindowA(nullptr, "ShadowWindow"));
}

HWND VisibleWindowBehind(HWND window)
{
    do
        window = GetWindow(window, GW_HWNDNEXT);
    while (window && !IsWindowVisible(window));
    return window;
}

} // namespace

TEST(ShadowAlpha, FadesInFromTheEdgesAroundRoundCorners)
{
    constexpr struct
    {
        int row, column, alpha;
    } kCases[] = {{0, 20, 0},  {11, 20, 146}, {12, 20, 0},   {0, 0, 0},   {9, 8, 93},    {50, 5, 66},
                  {50, 88, 0}, {50, 89, 133}, {69, 20, 133}, {79, 20, 0}, {69, 89, 133}, {12, 11, 146}};
    for (const auto [row, column, alpha] : kCases)
        EXPECT_EQ(ShadowAlpha(CSize(100, 80), row, column), alpha) << row << ", " << column;
}

TEST_F(Shadow, StaysBehindItsDialogForAsLongAsThatIsShown)
{
    SampleDialog dialog;
    dialog.EnableDropShadow();
    Open(dialog);
    CWnd* const shadow = FindShadow();
    ASSERT_TRUE(shadow && shadow->IsWindowVisible());
    dialog.MoveWindow(100, 100, 300, 200);
    // The dialog spans 100 to 400 across and 100 to 300 down, so the shadow starts 2 pixels
    // outside its top left corner and ends 6 beyond the right and bottom edges.
    EXPECT_EQ(shadow->GetWindowRect(), CRect(98, 98, 406, 306));
    EXPECT_EQ(VisibleWindowBehind(dialog.m_hWnd), shadow->m_hWnd);
    EXPECT_TRUE(dialog.ok.HasFocus());

    // The main window is activated first; otherwise the dialog would still be active and the last
    // check would prove nothing.
    mainWindow.SetActiveWindow();
    shadow->SetActiveWindow();
    EXPECT_EQ(GetActiveWindow(), dialog.m_hWnd);

    dialog.ShowWindow(SW_HIDE);
    EXPECT_FALSE(FindShadow());
    dialog.ShowWindow(SW_SHOW);
    EXPECT_TRUE(FindShadow());
    dialog.DockView(mainWindow.m_hWnd, nullptr, false);
    dialog.UndockView(nullptr);
    EXPECT_FALSE(FindShadow());
}

TEST_F(Shadow, NeedsBothTheDialogAndTheProfileToWantIt)
{
    SampleDialog plain, vetoed;
    Open(plain);
    application.WriteProfileInt("Display", "Shadow", 0);
    vetoed.EnableDropShadow();
    Open(vetoed);
    EXPECT_FALSE(FindShadow());
}
