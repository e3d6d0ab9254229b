/*
 * Builds the save window from picture pieces and keeps them in place when the size changes. The
 * frame is made first, because its measured size is the base against which the list and the
 * background are laid out. The frame and the list sit in an inner group, and that group sits in
 * the outer one together with most of the buttons. AddScrollBars needs the list that AddList
 * makes, and the first Arrange waits until everything has been added. Later, SetSize widens the
 * fixed boxes itself and leaves the rest to Arrange, while the two look methods change only
 * pictures and visibility.
 */
#include "gallery/page/SaveWindow.h"

#include <memory>

namespace
{

constexpr int kBackgroundDepth = -5;
constexpr int kFrameDepth = 2;
constexpr int kActiveBarDepth = 3;

constexpr const char* kListFont = "ListFont";
constexpr int kRowHeight = 18;

// From the frame's edges.
constexpr Insets kListMargins{16, 72, 31, 110};
constexpr Insets kBackgroundMargins{14, 72, 28, 110};
constexpr Insets kPathMaskMargins{29, 25, 10, 0};

// From the list's edges; the scroll bars reach outside.
constexpr Insets kRowMargins{0, 8, 0, 8};
constexpr Insets kVerticalKnobMargins{0, 19, -15, 19};
constexpr Insets kVerticalRailMargins{0, 4, -16, 4};
constexpr Insets kHorizontalKnobMargins{14, 0, 12, -9};
constexpr Insets kHorizontalRailMargins{-1, 0, -3, -10};
constexpr Insets kLeftArrowMargins{0, 0, 0, -9};
constexpr Insets kRightArrowMargins{0, 0, -2, -9};

// A held button waits this many milliseconds before it repeats, and between the repetitions.
constexpr int kRailFirstDelay = 500;
constexpr int kRailDelay = 100;

// What an arrow does while it is held. The two arrows of an axis share one motion and differ only
// in direction.
struct ArrowMotion
{
    std::uint32_t event;
    int pixels;
    int firstDelay;
    int delay;
};

// After 250 ms the vertical arrows repeat 20 pixels every 50 ms, about 400 pixels a second. The
// horizontal ones wait 300 ms and then make about 100 pixels a second.
constexpr ArrowMotion kVerticalMotion{kScrollYEvent, 20, 250, 50};
constexpr ArrowMotion kHorizontalMotion{kScrollXEvent, 5, 300, 50};
// The sign that goes into ScrollSteps: up and left are positive, down and right negative.
constexpr int kTowardsStart = 1;
constexpr int kTowardsEnd = -1;

// The fifth piece is null, which leaves the middle open. The tiled background from BackgroundTile
// is a separate object there, with margins of its own.
PieceNames FramePieces(bool focused)
{
    if (focused)
        return {"gs_savewin_lt_prs", "gs_savewin_ct_prs", "gs_savewin_rt_prs", "gs_savewin_lc_prs", nullptr,
                "gs_savewin_rc_prs", "gs_savewin_lb_prs", "gs_savewin_cb_prs", "gs_savewin_rb_prs"};
    return {"gs_savewin_lt", "gs_savewin_ct", "gs_savewin_rt", "gs_savewin_lc", nullptr,
            "gs_savewin_rc", "gs_savewin_lb", "gs_savewin_cb", "gs_savewin_rb"};
}

const char* BackgroundTile(bool focused)
{
    return focused ? "gs_savewin_cc_prs" : "gs_savewin_cc";
}

// The y axis starts at the bottom, so the bottom margin gives the position and the top margin only
// takes from the height. In a size of 500 by 400, margins of 16 left, 31 right, 72 top and 110
// bottom give a box at 16, 110 that is 453 wide and 218 high.
COBox Inside(CSize size, Insets margins)
{
    return {margins.left, margins.bottom, int(size.cx) - margins.left - margins.right,
            int(size.cy) - margins.top - margins.bottom};
}

// The width is part of the layout object, so a new width needs a new layout. That is why SetSize
// comes back here.
void FixWidth(CommonObjectCollection& group, const COBox& box)
{
    group.SetLayout(std::make_unique<COLayoutFixedWidth>(box.x, box.y, box.width, box.height));
}

// The arrow sends its steps to the list by ID, on pressing and on each repetition. It is returned
// so that the call can stand inside the setter that takes the arrow.
CommonObjectButton* MakeScroll(CommonObjectButton* arrow, const COStandardList& list,
                               const ArrowMotion& motion, int direction)
{
    arrow->SendWhilePressed(list.GetID(), motion.event, ScrollSteps(motion.pixels, direction),
                            motion.firstDelay, motion.delay);
    return arrow;
}

} // namespace

