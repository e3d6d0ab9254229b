#include "Controls/CaptionFitting.h"
#include "Controls/KWButton.h"
#include "Controls/KWCheckBox.h"
#include "Controls/KWEdit.h"
#include "Controls/KWStatic.h"
#include "Controls/dialog/SampleDialog.h"
#include "skin/Menu.h"
#include "support/Screenshot.h"

#include <commctrl.h>
#include <mmsystem.h>

#include <algorithm>
#include <vector>

namespace
{

constexpr int kId = 7;
constexpr UINT kRepeatMessage = WM_APP + 1;
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kCyan = RGB(0, 255, 255);
constexpr COLORREF kBackground = RGB(241, 241, 245);
constexpr CRect kPlace(20, 30, 140, 54);

// A parent that keeps the messages it gets.
class Panel : public CWnd
{
public:
    std::vector<MSG> Received(UINT id) const
    {
        std::vector<MSG> found;
        std::ranges::copy_if(m_received, std::back_inserter(found),
                             [&](const MSG& m) { return m.message == id; });
        return found;
    }

protected:
    LRESULT WindowProc(UINT id, WPARAM wParam, LPARAM lParam) override
    {
        m_received.push_back({m_hWnd, id, wParam, lParam, timeGetTime(), {}});
        return CWnd::WindowProc(id, wParam, lParam);
    }

private:
    std::vector<MSG> m_received;
};

class Controls : public DialogTest
{
protected:
    HWND CreatePanel()
    {
        panel.CreateEx(0, AfxRegisterWndClass(0, nullptr, background.Get()), "",
                       WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, CRect(100, 100, 520, 330), &mainWindow, 0);
        return panel.m_hWnd;
    }

    // Takes a control over, as a dialog does with those of its template.
    void Adopt(CWnd& control, const char* className, const char* text, DWORD style = 0, CRect place = kPlace)
    {
        control.SubclassWindow(CreateWindowExA(CString(className) == "Edit" ? WS_EX_CLIENTEDGE : 0, className,
                                               text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                                               place.Width(), place.Height(), panel.m_hWnd, HMENU(kId),
                                               nullptr, nullptr));
        control.SetFont(g_PaintManager->GetNormalFont(), false);
    }

    static CPoint In(const CWnd& control, int x, int y)
    {
        return control.GetWindowRect().TopLeft() + CSize(x, y);
    }

