/*
 * Drives a sorted, scrolling list of rows in a small page window with simulated mouse and keyboard
 * input, and checks its order, selection, events, scroll position and drawn pixels. SetUp builds
 * the page, the list, two scroll bars and two arrow buttons; a test then fills the list, acts
 * through m_runner, and reads back either the list or colours on the screen. What the list reports
 * goes to m_listener, which keeps it until a test takes it. y grows upward, so a drag by a
 * negative amount goes down.
 */
#include "engine/lists/COStandardList.h"

#include "support/Files.h"
#include "support/PageRunner.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Pair;

namespace
{

constexpr int kRowHeight = 18;
constexpr COLORREF kIconColour = RGB(0xE0, 0xA0, 0x20);

constexpr char kPageFile[] = R"(page size=300,240
picture icon color=#E0A020 size=14,12
picture rail color=#E8E8E8 size=14,14
picture knob color=#8090A0 size=12,12
picture arrow color=#405060 size=14,14
font ListFont size=12
button up picture=arrow at=276,216 z=20 notab ondemand
button down picture=arrow at=276,44 z=20 notab ondemand
edit name at=10,4 size=200,20
)";

class Listener : public CommonObjectCollection
{
public:
    using CommonObjectCollection::CommonObjectCollection;

    // Keeps number and value as a pair in order of arrival, so the ElementsAre checks also pin
    // down the sequence.
    bool HandleEvent(COEvent* event) override
    {
        m_events.emplace_back(event->number, event->Value());
        return true;
    }

    // Hands over the stored events and leaves the store empty, so a check sees just what came
    // since the last one. A test that calls back() on the result needs at least one event, since
    // back() on an empty vector is undefined.
    auto Take() { return std::exchange(m_events, {}); }

private:
    std::vector<std::pair<int, int>> m_events;
};

// The view shows ten rows, from y = 230 down to 50.
class COStandardListTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The page file has to exist before Open looks for it by name.
        WriteWholeFile(m_folder.Path("Pages\\List.page"), kPageFile);
        CommonObjectEventManager* const manager = m_runner.Open("List")->GetEventManager();
        m_window = manager->Create<CommonObjectCollection>(manager);
        m_window->SetLayout(std::make_unique<COLayoutGeneric>(0, 0, 300, 240));

        m_list = m_window->Add<COTreeViewList>("LB");
        m_list->SetLayout(std::make_unique<COLayoutGeneric>(10, 44, 265, 186));
        m_list->Init("ListFont", kRowHeight);
        // The inset of 6 leaves 180 of the list's 186 pixels, exactly ten rows of 18.
        m_list->GetContent()->GetChild()->SetAnchor("LB", Insets{0, 0, 0, 6});
        m_list->RequestListEvents(m_listener.GetNotifyID());

        const PiecedFaces knob{{nullptr, "knob", nullptr}};
        const PiecedFaces rail{{nullptr, "rail", nullptr}};
        m_list->AddRail("rail", *m_list->AddScroller("knob", COAxis::Y, knob, "RT", {0, 15, -14, 15}), rail,
                        60000, 100, "RT", {0, 0, -15, 0});
        m_list->AddRail("railH", *m_list->AddScroller("knobH", COAxis::X, knob, "LB", {1, 0, 1, -13}), rail,
                        60000, 100, "LB", {0, 0, 0, -14});
        m_list->GetContent()->SetScrollButtonYUp(AddArrow("up", "RT", 1));
        m_list->GetContent()->SetScrollButtonYDown(AddArrow("down", "RB", -1));
        m_window->Arrange();
    }

    CommonObjectButton* AddArrow(const char* name, const char* anchor, int steps)
    {
        auto* const button = m_window->Add<CommonObjectButton>(anchor, name);
        // A positive step lowers the scroll position: one click on "up" takes it from 108 to 88.
        // The button addresses the list by its ID, so m_list has to be set before this runs.
        button->SendWhilePressed(m_list->GetID(), kScrollYEvent, ScrollSteps(20, steps), 60000, 50);
        return button;
    }

    ListElementData* Add(const char* text, int key = 0)
    {
        return m_list->AddData(
            std::make_unique<ListElementTreeViewData>(nullptr, false, false, text, "icon", key));
    }

    // In an order that is far from sorted.
    void Fill(int count)
    {
        // 7919 is prime and no count used is a multiple of it, so each row number comes up once;
        // with a count of 3 the order is 1, 3, 2. The five padded digits make text order equal to
        // number order.
        for (int step = 0; step < count; ++step)
            Add(Formatted("Row %05d", step * 7919 % count + 1));
        m_list->RedrawList();
    }

    static CPoint OnLine(int line) { return {200, 230 - line * kRowHeight + kRowHeight / 2}; }
    int ScrollPos() const { return m_list->GetContent()->GetScrollPosY(); }
    bool IsEnabled(const char* name) const { return m_runner.GetPage()->GetOnButton(name)->IsEnabled(); }

    TempFolder m_folder;
    Listener m_listener{nullptr};
    // Has to stay below m_folder, whose path it is built from, because members are initialised in
    // the order of their declaration.
    PageRunner m_runner{m_folder.Path(), nullptr};
    CommonObjectCollection* m_window = nullptr;
    COTreeViewList* m_list = nullptr;
};

