/*
 * Opens real modal message boxes and checks from inside what they show and afterwards what they
 * return. A test first sets up WhenDialogOpens with a callback and then makes the call, which
 * blocks; the callback works the open box through a DialogOperator. MessageDialog calls the dialog
 * class itself and expects the system's button ids. PageQuestion asks through LVXMessageBox over a
 * page and expects the positions of the chosen keys.
 */
#include "Controls/dialog/SampleDialog.h"
#include "Controls/messagebox/LVXMessageBox.h"
#include "Controls/messagebox/MessageBoxDialog.h"
#include "Controls/progress/KWProgressBar.h"
#include "engine/Page.h"
#include "foundation/Localizer.h"
#include "resources/MessageBoxIds.h"
#include "support/PageRunner.h"
#include "support/Screenshot.h"
#include "support/library/CapturedLog.h"

#include <map>
#include <string>
#include <vector>

namespace
{

// Stands for the Escape key among the button numbers, which start at 1. A list of results can
// therefore hold its answer at index 0.
constexpr int kEscape = 0;

HICON IconOf(const DialogOperator& user)
{
    return reinterpret_cast<HICON>(SendMessageA(user.Control(IDC_MESSAGE_ICON), STM_GETICON, 0, 0));
}

void Choose(DialogOperator& user, int button)
{
    if (button == kEscape)
        user.Press(VK_ESCAPE);
    else
        user.Click(button);
    EXPECT_FALSE(user.IsOpen());
}

// PtInRect counts the right and bottom edges as outside, so only the top left corner goes through
// it. An inner rectangle from 90,40 to 100,50 thus lies within 0,0 to 100,50 although it touches
// two edges.
bool Contains(const CRect& outer, const CRect& inner)
{
    return outer.PtInRect(inner.TopLeft()) && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// Measures with the font of the control, as the device context would otherwise use its default
// font. The old font goes back in before the context is released.
int TextWidth(const DialogOperator& user, int control, const CString& text)
{
    const HWND window = user.Control(control);
    const HDC dc = GetDC(window);
    const HGDIOBJ font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32A(dc, text, text.GetLength(), &size);
    SelectObject(dc, font);
    ReleaseDC(window, dc);
    return size.cx;
}

class MessageDialog : public DialogTest
{
protected:
    MessageDialog() : DialogTest("SAMPLE_ASK = Do not ask me again about this\n") {}

    // Serves all the calls of a test, so settings of one Show could leak into the next.
    MessageBoxDialog dialog{nullptr, nullptr};
};

TEST_F(MessageDialog, YieldsTheResultsOfTheSystemsTypes)
{
    struct Case
    {
        UINT type;
        const char* icon;
        std::vector<int> results; // Of Escape and of each button.
    };
    // The low digit of a type picks the buttons, the next one the icon. 0x43 is Yes, No and Cancel
    // with the asterisk: the buttons give 6, 7 and 2, and Escape gives 7. In these rows Escape
    // answers like the second button, or like the only one. The upper 5 in 0x55 names no system
    // icon, so none is expected.
    const Case cases[] = {
        {0x43, IDI_ASTERISK, {7, 6, 7, 2}}, {0x30, IDI_EXCLAMATION, {1, 1}}, {0x21, IDI_QUESTION, {2, 1, 2}},
        {0x12, IDI_HAND, {4, 3, 4, 5}},     {0x04, nullptr, {7, 6, 7}},      {0x55, nullptr, {2, 4, 2}},
    };
    for (const Case& each : cases)
    {
        const int buttons = static_cast<int>(each.results.size()) - 1;
        for (int button = kEscape; button <= buttons; ++button)
        {
            const WhenDialogOpens answer(
                [&](DialogOperator& user)
                {
                    EXPECT_EQ(IconOf(user), each.icon ? LoadIconA(nullptr, each.icon) : nullptr);
                    EXPECT_EQ(user.Shows(2), buttons >= 2);
                    EXPECT_EQ(user.Shows(3), buttons >= 3);
                    EXPECT_FALSE(user.Shows(IDC_MESSAGE_CHECK_BOX));
                    Choose(user, button);
                });
            EXPECT_EQ(dialog.Show("Text", "Title", each.type), each.results[button])
                << each.type << " " << button;
        }
    }
}

TEST_F(MessageDialog, EnterPressesOnlyTheFocusedButtonAndCaptionsLastForOneShow)
{
    dialog.SetButtonText(0, "Replace");
    dialog.SetButtonText(3, "Nowhere");
    dialog.SetCheckBox("Do not ask again", false);
    {
        const WhenDialogOpens answer(
            [](DialogOperator& user)
            {
                EXPECT_EQ(user.Text(1), "Replace");
                EXPECT_EQ(user.Rect(IDC_MESSAGE_CHECK_BOX).top, user.Rect().bottom - 64);
                // The click also moves the focus to the check box, so the Enter after it meets no
                // button and must leave the box open.
                user.Click(IDC_MESSAGE_CHECK_BOX);
                user.Press(VK_RETURN);
                EXPECT_TRUE(user.IsOpen());
                KeepScreenshot(user.Window(), "message-box-check", 12);
                for (int i = 0; i < 3; ++i)
                    user.Press(VK_TAB);
                user.Press(VK_RETURN);
            });
        EXPECT_EQ(dialog.Show("The gallery exists already.", "Save", MB_ABORTRETRYIGNORE | MB_ICONWARNING),
                  IDIGNORE);
        EXPECT_TRUE(dialog.IsChecked());
    }

    // The Enter that is down as the call begins answers nothing.
    const DialogOperator main(mainWindow.m_hWnd);
    main.KeyDown(VK_RETURN);
    keybd_event(VK_RETURN, 0, KEYEVENTF_KEYUP, 0);
    const WhenDialogOpens answer([](DialogOperator& user) { EXPECT_EQ(user.Text(1), "OK"); });
    // An Enter that reached the box would press OK and give IDOK, so IDCANCEL shows that the
    // earlier key stroke was ignored.
    EXPECT_EQ(dialog.Show("Again", "", MB_OKCANCEL), IDCANCEL);
}

TEST_F(MessageDialog, FitsItsSizeToTheMessageAndTheButtons)
{
    CString sentences;
    for (int i = 0; i < 9; ++i)
        sentences += "The folder is in use by Smith & Sons, and cannot be changed. ";
    const CString lines = "1\n2\n3\n4\n5\n6\n7\n8";
    struct Case
    {
        const char* name;
        CString message;
        const char* caption;
        UINT type;
        const char* check = "";
        const char* picture = nullptr;
    };
    const Case cases[] = {
        {"plain", "Short", "OK", MB_OK},
        {"three buttons", "Short", "OK", MB_YESNOCANCEL},
        {"wide", sentences, "OK", MB_YESNOCANCEL, "", "message-box-wide"},
        {"tall", lines, "OK", MB_YESNOCANCEL},
        {"wide buttons", "Short", "Installation jetzt beenden", MB_YESNOCANCEL},
        {"narrow", lines, "OK", MB_OK},
        {"two buttons", lines, "OK", MB_YESNO},
        {"narrow with a check box", lines, "OK", MB_OK, "SAMPLE_ASK", "message-box-narrow"},
    };

    struct Look
    {
        CSize box;
        CSize message;
        int SideMargins() const { return box.cx - message.cx; }
    };
    std::map<std::string, Look> looks;
    CSize room;
    for (const auto& [name, message, caption, type, check, picture] : cases)
    {
        // Captions hold for one Show only, so each case sets them anew, also at positions that its
        // type has no button for.
        for (const int position : {0, 1, 2})
            dialog.SetButtonText(position, caption);
        dialog.SetCheckBox(check, false);
        const WhenDialogOpens look(
            [&](DialogOperator& user)
            {
                // The room for the message in dialog units, 167 by 34, which MapDialogRect turns
                // into pixels by the dialog's font. It converts each edge by itself, so the offset
                // of 34,7 is kept to get the same rounding.
                CRect template_(34, 7, 34 + 167, 7 + 34);
                MapDialogRect(user.Window(), &template_);
                room = template_.Size();
                looks[name] = {user.Rect().Size(), user.Rect(IDC_MESSAGE_TEXT).Size()};
                if (picture)
                    KeepScreenshot(user.Window(), picture, 12);

                auto& text = static_cast<CKWStatic&>(*dialog.GetDlgItem(IDC_MESSAGE_TEXT));
                EXPECT_FALSE(text.IsShortened());
                EXPECT_LT(user.Rect(IDC_MESSAGE_TEXT).bottom, user.Rect(1).top - 8);
                for (const int control : {1, 2, 3, IDC_MESSAGE_TEXT})
                    EXPECT_TRUE(!user.Shows(control) || Contains(user.Rect(), user.Rect(control))) << control;
                EXPECT_NEAR(user.Rect().CenterPoint().y, mainWindow.GetWindowRect().CenterPoint().y, 1);
                const int checkTextEnd = user.Rect(IDC_MESSAGE_CHECK_BOX).left + 16 +
                                         TextWidth(user, IDC_MESSAGE_CHECK_BOX, Localize(check));
                EXPECT_TRUE(!*check || checkTextEnd <= user.Rect().right) << checkTextEnd;
            });
        dialog.Show(message, "Kestwyn", type);
    }
    // A callback that never ran leaves its name out of the map. The test must stop then, because
    // the look-ups below would insert an empty Look instead of failing.
    ASSERT_EQ(looks.size(), std::size(cases));
    const Look& plain = looks["plain"];
    const Look& threeButtons = looks["three buttons"];
    const Look& wide = looks["wide"];
    const Look& tall = looks["tall"];
    const Look& narrow = looks["narrow"];
    const Look& twoButtons = looks["two buttons"];

    // The box keeps its margins beside the message.
    for (const auto& [name, look] : looks)
        EXPECT_EQ(look.SideMargins(), plain.SideMargins()) << name;

    EXPECT_EQ(plain.message, room);
    EXPECT_GE(threeButtons.message.cx, room.cx);
    // A long message widens the box and leaves its height alone, while many short lines do the
    // reverse.
    EXPECT_GT(wide.box.cx, threeButtons.box.cx + 200);
    EXPECT_EQ(wide.box.cy, threeButtons.box.cy);
    EXPECT_GT(tall.box.cy, plain.box.cy);
    EXPECT_EQ(tall.box.cx, threeButtons.box.cx);
    EXPECT_GT(looks["wide buttons"].box.cx, threeButtons.box.cx);

    // Short lines that are too many for the room, over one or two buttons, make the box narrower.
    EXPECT_LT(narrow.box.cx, twoButtons.box.cx);
    EXPECT_LT(twoButtons.box.cx, plain.box.cx);
    EXPECT_EQ(narrow.box.cy, tall.box.cy);
    EXPECT_GT(looks["narrow with a check box"].box.cx, narrow.box.cx);
}

TEST_F(MessageDialog, BlocksTheMainWindowAlsoOverAProgressDialog)
{
    CKWProgressBar progress("Working", "", false, 0, nullptr, nullptr, true);
    progress.CreateProgressBar(0, false, 0);
    // Checked while the box is open. Closing the box must enable the main window again although
    // the progress dialog's handle still exists.
    const WhenDialogOpens look([&](DialogOperator&) { EXPECT_FALSE(mainWindow.IsWindowEnabled()); });
    dialog.Show("Failed", "", MB_OK);
    EXPECT_TRUE(mainWindow.IsWindowEnabled());
}

TEST_F(MessageDialog, DismissesASplashScreenAndLogsTheAnswer)
{
    WNDCLASSA splashClass{};
    splashClass.lpfnWndProc = DefWindowProcA;
    splashClass.hInstance = GetModuleHandleA(nullptr);
    splashClass.lpszClassName = "SplashScreen";
    RegisterClassA(&splashClass);
    // A window that hides itself when WM_USER + 3 arrives. Its window class has to be registered
    // before CreateEx can succeed.
    struct Splash : CWnd
    {
        void MapMessages(MessageMap& map) override { map.OnMessage(WM_USER + 3, &Splash::Hide); }
        LRESULT Hide(WPARAM, LPARAM) { return ShowWindow(SW_HIDE); }
    } splash;
    ASSERT_TRUE(splash.CreateEx(0, "SplashScreen", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 9, 9), nullptr, 0));

    CapturedLog log;
    TraceLog::SetLogLevel(6);
    dialog.SetButtonText(0, "Replace");
    for (const int button : {1, 2})
    {
        const WhenDialogOpens answer([&](DialogOperator& user) { Choose(user, button); });
        dialog.Show("100%s", "Save", MB_YESNO);
    }
    TraceLog::SetLogLevel(5);
    EXPECT_FALSE(splash.IsWindowVisible());
    // The message 100%s has to reach the log unchanged, so it cannot have served as a format. The
    // 4 behind it is MB_YESNO. The caption Replace belongs to the first answer, 6; the second Show
    // logs the standard No with 7.
    EXPECT_TRUE(
        HoldsInOrder(log.Take(), {"MessageBox: Title: Save 100%s 4\n", "MessageBox: <Replace> selected (6)\n",
                                  "MessageBox: <No> selected (7)\n"}));
}

class PageQuestion : public testing::Test
{
protected:
    PageQuestion()
    {
        WriteWholeFile(folder.Path("Strings\\English.strings"),
                       "COMMON_OK = Fine\nCOMMON_EXIT = Exit\nCOMMON_CONTINUE = Continue\nEMPTY =\n"
                       "TITLE = Kestwyn Setup\nTEXT = The installation is not complete. If you exit now, the "
                       "program will not be installed. Do you really want to exit?\n");
        WriteWholeFile(folder.Path("Pages\\Caller.page"), "page size=640,480\n");
        page = runner.emplace(folder.Path(), nullptr).Open("Caller");
        SetForegroundWindow(runner->GetHWnd());
    }