// The initialisers run in the order in which the class declares the members, and they build on one
// another: the inner group needs the window group, the frame needs the inner group, and the base
// size needs the frame. Moving one of these declarations would read a member before it is set.
SaveWindow::SaveWindow(CommonObjectEventManager* manager)
    : m_windowGroup(manager),
      m_innerGroup(m_windowGroup.Add<CommonObjectCollection>("LT")),
      m_frame(m_innerGroup->Add<CommonObjectFastMultiPic>("LB", FramePieces(false), kFrameDepth)),
      m_activeBar(m_windowGroup.Add<CommonObjectFastMultiPic>(
          "LT", Insets{}, PieceNames{"gs_active_l", "gs_active_c", "gs_active_r"}, kActiveBarDepth)),
      m_baseSize(m_frame->GetWidth(), m_frame->GetHeight())
{
    m_windowGroup.SetLayout(std::make_unique<COLayoutGeneric>(0, 0, m_baseSize.cx, m_baseSize.cy));
    // The inner group starts with the frame's box, so list margins that are counted from the frame
    // also fit the group.
    FixWidth(*m_innerGroup, m_frame->GetBox());
    AddList();
    AddScrollBars();
    AddButtons();
    m_windowGroup.Arrange();
}

void SaveWindow::AddList()
{
    m_list = m_innerGroup->Add<COTreeViewList>("LB");
    FixWidth(*m_list, Inside(m_baseSize, kListMargins));
    m_list->Init(kListFont, kRowHeight);
    m_list->GetClip()->SetAnchor("LB", kRowMargins);
    m_background = m_innerGroup->Add<CommonObjectTiledObject>("LB", BackgroundTile(false), kBackgroundDepth,
                                                              Inside(m_baseSize, kBackgroundMargins));
}

