/*
 * Checks what the dialog lays out and paints in its client area: the band of modal buttons,
 * separator lines, frames around controls, and tooltips. Each test changes the layout through the
 * dialog's methods, then compares control rectangles or single pixels with positions worked out
 * from the controls.
 */
#include "SampleDialog.h"

namespace
{

constexpr COLORREF kLine = 0xBEBEBE;

class ClientArea : public DialogTest
{
protected:
    COLORREF PixelAt(int x, int y)
    {
        // Asks for a repaint first, so that the pixel shows lines and frames changed since the
        // last painting.
        dialog.Invalidate();
        return user.Pixel(user.InClient(x, y));
    }

    SampleDialog dialog;
    // Opening happens in this initializer, so the dialog has to be declared before it.
    DialogOperator user = Open(dialog);
};

} // namespace

TEST_F(ClientArea, ModalButtonsAreCentredOnTheirBand)
{
    // Resizing takes differences, so the present size is subtracted to reach a client area of 300
    // by 200.
    dialog.ResizeDialogWindow(300 - dialog.GetClientRect().Width(), 200 - dialog.GetClientRect().Height());
    // Two buttons of 80 and a gap of 8 make 168, which leaves (300 - 168) / 2 = 66 on either side.
    EXPECT_EQ(dialog.ok.GetRectIn(dialog), CRect(66, 168, 146, 192));
    EXPECT_EQ(dialog.cancel.GetRectIn(dialog), CRect(154, 168, 234, 192));
    EXPECT_EQ(user.Pixel(user.InClient(10, 160)), 0xA0A0A0u);
    EXPECT_EQ(user.Pixel(user.InClient(299, 199)), 0xD9D0D0u);

    dialog.cancel.ShowWindow(SW_HIDE);
    dialog.ArrangeModalButtons();
    // The visible button is centred alone, at (300 - 80) / 2 = 110, while the hidden one keeps its
    // old place.
    EXPECT_EQ(dialog.ok.GetRectIn(dialog).left, 110);
    EXPECT_EQ(dialog.cancel.GetRectIn(dialog).left, 154);

    // A button that is already on the band is refused; after the removal below it can be added
    // again.
    EXPECT_FALSE(dialog.AddModalButton(&dialog.ok, "COMMON_CANCEL"));
    dialog.RemoveModalButtons();
    EXPECT_NE(user.Pixel(user.InClient(10, 180)), 0xD9D0D0u);
    EXPECT_TRUE(dialog.AddModalButton(&dialog.ok, "OK"));
    EXPECT_EQ(user.Text(IDOK), "Save");
}

TEST_F(ClientArea, LinesAreNumberedAndCanBeMoved)
{
    const int y = dialog.field.GetRectIn(dialog).bottom + 4;
    const int right = dialog.GetClientRect().right;
    EXPECT_EQ(dialog.AddHorizontalLine(nullptr, 4), 0);
    EXPECT_EQ(dialog.AddHorizontalLine(&dialog.field, 4), 1);
    EXPECT_EQ(dialog.AddVerticalLine(&dialog.field, dialog.GetDlgItem(kNote), 8, 20), 2);
    EXPECT_EQ(PixelAt(1, y), kLine);
    EXPECT_EQ(PixelAt(right - 2, y), kLine);
    EXPECT_EQ(PixelAt(dialog.field.GetRectIn(dialog).left + 20, y + 4), kLine);

    // Numbers start at 0, so after three additions no line has the number 3.
    EXPECT_FALSE(dialog.MoveLine(0, 0, 0, 9, 0) || dialog.MoveLine(3, 0, 0, 9, 0));
    EXPECT_TRUE(dialog.MoveLine(1, &dialog.field, 6));
    EXPECT_NE(PixelAt(1, y), kLine);
    // The distance below the field grew from 4 to 6, so the line is found two pixels lower.
    EXPECT_EQ(PixelAt(1, y + 2), kLine);
}

TEST_F(ClientArea, SubLinesBranchOnlyToChildrenRightOfTheTrunk)
{
    CWnd* const note = dialog.GetDlgItem(kNote);
    // Moves the note clear of the trunk. With the shift of 20 and the offset of 5 the trunk runs
    // 15 pixels left of it; unmoved, the note would begin 5 pixels left of the trunk.
    dialog.ShiftButtonPosition(note, 20, 0);
    std::list<CWnd*> children{&dialog.field, note};
    EXPECT_EQ(dialog.AddSubLines(dialog.GetDlgItem(kLabel), children, 5), 2);
    EXPECT_EQ(dialog.AddSubLines(dialog.GetDlgItem(kLabel), nullptr, 5), 0);

    const CRect rect = note->GetRectIn(dialog);
    EXPECT_EQ(PixelAt(rect.left - 1, rect.top + (rect.Height() + 1) / 2), kLine);
    EXPECT_EQ(PixelAt(rect.left - 15, dialog.GetYPosBetween(&dialog.field, note, 0.5)), kLine);
}

TEST_F(ClientArea, AFrameFollowsItsControlOverTheChosenBackground)
{
    constexpr COLORREF kBackground = RGB(250, 240, 200);
    CWnd* const note = dialog.GetDlgItem(kNote);
    dialog.SetBkColor(kBackground);
    dialog.SetDlgItemLineColor(RGB(200, 0, 0));
    dialog.AddChildCtrl(note, true, "");
    dialog.ShiftButtonPosition(note, 0, 10);
    const CRect rect = note->GetRectIn(dialog);
    // The frame lies one pixel outside the control and has to be drawn at the shifted place.
    EXPECT_EQ(PixelAt(rect.left - 1, rect.top), RGB(200, 0, 0));

    dialog.RemoveChildCtrl(note);
    EXPECT_EQ(PixelAt(rect.left - 1, rect.top), kBackground);
}

TEST_F(ClientArea, TipsShowOverControlsAndRectangles)
{
    CRect area(0, 100, 100, 120);
    dialog.AddChildCtrl(&dialog.field, false, "One\nTwo");
    ASSERT_TRUE(dialog.AddToolTip(&dialog, "Old", &area, 1, -1));
    dialog.SetToolTipText(&dialog, "Area", 1);

    user.MoveMouse(user.Rect(kField).CenterPoint());
    // The line feed of the given text comes back as a line feed followed by a carriage return.
    EXPECT_TRUE(WaitUntil([] { return VisibleTip() == "One\n\rTwo"; }));
    user.MoveMouse(user.InClient(10, 110));
    EXPECT_TRUE(WaitUntil([] { return VisibleTip() == "Area"; }));
    dialog.ReleaseToolTip(&dialog, 1);
    EXPECT_EQ(VisibleTip(), "");
}