    // Declared before the runner and so destroyed after it, which keeps the files in place for as
    // long as the runner exists.
    TempFolder folder;
    std::optional<PageRunner> runner;
    Page* page = nullptr;
};

TEST_F(PageQuestion, YieldsThePositionOfTheChosenKey)
{
    struct Case
    {
        std::array<const char*, 3> keys;
        const char* icon;
        std::vector<std::pair<const char*, int>> row; // Each button's caption and result.
        int escape;
    };
    // A result is the position of the key in the call, not the button's place in the row. Of three
    // keys the third stands in the middle: COMMON_EXIT, COMMON_CONTINUE, NO_KEY become Exit 0,
    // NO_KEY 2, Continue 1. Escape gives the last key's position. A key with no text or an empty
    // one appears as it is, and so does Common_Ok, because case matters.
    const Case cases[] = {
        {{"COMMON_EXIT", "COMMON_CONTINUE", "NO_KEY"},
         IDI_QUESTION,
         {{"Exit", 0}, {"NO_KEY", 2}, {"Continue", 1}},
         2},
        {{"COMMON_OK", "COMMON_EXIT", "EMPTY"}, IDI_ASTERISK, {{"Fine", 0}, {"EMPTY", 2}, {"Exit", 1}}, 2},
        {{"COMMON_OK", "COMMON_EXIT"}, IDI_ASTERISK, {{"Fine", 0}, {"Exit", 1}}, 1},
        {{"Common_Ok", "COMMON_EXIT"}, IDI_QUESTION, {{"Common_Ok", 0}, {"Exit", 1}}, 1},
        {{"COMMON_CANCEL"}, IDI_HAND, {{"COMMON_CANCEL", 0}}, 0},
        {{"COMMON_EXIT"}, IDI_ASTERISK, {{"Exit", 0}}, 0},
    };
    for (const Case& each : cases)
    {
        for (int button = kEscape; button <= static_cast<int>(each.row.size()); ++button)
        {
            const WhenDialogOpens answer(
                [&](DialogOperator& user)
                {
                    EXPECT_EQ(IconOf(user), LoadIconA(nullptr, each.icon));
                    EXPECT_EQ(user.Title(), "");
                    EXPECT_EQ(user.Text(IDC_MESSAGE_TEXT), "C:\\No key");
                    for (int id = 1; const auto& [caption, result] : each.row)
                        EXPECT_EQ(user.Text(id++), caption);
                    Choose(user, button);
                });
            const auto [first, second, third] = each.keys;
            EXPECT_EQ(LVXMessageBox(page, "C:\\No key", first, second, third),
                      button == kEscape ? each.escape : each.row[button - 1].second);
        }
    }

    // A null key in front of a named one yields 1 at once. No callback is set up here, as no box
    // should open.
    EXPECT_EQ(LVXMessageBox(page, "TEXT", nullptr, "COMMON_OK"), 1);
    EXPECT_EQ(LVXMessageBox(page, "TEXT", "COMMON_OK", nullptr, "COMMON_EXIT"), 1);
}

TEST_F(PageQuestion, AKeyThatThePagesLoopTakesStillReachesTheBox)
{
    const WhenDialogOpens answer(
        [&](DialogOperator& user)
        {
            // The key goes to the control with the focus, but the page's loop fetches it instead
            // of the box's own. That loop has to pass it on, so that Enter presses the first
            // button and the call yields 0.
            PostMessageA(GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
            page->DuringRunLoop(0);
            EXPECT_FALSE(user.IsOpen());
        });
    EXPECT_EQ(LVXMessageBox(page, "TEXT", "COMMON_EXIT", "COMMON_CONTINUE"), 0);
}

TEST_F(PageQuestion, KeepsThePagesTimersRunning)
{
    const WhenDialogOpens answer(
        [&](DialogOperator& user)
        {
            EXPECT_EQ(user.Title(), "Kestwyn Setup");
            bool fired = false;
            // Started only once the box is open, so it can fire only if timers of the page are
            // served during the modal call.
            page->StartTimer(nullptr, 1, [&] { fired = true; });
            EXPECT_TRUE(WaitUntil([&] { return fired; }));
            KeepScreenshot(user.Window(), "message-box");
        });
    // The last argument is the channel. With none given, the question opens as a dialog and not as
    // a page.
    LVXMessageBox(page, "TITLE", "TEXT", "COMMON_EXIT", "COMMON_CONTINUE", nullptr, false, true, nullptr,
                  nullptr);
}

} // namespace
