/*
 * Tests the message box that opens as a page inside the wizard's window when the call names a
 * channel. The call blocks until it is answered, so Ask first starts a timer whose callback runs
 * the test's script inside the box's loop. A box that the script leaves open is closed by an event
 * on the channel, and the call then gives 3, a value beyond the button positions 0 to 2.
 */
#include "Controls/messagebox/HinweisfensterPage.h"

#include "Controls/messagebox/LVXMessageBox.h"
#include "pageglue/PageRegistry.h"
#include "support/DialogOperator.h"
#include "support/PageRunner.h"
#include "support/ScratchProject.h"
#include "support/Screenshot.h"
#include "support/library/CapturedLog.h"

#include <gmock/gmock.h>

#include <map>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

constexpr const char* kChannel = "TestAnswers";
constexpr const char* kLong = "Choose another folder";

// Tests name only the members that differ, by designated initializers, which must follow the order
// declared here. Buttons left out are null.
struct Question
{
    const char* text = "REALLY_FINISH";
    std::array<const char*, 3> buttons{"COMMON_OK"};
    const char* title = nullptr;
    const char* help = nullptr;
    bool mode = false;
};

class MessagePage : public testing::Test
{
protected:
    MessagePage()
    {
        m_project.TakeRestFrom(kSampleProject);
        m_wizard.emplace(m_project.Path(), GetFirstPageClass());
        m_caller = m_wizard->Open("Caller");
    }

    // The script runs in the box's own loop. A box that it leaves open is closed from outside.
    int Ask(const Question& question, const std::function<void(Page& box)>& script)
    {
        const auto run = [&]
        {
            script(*FindBox());
            // The box is looked up again because the script may have closed it, and one that is
            // already leaving must not get a second answer.
            if (const Page* const box = FindBox(); box && !box->IsLeaving())
                CommonObjectEventManager::staticSendEvent(0, CommonObjectBase::GetDispatcher(kChannel),
                                                          kMessageClosed, nullptr, 0, 0);
        };
        m_wizard->GetPage()->StartTimer(nullptr, 0, run);
        return Ask(question);
    }

    int Ask(const Question& question)
    {
        const auto& [first, second, third] = question.buttons;
        return LVXMessageBox(m_caller, question.title, question.text, first, second, third, question.mode,
                             true, question.help, kChannel);
    }

    Page* FindBox() const
    {
        const ActiveObject* const veil = m_wizard->Find("veil");
        return veil ? &veil->GetPage() : nullptr;
    }

    // From the top down.
    static std::vector<CString> LinesOf(const Page& box)
    {
        // Heights count upwards from the lower edge, so the greatest key is the top line. Words
        // with the same bottom edge are joined, each followed by a bar: a and b become a|b|.
        std::map<int, CString, std::greater<>> byHeight;
        for (const ActiveObject* const object : box.GetVisibleObjects())
        {
            if (const auto* const word = dynamic_cast<const TextObject*>(object))
                byHeight[word->GetBounds().BottomLeft().y] += word->GetText() + '|';
        }
        std::vector<CString> lines;
        for (const auto& [y, line] : byHeight)
            lines.push_back(line);
        return lines;
    }

    // Ok on Caller leads to Left, so the page name tells whether a click got through to the
    // caller.
    const ScratchProject m_project{
        {"Pages\\Caller.page", R"(page
include Wizard.inc
text heading style=heading text=#DRV_HEAD
text lead style=lead text=#DRV_LEAD
object card style=card
edit path style=field at=80,350 size=480,36 focus
button Ok style=next onclick="goto Left"
)"},
        {"Pages\\Inner.page", "page size=200,40\nedit name size=200,40 focus\n"},
        {"Pages\\Left.page", "page\n"},
    };
    std::optional<PageRunner> m_wizard;
    Page* m_caller;
};