// Each rail is tied to its scroller, so the scrollers are made first. The up and down arrows
// belong to the inner group and keep to its corners, while the left and right ones belong to the
// list and move with it.
void SaveWindow::AddScrollBars()
{
    CommonObjectScroller* const vertical =
        m_list->AddScroller("Scroller", COAxis::Y,
                            {{"v_scrollbar2_oben", "v_scrollbar2_kachel", "v_scrollbar2_unten"},
                             {"v_scrollbar2_clk_oben", "v_scrollbar2_clk_kachel", "v_scrollbar2_clk_unten"},
                             {"v_scrollbar2_foc_oben", "v_scrollbar2_foc_kachel", "v_scrollbar2_foc_unten"}},
                            "RT", kVerticalKnobMargins);
    CommonObjectScroller* const horizontal = m_list->AddScroller(
        "ScrollerH", COAxis::X,
        {{"h_scrollbar2_links", "h_scrollbar2_kachel", "h_scrollbar2_rechts"},
         {"h_scrollbar2_clk_links", "h_scrollbar2_clk_kachel", "h_scrollbar2_clk_rechts"},
         {"h_scrollbar2_foc_links", "h_scrollbar2_foc_kachel", "h_scrollbar2_foc_rechts"}},
        "LB", kHorizontalKnobMargins);
    m_list->AddRail("bu_scrollschiene_links_verti", *vertical,
                    {{"v_schiene_oben2", "v_schiene_kachel2", "v_schiene_unten2"}}, kRailFirstDelay,
                    kRailDelay, "RT", kVerticalRailMargins);
    m_list->AddRail("bu_scrollschiene_links_hori", *horizontal,
                    {{"h_schiene_links2", "h_schiene_kachel2", "h_schiene_rechts2"}}, kRailFirstDelay,
                    kRailDelay, "LB", kHorizontalRailMargins);

    auto* const up = m_innerGroup->Add<CommonObjectButton>("RT", "bu_gs_scrl_list_up");
    auto* const down = m_innerGroup->Add<CommonObjectButton>("RB", "bu_gs_scrl_list_dwn");
    auto* const left = m_list->Add<CommonObjectButton>("LB", kLeftArrowMargins, "bu_links_scroll_list_left");
    auto* const right =
        m_list->Add<CommonObjectButton>("RB", kRightArrowMargins, "bu_links_scroll_list_right");
    CommonObjectScrollCollection& content = *m_list->GetContent();
    content.SetScrollButtonYUp(MakeScroll(up, *m_list, kVerticalMotion, kTowardsStart));
    content.SetScrollButtonYDown(MakeScroll(down, *m_list, kVerticalMotion, kTowardsEnd));
    content.SetScrollButtonXLeft(MakeScroll(left, *m_list, kHorizontalMotion, kTowardsStart));
    content.SetScrollButtonXRight(MakeScroll(right, *m_list, kHorizontalMotion, kTowardsEnd));
}

void SaveWindow::AddButtons()
{
    // The anchor names the edges that a button keeps to when the window grows: "LT" stays at the
    // top left, and "RB" goes along with the opposite corner.
    constexpr struct
    {
        const char* name;
        const char* anchor;
    } kButtons[] = {
        {kNewFolderButton, "LT"}, {kBackButton, "LT"},    {"bu_gs_scale", "RB"},
        {kOkButton, "CB"},        {"bu_gs_cancel", "CB"}, {kRecentFoldersButton, "LT"},
    };
    for (const auto& [name, anchor] : kButtons)
        m_windowGroup.Add<CommonObjectButton>(anchor, name);
    m_windowGroup.Add<CommonObjectMultiButton>("LT", kPathMaskMargins, "bu_gs_name_msk",
                                               PiecedFaces{{"gs_pathmsk_l", "gs_pathmsk_c", "gs_pathmsk_r"}});
}

// The arrangement stretches the inner group and the list only in height.
void SaveWindow::SetSize(CSize size)
{
    // Growth is negative when the window shrinks, and at zero the layouts stay as they are. Going
    // from 500 to 560 adds 60 to both groups, so a list of 453 becomes 513 and keeps its side
    // margins.
    if (const int growth = size.cx - m_innerGroup->GetWidth())
    {
        // The cast gives both pointers one type, without which the braces would not form a list to
        // loop over.
        for (CommonObjectCollection* const group :
             {m_innerGroup, static_cast<CommonObjectCollection*>(m_list)})
        {
            COBox box = group->GetBox();
            box.width += growth;
            FixWidth(*group, box);
        }
    }
    m_windowGroup.SetWidth(size.cx);
    m_windowGroup.SetHeight(size.cy);
    // Arrange comes last because it works from the new boxes and the new size.
    m_windowGroup.Arrange();
}

void SaveWindow::ShowActiveBar(bool show)
{
    if (show)
        m_activeBar->Unhide();
    else
        m_activeBar->Hide();
}

// The tile fills the middle that the frame leaves open, so both change together; one alone would
// give a mixed look.
void SaveWindow::SetFocusLook(bool focused)
{
    m_frame->SetPictures(FramePieces(focused));
    m_background->SetPicture(BackgroundTile(focused));
}