    static COLORREF Pixel(CWnd& control, int x, int y)
    {
        RedrawWindow(control.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
        return GetPixel(CWindowDC(control.m_hWnd), x, y);
    }

    // The bounds of the dark pixels.
    static CRect Ink(CWnd& control)
    {
        Pixel(control, 0, 0);
        const CClientDC dc(control.m_hWnd);
        const CSize size = control.GetClientRect().Size();
        CRect ink;
        for (int i = 0; i < size.cx * size.cy; ++i)
        {
            const CRect pixel(CPoint(i % size.cx, i / size.cx), CSize(1, 1));
            if (GetGValue(GetPixel(dc, pixel.left, pixel.top)) < 128)
                UnionRect(&ink, &ink, &pixel);
        }
        return ink;
    }

    static CBitmap Strip(std::initializer_list<COLORREF> colors)
    {
        CBitmap strip(CreateCompatibleBitmap(CClientDC(nullptr), 30 * colors.size(), 20));
        for (int x = 0; const COLORREF color : colors)
        {
            CBitmapDC dc(strip);
            dc.FillSolidRect(x, 0, 30, 20, color);
            dc.SetPixelV(x, 0, 0x030201);
            x += 30;
        }
        return strip;
    }

    UniqueBrush background{CreateSolidBrush(kBackground)};
    Panel panel;
    DialogOperator user{CreatePanel()};
    CKWButton button;
    CKWStatic label;
    CKWEdit edit;
};

TEST(CaptionFitting, ShortensFromTheEnd)
{
    const auto measure = [](const CString& text) { return 10 * text.GetLength(); };
    const std::pair<int, const char*> cases[] = {
        {80, "Continue"}, {79, "Cont..."}, {40, "C..."}, {39, "C....."}, {4, "Continue"}};
    for (const auto& [width, expected] : cases)
        EXPECT_EQ(FitCaption("Continue", width, measure), expected) << width;
}

TEST_F(Controls, StandardButtonsGrowWithTheirCaption)
{
    Adopt(button, "Button", "OK");
    button.SetButtonType(0, "OK", true);
    EXPECT_EQ(button.GetWindowRect().Size(), kPlace.Size());
    button.SetButtonType(0, "ok", true);
    EXPECT_EQ(button.GetWindowRect().Size(), CSize(80, 24));

    button.SetText("Installation fortsetzen", CKWButton::kCentered);
    button.SetButtonType(0, "back", true);
    EXPECT_GT(button.GetWindowRect().Width(), 120);
}

TEST_F(Controls, AButtonReportsClicksDragsAndRightClicksToItsParent)
{
    Adopt(button, "Button", "OK");
    user.Click(kId);
    user.Click(kId);
    ASSERT_EQ(panel.Received(WM_COMMAND).size(), 2u);
    EXPECT_EQ(panel.Received(WM_COMMAND)[1].wParam, MAKEWPARAM(kId, BN_CLICKED)) << "A quick second click.";

    button.SendMessageA(WM_SETCURSOR, WPARAM(button.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursorA(GetModuleHandleA(nullptr), "HAND_CURSOR"));

    const std::size_t drags = panel.Received(WM_BUTTON_DRAG).size();
    button.SendMessageA(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    for (const int x : {200, 9, 12})
        button.SendMessageA(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, 6));
    button.SendMessageA(WM_LBUTTONUP, 0, MAKELPARAM(12, 6));
    ASSERT_EQ(panel.Received(WM_BUTTON_DRAG).size(), drags + 1);
    EXPECT_EQ(panel.Received(WM_BUTTON_DRAG).back().wParam, WPARAM(kId));
    EXPECT_EQ(panel.Received(WM_BUTTON_DRAG).back().lParam, MAKELPARAM(9, 6));

    user.RightClick(In(button, 3, 4));
    ASSERT_EQ(panel.Received(WM_RBUTTONUP).size(), 1u);
    EXPECT_EQ(panel.Received(WM_RBUTTONUP)[0].lParam, MAKELPARAM(23, 34));
}

// A child of the button becomes a tool once the mouse moves over it, and the button names its id.
TEST_F(Controls, AButtonsTooltipsNameTheControlIdOfItsChildren)
{
    constexpr int kChildId = 42;
    Adopt(button, "Button", "OK");
    const HWND child = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 2, 2, 10, 10, button.m_hWnd,
                                       HMENU(kChildId), nullptr, nullptr);
    MSG move{child, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1), timeGetTime(), In(button, 5, 5)};
    CWnd::WalkPreTranslateTree(nullptr, &move);

    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = button.m_hWnd;
    tool.uId = reinterpret_cast<UINT_PTR>(child);
    HWND tip = nullptr;
    do
        tip = FindWindowExA(nullptr, tip, TOOLTIPS_CLASSA, nullptr);
    while (tip && !SendMessageA(tip, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool)));
    ASSERT_TRUE(tip);