TEST_F(MessagePage, ChoosesButtonsAndWidthByTheCaptionsAndAnswersWithThePosition)
{
    // One caption that is too long makes all the buttons wide, and only three wide ones widen the
    // box, from 312 to 448. The names follow the positions in the call, so the button with cancel
    // in its name yields 1 and the one with no yields 2.
    const struct
    {
        std::array<const char*, 3> captions;
        std::vector<const char*> names;
        int width;
    } cases[] = {
        {{"OK"}, {"bu_mb_ok1"}, 312},
        {{kLong}, {"bu_mb_ok1wide"}, 312},
        {{"Yes", "No"}, {"bu_mb_ok2", "bu_mb_cancel2"}, 312},
        {{"Yes", kLong}, {"bu_mb_ok2wide", "bu_mb_cancel2wide"}, 312},
        {{"Yes", "No", "Help"}, {"bu_mb_ok3", "bu_mb_cancel3", "bu_mb_no3"}, 312},
        {{"Yes", "No", kLong}, {"bu_mb_ok3wide", "bu_mb_cancel3wide", "bu_mb_no3wide"}, 448},
    };
    for (const auto& each : cases)
    {
        for (int position = 0; position < std::ssize(each.names); ++position)
        {
            const char* const name = each.names[position];
            const auto click = [&](Page& box)
            {
                EXPECT_EQ(box.GetSize().cx, each.width);
                EXPECT_EQ(m_wizard->TextOf(name), each.captions[position]);
                m_wizard->Click(name);
            };
            EXPECT_EQ(Ask({.buttons = each.captions}, click), position) << name;
            EXPECT_FALSE(FindBox());
        }
        EXPECT_EQ(Ask({.buttons = each.captions}, [&](Page&) { m_wizard->Press(VK_RETURN); }), 0);
        EXPECT_EQ(Ask({.buttons = each.captions}, [&](Page&) { m_wizard->Press(VK_ESCAPE); }),
                  std::ssize(each.names) - 1);
    }
    EXPECT_THAT(m_wizard->Errors(), IsEmpty());
}

TEST_F(MessagePage, GrowsWithItsWordsAndStaysCentred)
{
    Ask({.text = "a  b\n\nc"},
        [&](Page& box)
        {
            // The argument packs the call into lines: three captions, already localized, then the
            // channel and further settings. The text stands last, so its own line breaks cannot be
            // taken for separators.
            EXPECT_EQ(box.GetArgument(), "OK\n\n\nTestAnswers\nN\n\n\na  b\n\nc");
            EXPECT_THAT(LinesOf(box), ElementsAre("a|b|", "c|"));
            // The double space leaves no trace and the blank line only adds height. An empty
            // message gives a height of 100, so this text accounts for the other 36, which is also
            // the height of ob_mb_kachel.
            EXPECT_EQ(box.GetSize(), CSize(312, 136));
            // Half of 312 by 136 is 156 by 68, so a box centred on 420,270 has its lower left
            // corner at 264,202.
            EXPECT_EQ(box.GetOrigin(), CPoint(420 - 156, 270 - 68));
            EXPECT_EQ(m_wizard->BoundsOf("ob_mb_dialogoben").BottomLeft(), box.GetOrigin() + CSize(0, 56));
            EXPECT_EQ(m_wizard->BoundsOf("ob_mb_kachel").Height(), 36);
            EXPECT_EQ(m_wizard->BoundsOf("ob_mb_verlauf").Width(), 266);
        });
    Ask({.text = ""}, [](Page& box) { EXPECT_EQ(box.GetSize().cy, 100); });

    const char* const path = "C:\\Documents\\Photographs\\Holidays\\Mountains\\Evening\\Dusk.jpg";
    // The path has no space to break at. Right(4) takes three characters and the bar: with mode
    // the line ends in jpg, without it in dots.
    for (const bool mode : {false, true})
        Ask({.text = path, .mode = mode},
            [&](Page& box) { EXPECT_EQ(LinesOf(box).at(0).Right(4), mode ? "jpg|" : "...|"); });
}