TEST_F(COStandardListTest, KeepsRowsSortedAndTheSelectionOnItsRow)
{
    const ListElementData* const pear = Add("pear", 1);
    // The selection belongs to the row and not to its number: pear is selected as row 1, and the
    // three rows sorted in before it make it row 4.
    m_list->SelectElement(1);
    const ListElementData* const apple = Add("Apple", 2);
    for (const char* text : {"Zoo", "apple", "banana"})
        Add(text, 3);

    std::vector<std::string> texts;
    for (const ListElementData* row = m_list->GetNthElement(1); row; row = row->GetNext())
        texts.push_back(row->GetText());
    EXPECT_THAT(texts, ElementsAre("Apple", "apple", "banana", "pear", "Zoo"));
    EXPECT_EQ(m_list->GetSelectedIndex(), 4);
    EXPECT_EQ(m_list->GetIndexFromText("BANANA"), 3);
    EXPECT_EQ(m_list->GetElementByID(2), apple);

    EXPECT_TRUE(m_list->RemoveElement(pear));
    EXPECT_EQ(m_list->GetSelectedIndex(), kNoRow);
    // Zoo has moved up to row 4, so the row before it is now banana.
    EXPECT_STREQ(m_list->GetNthElement(4)->GetPrev()->GetText(), "banana");
    EXPECT_EQ(m_list->GetNthElement(5), nullptr);
    // Adding, selecting and removing by call send no event.
    EXPECT_THAT(m_listener.Take(), ElementsAre());
}

TEST_F(COStandardListTest, ReportsClicksAndShowsTheSelection)
{
    Fill(3);
    m_runner.ClickAt(OnLine(2));
    m_runner.ClickAt(OnLine(8));
    EXPECT_THAT(m_listener.Take(), ElementsAre(Pair(0x300B, 0), Pair(0x3001, 2)));
    m_runner.MoveMouse(OnLine(1));
    EXPECT_EQ(m_runner.ColourAt(OnLine(1)), ListColours().hover);
    EXPECT_EQ(m_runner.ColourAt(OnLine(2)), ListColours().selected);
    EXPECT_EQ(m_runner.ColourAt({15, OnLine(3).y}), kIconColour);
    // Three rows fit into a view of ten, so there is nothing to scroll.
    EXPECT_EQ(m_runner.Find("knob"), nullptr);

    m_runner.DoubleClickAt(OnLine(3));
    EXPECT_THAT(m_listener.Take().back(), Pair(0x3004, 3));
    m_runner.Press(VK_TAB);
    EXPECT_THAT(m_listener.Take(), ElementsAre(Pair(0x300C, 0)));
    EXPECT_EQ(m_runner.ColourAt(OnLine(3)), ListColours().selectedInactive);
}