    char text[80] = "";
    tool.lpszText = text;
    SendMessageA(tip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(text, "Control ID = 42");
}

TEST_F(Controls, AHeldButtonRepeatsAfterTheDelayUntilTheCursorLeaves)
{
    Adopt(button, "Button", "More");
    button.SetAutoRepeat(300, 20, kRepeatMessage);
    const DWORD pressed = timeGetTime();
    user.MouseDown(In(button, 5, 5));
    ASSERT_TRUE(WaitUntil([&] { return panel.Received(kRepeatMessage).size() >= 3; }));
    EXPECT_GE(panel.Received(kRepeatMessage)[0].time - pressed, 280u);
    EXPECT_EQ(panel.Received(kRepeatMessage)[0].wParam, WPARAM(kId));

    user.MoveMouse(In(button, 5, 90));
    const std::size_t repeats = panel.Received(kRepeatMessage).size();
    panel.SetTimer(1, 100);
    ASSERT_TRUE(WaitUntil([&] { return panel.Received(WM_TIMER).size() >= 2; }));
    EXPECT_EQ(panel.Received(kRepeatMessage).size(), repeats);
    user.MouseUp(In(button, 5, 90));
}

TEST_F(Controls, AnImageStripShowsTheImageOfEachState)
{
    Adopt(button, "Button", "");
    const CBitmap strip = Strip({kRed, kGreen, kBlue, kYellow, kCyan});
    button.SetImageStrip(&strip, true, true);
    EXPECT_EQ(button.GetWindowRect().Size(), CSize(30, 20));
    EXPECT_EQ(Pixel(button, 0, 0), kBackground) << "The mask colour is transparent.";

    const auto looks = [&]
    {
        std::vector<COLORREF> seen{Pixel(button, 9, 9)};
        user.MoveMouse(In(button, 5, 5));
        seen.push_back(Pixel(button, 9, 9));
        user.MouseDown(In(button, 5, 5));
        seen.push_back(Pixel(button, 9, 9));
        user.MouseUp(In(button, 5, 90));
        EXPECT_TRUE(WaitUntil([&] { return Pixel(button, 9, 9) == seen[0]; }));
        button.EnableWindow(FALSE);
        seen.push_back(Pixel(button, 9, 9));
        button.EnableWindow();
        return seen;
    };
    EXPECT_THAT(looks(), testing::ElementsAre(kRed, kGreen, kBlue, kYellow));
    button.SetCheck(1);
    EXPECT_THAT(looks(), testing::ElementsAre(kBlue, kCyan, kRed, kBlue));
    const CBitmap checked = Strip({kYellow, kBlue, kGreen, kRed});
    button.SetCheckedImageStrip(&checked, true);
    EXPECT_THAT(looks(), testing::ElementsAre(kYellow, kBlue, kGreen, kRed));

    // The object starts at rest in its next window.
    user.MoveMouse(In(button, 5, 5));
    button.DestroyWindow();
    Adopt(button, "Button", "", 0, CRect(200, 30, 230, 50));
    EXPECT_EQ(Pixel(button, 9, 9), kRed);
}

TEST_F(Controls, AButtonWithAnIconOrTheFlatStylePaintsItsOwnFace)
{
    Adopt(button, "Button", "Details");
    button.SetIcons(LoadIconA(nullptr, IDI_QUESTION), nullptr);
    EXPECT_EQ(Pixel(button, 100, 1), 0x743C00u);
    EXPECT_EQ(Pixel(button, 100, 7), 0xFFFFFFu);
    EXPECT_EQ(Pixel(button, 100, 15), 0xEBE2E2u);
    EXPECT_EQ(Pixel(button, 117, 21), 0xA27D55u);
    user.MoveMouse(In(button, 100, 10));
    EXPECT_EQ(Pixel(button, 100, 21), 0x0097E5u);

    button.SetColors(kRed, kGreen, kBlue);
    button.m_drawStyle = CKWButton::DrawStyle::Flat;
    EXPECT_EQ(Pixel(button, 110, 10), kGreen);
    EXPECT_EQ(Pixel(button, 110, 2), kBlue);
    EXPECT_EQ(Pixel(button, 110, 1), 0xA1A1A1u);
    button.SetFrame(true, kYellow);
    EXPECT_EQ(Pixel(button, 110, 0), kYellow);
}

TEST_F(Controls, OnlyTemplateTextsAreLocalized)
{
    CKWCheckBox box;
    CKWStatic given;
    Adopt(label, "Static", "COMMON_OK");
    Adopt(given, "Static", "", 0, CRect(20, 60, 140, 80));
    Adopt(box, "Button", "COMMON_CLOSE", BS_AUTOCHECKBOX, CRect(20, 90, 140, 110));
    given.SetWindowTextA("COMMON_OK");
    PumpMessages();
    EXPECT_EQ(label.GetWindowTextA(), "Save");
    EXPECT_EQ(given.GetWindowTextA(), "COMMON_OK");
    EXPECT_EQ(box.GetWindowTextA(), "Close");

    box.SetWindowTextA("COMMON_OK");
    user.Click(In(box, 5, 10));
    EXPECT_EQ(box.GetCheck(), BST_CHECKED);
    EXPECT_EQ(Pixel(box, 6, 11), g_PaintManager->GetColor(kSkinGlyph));
    user.Press(VK_SPACE);
    EXPECT_EQ(box.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(box.GetWindowTextA(), "COMMON_OK");
}

TEST_F(Controls, ALabelPlacesItsText)
{
    Adopt(label, "Static", "HHH", 0, CRect(20, 30, 220, 90));
    const CRect plain = Ink(label);
    ASSERT_FALSE(plain.IsRectEmpty());
    const int line = label.CalcHeight(nullptr, true, nullptr);

    for (const UINT lines : {CKWStatic::kWordBreak, CKWStatic::kSingleLine})
    {
        label.SetTextAlign(lines | CKWStatic::kVerticalCenter);
        EXPECT_EQ(Ink(label).top, plain.top + (60 - line) / 2);
    }
    label.SetTextAlign(0);
    label.SetTextRightAlign();
    EXPECT_NEAR(Ink(label).right, 200, 5);
    label.SetTextCenterAlign();
    EXPECT_NEAR(Ink(label).CenterPoint().x, 100, 5);

    label.SetTextLeftAlign();
    label.SetBorder(1, kYellow, kCyan, false);
    label.SetTextOffset(10, 20);
    EXPECT_EQ(Ink(label).TopLeft(), plain.TopLeft() + CSize(15, 24));
    EXPECT_EQ(Pixel(label, 50, 0), kYellow);
}

TEST_F(Controls, ALabelMeasuresItsTextAndTakesABackground)
{
    Adopt(label, "Static", "SAMPLE_NAME", 0, CRect(20, 30, 80, 46));
    EXPECT_TRUE(label.IsShortened());
    EXPECT_TRUE(GetUpdateRect(label.m_hWnd, nullptr, FALSE)) << "Measuring must not cancel the first paint.";

    const int line = label.CalcHeight("x", true, nullptr);
    label.SetTextAlign(CKWStatic::kSingleLine);
    label.SetShortenText(false);
    EXPECT_EQ(label.CalcHeight(nullptr, true, nullptr), line);
    EXPECT_EQ(label.CalcHeight(nullptr, false, nullptr), 2 * line);
    label.SetWindowTextA("Name");
    EXPECT_FALSE(label.IsShortened());

    EXPECT_EQ(Pixel(label, 55, 8), kBackground);
    label.SetBkColor(0, 255, 0);
    label.SetBkColor(kCyan);
    EXPECT_EQ(Pixel(label, 55, 8), kCyan);
    label.SetBkColor(COLORREF{0});
    EXPECT_EQ(Pixel(label, 55, 8), kGreen);
    label.AddTextAlign(CKWStatic::kGreyField | CKWStatic::kWhiteField);
    EXPECT_EQ(Pixel(label, 55, 8), 0xD9D9D9u);
}

TEST_F(Controls, ControlACyclesTheCaseOfTheSelection)
{
    struct Case
    {
        const char* text;
        int start, end;
        std::vector<const char*> steps;
    };
    const Case cases[] = {
        {"hello world", 0, 11, {"Hello World", "HELLO WORLD", "hello world"}},
        {"ÉCOLE", 0, 5, {"école", "École", "ÉCOLE"}},
        {"šœÿ-straße 3d", 0, 13, {"Šœÿ-Straße 3d", "ŠŒŸ-STRAßE 3D"}},
        {"world wide", 1, 4, {"world wide"}},
        {"one two", 4, 7, {"one Two", "one TWO"}},
        {"one two", 2, 2, {"one two"}},
    };
    Adopt(edit, "Edit", "", ES_AUTOHSCROLL);
    edit.SetFocus();
    user.KeyDown(VK_CONTROL);
    for (const Case& each : cases)
    {
        edit.SetWindowTextA(each.text);
        edit.SetSel(each.start, each.end);
        for (const char* expected : each.steps)
        {
            user.Press('A');
            EXPECT_EQ(edit.GetWindowTextA(), expected);
        }
    }
    edit.SetSel(0, 3);
    user.Press('A');
    user.KeyUp(VK_CONTROL);

    edit.SendMessageA(EM_UNDO);
    EXPECT_EQ(edit.GetWindowTextA(), "one two");
    edit.SetSel(0, 3);
    user.Press('A');
    EXPECT_EQ(edit.GetWindowTextA(), "a two");
}

TEST(EditTables, ClassifyWindows1252)
{
    EXPECT_EQ(std::ranges::count(CKWEdit::se_bIsupper, true), 60);
    EXPECT_EQ(std::ranges::count(CKWEdit::se_bIslower, true), 60);
    EXPECT_EQ(std::ranges::count(CKWEdit::se_bIsalnum, true), 131);
    EXPECT_EQ(std::ranges::count(CKWEdit::se_bIspunct, true), 85);
}

// Under a frame wider than the flat one, only a window of the edit class gets its background.
TEST_F(Controls, AFlatFrameFillsTheBackgroundOfAnEditOnly)
{
    for (const char* className : {"Edit", "Static"})
    {
        CKWEdit field;
        field.SubclassWindow(CreateWindowExA(WS_EX_CLIENTEDGE, className, "",
                                             WS_CHILD | WS_VISIBLE | WS_THICKFRAME, 20, 30, 120, 70,
                                             panel.m_hWnd, HMENU(kId), nullptr, nullptr));
        // Column 4 lies under the frame and inside the flat frame's inset of 4.
        ASSERT_GT(field.GetWindowRect().Width() - field.GetClientRect().Width(), 2 * 4) << className;
        SetPixelV(CWindowDC(field.m_hWnd), 4, 35, kRed);
        const COLORREF expected = CString(className) == "Edit" ? field.GetBkColor() : kRed;
        EXPECT_EQ(Pixel(field, 4, 35), expected) << className;
        field.DestroyWindow();
    }
}

TEST_F(Controls, AnEditHasAFlatFrameAndNoMenu)
{
    Adopt(edit, "Edit", "Text", ES_MULTILINE | WS_VSCROLL | WS_HSCROLL, CRect(20, 30, 140, 100));
    EXPECT_EQ(Pixel(edit, 50, 0), 0xC0C0C0u);
    EXPECT_EQ(Pixel(edit, 50, 1), 0x808080u);
    EXPECT_EQ(Pixel(edit, 50, 69), 0x808080u);
    EXPECT_EQ(Pixel(edit, 112, 62), 0x808080u);
    EXPECT_EQ(Pixel(edit, 70, 30), 0xFFFFFFu);

    // A menu would take the Escape, and end with it.
    edit.SetFocus();
    edit.PostMessageA(WM_RBUTTONUP, 0, MAKELPARAM(9, 9));
    edit.PostMessageA(WM_KEYDOWN, VK_ESCAPE);
    MSG next;
    ASSERT_TRUE(PeekMessageA(&next, edit.m_hWnd, WM_RBUTTONUP, WM_RBUTTONUP, PM_REMOVE));
    DispatchMessageA(&next);
    EXPECT_TRUE(PeekMessageA(&next, edit.m_hWnd, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
}

TEST_F(Controls, ACommandMenuSendsTheChosenCommand)
{
    CKWCheckBox box;
    CKWButton plain;
    CKWButton disabled;
    Adopt(button, "Button", "With an icon");
    Adopt(plain, "Button", "Default", BS_DEFPUSHBUTTON, CRect(150, 30, 270, 54));
    Adopt(disabled, "Button", "Disabled", WS_DISABLED, CRect(280, 30, 400, 54));
    Adopt(edit, "Edit", "Summer holidays", 0, CRect(20, 70, 200, 91));
    Adopt(box, "Button", "Do not ask again", BS_AUTOCHECKBOX, CRect(20, 105, 200, 121));
    button.SetIcons(LoadIconA(nullptr, IDI_QUESTION), nullptr);
    box.SetCheck(BST_CHECKED);

    CExtCmdIcon icon;
    icon.AssignFromHBITMAP(Strip({kGreen}), kRed, CRect(1, 1, 17, 17));
    CExtPopupMenuWnd menu;
    menu.CreatePopupMenu(panel.m_hWnd);
    menu.ItemInsertCommand(41, "One folder up", icon);
    menu.ItemInsertCommand(42, "New folder", {});
    const WhenMenuOpens choose(
        [&](HMENU)
        {
            KeepScreenshot(panel.m_hWnd, "controls");
            return 42;
        });
    menu.TrackPopupMenu(340, 180);

    ASSERT_FALSE(panel.Received(WM_COMMAND).empty());
    EXPECT_EQ(panel.Received(WM_COMMAND).back().wParam, 42u);
}

} // namespace