TEST_F(MessagePage, ShowsTitleAndHelpAndFollowsTheActivation)
{
    const auto activate = [&](WPARAM state) { SendMessageA(m_wizard->GetHWnd(), WM_ACTIVATE, state, 0); };
    Ask({.buttons = {"COMMON_OK", "COMMON_CONTINUE"}, .title = "Kestwyn\nSetup", .help = "DRV_LEAD"},
        [&](Page& box)
        {
            m_wizard->KeepScreenshot("message-page");
            EXPECT_EQ(m_wizard->TextOf("tx_mb_headline"), "Kestwyn Setup");
            EXPECT_EQ(box.CallTextCallback("GetContexthelp"), box.StringLocalize("DRV_LEAD"));
            activate(WA_INACTIVE);
            box.CallCallback("SetActive", "?");
            EXPECT_TRUE(box.SearchObject("ob_mb_dialogoben2") &&
                        !box.SearchObject("ob_mb_dialogoben2_active"));
            activate(WA_ACTIVE);
            EXPECT_TRUE(!box.SearchObject("ob_mb_dialogoben2") &&
                        box.SearchObject("ob_mb_dialogoben2_active"));
        });
    Ask({.text = "LICENCE_DB_TEST_FAILED",
         .buttons = {"LICENCE_DB_TEST_FAILED_OPEN_MDACPAGE", "GDB_DBCORRUPT_CONTACT_BT", "COMMON_EXIT"},
         .help = "NO_SUCH_KEY"},
        [&](Page& box)
        {
            m_wizard->KeepScreenshot("message-page-wide");
            EXPECT_EQ(box.CallTextCallback("GetContexthelp"), "");
            activate(WA_INACTIVE);
            EXPECT_FALSE(box.SearchObject("ob_mb_dialogobenwide2"));
        });
}

TEST_F(MessagePage, KeepsTheCallerOutOfReachAndGivesTheKeyboardBack)
{
    // The call comes from a child page, yet the box must belong to the wizard's main page. The
    // child's field has the focus and must get it back, so that the word typed afterwards arrives
    // there without a click.
    m_caller = m_caller->ChildPage("Inner", "", 0, 0, 1, nullptr, nullptr, true);
    CapturedLog log;
    const auto tryTheCaller = [&](Page& box)
    {
        EXPECT_EQ(box.GetMotherPage(), m_wizard->GetPage());
        m_wizard->Click("Ok");
        m_wizard->Type("lost");
    };
    EXPECT_EQ(Ask({}, tryTheCaller), 3);
    EXPECT_FALSE(FindBox());
    EXPECT_TRUE(HoldsInOrder(log.Take(), {"LVXMessageBox('REALLY_FINISH'): DisableAllButtons() called",
                                          "LVXMessageBox('REALLY_FINISH'): EnableAllButtons() called"}));

    m_wizard->Type("kept");
    EXPECT_EQ(m_wizard->TextOf("name"), "kept");
    m_wizard->Click("Ok");
    EXPECT_EQ(m_wizard->PageName(), "Left");
}

TEST_F(MessagePage, DoesNotWaitForAPageThatCannotAnswer)
{
    // A gap before a named button yields 1 without a box, and a box that returns without an answer
    // yields 3.
    EXPECT_EQ(Ask({.buttons = {"Yes", nullptr, "No"}}), 1);
    EXPECT_EQ(Ask({}, [](Page& box) { box.Return(); }), 3);

    DeleteFileA(m_project.Path("Pages\\HinweisfensterPage.page"));
    // The old wizard goes here and its pages with it, so m_caller has to be set again. Without its
    // page file the box cannot open: the call yields 1 and logs one error, and the caller's button
    // must still work.
    m_wizard.emplace(m_project.Path(), GetFirstPageClass());
    m_caller = m_wizard->Open("Caller");
    EXPECT_EQ(Ask({}), 1);
    EXPECT_EQ(m_wizard->Errors().size(), 1u);
    m_wizard->Click("Ok");
    EXPECT_EQ(m_wizard->PageName(), "Left");
}

TEST_F(MessagePage, WithoutAChannelADialogStandsOverThePage)
{
    const WhenDialogOpens answer(
        [&](DialogOperator& user)
        {
            EXPECT_EQ(GetWindow(user.Window(), GW_OWNER), m_wizard->GetHWnd());
            EXPECT_FALSE(IsWindowEnabled(m_wizard->GetHWnd()));
            user.MoveMouse(user.InClient(0, 0));
            KeepScreenshot(m_wizard->GetHWnd(), "message-box-over-page");
            user.Press(VK_ESCAPE);
        });
    EXPECT_EQ(LVXMessageBox(m_caller, "REALLY_FINISH", "COMMON_OK", "COMMON_CONTINUE"), 1);
    // Windows activates some other window if the owner is still disabled when its dialog is
    // destroyed, so the owner has to be enabled first.
    EXPECT_EQ(GetActiveWindow(), m_wizard->GetHWnd());
}

} // namespace