TEST_F(COStandardListTest, KeysMoveTheSelectionAndKeepItInView)
{
    Fill(100);
    m_list->SetFocus();
    const struct
    {
        UINT key;
        int index;
        int topRow;
    } steps[] = {{VK_UP, 1, 1},      {VK_DOWN, 2, 1},    {VK_NEXT, 12, 3}, {VK_END, 100, 91},
                 {VK_DOWN, 100, 91}, {VK_PRIOR, 90, 90}, {VK_HOME, 1, 1}};
    // The position follows from the top row: VK_NEXT selects row 12, rows 3 to 12 fill the view,
    // and two rows above them make 36. VK_DOWN on row 100 moves nothing but still sends its event.
    for (const auto& step : steps)
    {
        m_runner.Press(step.key);
        EXPECT_THAT(m_listener.Take().back(), Pair(0x3009, step.index));
        EXPECT_EQ(ScrollPos(), (step.topRow - 1) * kRowHeight);
    }

    m_runner.Press(VK_RETURN);
    m_runner.Press(VK_BACK);
    // The value is the key code: 13 for VK_RETURN, 8 for VK_BACK.
    EXPECT_THAT(m_listener.Take(), ElementsAre(Pair(0x300A, 13), Pair(0x300A, 8)));

    Add("Zebra");
    Add("zoo");
    m_list->RedrawList();
    m_runner.Type("z");
    EXPECT_EQ(m_list->GetSelectedIndex(), 101);
    // The second z goes on to the next row that starts with it instead of looking for "zz", and
    // case makes no difference.
    m_runner.Type("z");
    EXPECT_EQ(m_list->GetSelectedIndex(), 102);
}

TEST_F(COStandardListTest, ScrollsByWheelArrowsRailAndKnob)
{
    Fill(10000);
    constexpr int kLimit = 9990 * kRowHeight;
    EXPECT_FALSE(IsEnabled("up"));
    m_runner.Wheel(OnLine(5), -2);
    // Two notches of three rows each: 2 * 3 * 18.
    EXPECT_EQ(ScrollPos(), 108);
    m_runner.Click("up");
    EXPECT_EQ(ScrollPos(), 88);
    m_runner.Click("rail");
    // A click on the rail below the knob moves by one view, 88 + 180.
    EXPECT_EQ(ScrollPos(), 268);
    m_runner.ClickAt(OnLine(1));
    EXPECT_STREQ(m_list->GetNthElement(m_list->GetSelectedIndex())->GetText(), "Row 00016");

    m_runner.Drag("knob", 0, -68);
    EXPECT_EQ(ScrollPos(), kLimit / 2);
    // More than the way that is left, so the position stops at the limit.
    m_runner.Drag("knob", 0, -100);
    EXPECT_EQ(ScrollPos(), kLimit);
    EXPECT_EQ(m_runner.BoundsOf("knob").bottom, 44 + 15);
    EXPECT_FALSE(IsEnabled("down"));

    m_window->SetHeight(240 + 2 * kRowHeight);
    m_window->Arrange();
    // With two more rows in view the limit falls by 36, and a position that stood at the old limit
    // has to follow it.
    EXPECT_EQ(ScrollPos(), kLimit - 2 * kRowHeight);
    EXPECT_TRUE(m_list->GetFactory()->Refresh(kNoRow, true));
    // The selected row 16 is now the top one, with 15 rows above it.
    EXPECT_EQ(ScrollPos(), 15 * kRowHeight);

    m_list->RemoveAllData();
    EXPECT_EQ(ScrollPos(), 0);
    EXPECT_EQ(m_runner.Find("knob"), nullptr);
}

TEST_F(COStandardListTest, AWideRowScrollsSidewaysAndStaysInsideTheView)
{
    Add("A name that is a good deal too long for the width of this little list");
    Fill(30);
    m_runner.ClickAt(OnLine(1));
    m_runner.KeepScreenshot("list");

    m_runner.Drag("knobH", 200, 0);
    EXPECT_GT(m_list->GetContent()->GetScrollPosX(), 20);
    // This is the top left pixel of the view. The shifted row still has to cover it without
    // spilling over to x = 9, and the icons have moved out to the left.
    EXPECT_EQ(m_runner.ColourAt({10, 229}), ListColours().selected);
    EXPECT_EQ(m_runner.ColourAt({9, 229}), RGB(255, 255, 255));
    EXPECT_NE(m_runner.ColourAt({15, OnLine(3).y}), kIconColour);
}

} // namespace
