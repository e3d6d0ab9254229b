// The agreement's scroll bar: two line buttons, a knob, and an area on either side of the knob.

#include "setup/pages/agreement/LizencePage.h"

#include <windows.h>

#include <mmsystem.h>

#include <algorithm>
#include <utility>

namespace
{

constexpr const char* kKnobGroup = "Scroll";
constexpr const char* kPageUpArea = "PageUpBut";
constexpr const char* kPageDownArea = "PageDownBut";

// The track's bottom-left corner in the matrix "CC".
constexpr CPoint kTrackCorner{561, 155};
constexpr CSize kKnobSize{14, 27};

constexpr DWORD kPollPeriodMs = 20;

} // namespace

void ScrollerMatrix::SetPosition(int x, int y)
{
    y = std::clamp(y, 0, kKnobTravel);
    Reinit(x, y, 1);
    m_page.UpdateTrack(y);
    if (!std::exchange(m_suppress, false))
        m_page.MoveTextToKnob(y);
}

void LizencePage::AddScrollBar()
{
    auto scroller = std::make_unique<ScrollerMatrix>(0, kKnobTravel, *this);
    scroller->SetName(kKnobGroup);
    m_scroller = AddTransformMatrix(std::move(scroller));

    m_pageUpArea.SetName(kPageUpArea);
    m_pageDownArea.SetName(kPageDownArea);
    GetProject()->AddPicture(&m_pageUpArea);
    GetProject()->AddPicture(&m_pageDownArea);
    UpdateTrack(kKnobTravel);
}

// The areas' buttons stand at the origin, so it is the hot spots that place them.
void LizencePage::UpdateTrack(int knob)
{
    m_pageUpArea.Reinit(kKnobSize.cx, kKnobTravel - knob, -kTrackCorner.x,
                        -(kTrackCorner.y + knob + kKnobSize.cy));
    m_pageDownArea.Reinit(kKnobSize.cx, knob, -kTrackCorner.x, -kTrackCorner.y);
}

bool LizencePage::CanScroll() const
{
    return m_agreement && !(m_agreement->IsAtTop() && m_agreement->GetScrollState());
}

TextExtent LizencePage::GetExtent() const
{
    return {m_agreement->GetTextTop(), m_agreement->GetTextHeight(), kTextSize.cy};
}

void LizencePage::MoveKnobToText()
{
    m_scroller->SuppressScrolling();
    m_scroller->SetPosition(0, GetExtent().KnobForPosition(m_agreement->GetScrollPos()));
}

void LizencePage::MoveTextToKnob(int knob)
{
    m_agreement->SetScrollPos(GetExtent().PositionForKnob(knob));

    // The window begins with a whole line, which can push the last one out of it.
    while (knob == 0 && !m_agreement->GetScrollState() &&
           m_agreement->GetTopLine() + 1 < m_agreement->GetLineCount())
        m_agreement->ScrollToLine(m_agreement->GetTopLine() + 1);
}

void LizencePage::LineUp()
{
    if (m_agreement->GetTopLine() == 0)
        return;
    m_agreement->ScrollToLine(m_agreement->GetTopLine() - 1);
    MoveKnobToText();
}

void LizencePage::LineDown()
{
    if (m_agreement->GetScrollState())
        return;
    m_agreement->ScrollToLine(m_agreement->GetTopLine() + 1);
    MoveKnobToText();
}

void LizencePage::PageUp()
{
    m_agreement->PrevPage();
    MoveKnobToText();
}

void LizencePage::PageDown()
{
    m_agreement->NextPage();

    // The knob pulls a last page that is not full down to the window's bottom.
    if (m_agreement->GetScrollState())
        m_scroller->SetPosition(0, 0);
    else
        MoveKnobToText();
}

void LizencePage::ScrollerMoved(const char*)
{
    int x = 0;
    int y = 0;
    GetGroupPosition(kKnobGroup, x, y);
    if (!CanScroll())
    {
        m_scroller->SuppressScrolling();
        y = kKnobTravel;
    }
    m_scroller->SetPosition(x, y);
    DuringRunLoop(0);
}

void LizencePage::DuringRunLoopHookBefore(DWORD maxWait)
{
    const auto repeatWhileHeld = [this](const char* name, AutoRepeat& repeat, void (LizencePage::*scroll)())
    {
        const OnButton* const button = GetOnButton(name);
        if (button && button->IsActive() && CanScroll() && repeat.IsDue(timeGetTime()))
            (this->*scroll)();
    };
    repeatWhileHeld("btn_ScrollUp", m_lineUp, &LizencePage::LineUp);
    repeatWhileHeld("btn_ScrollDown", m_lineDown, &LizencePage::LineDown);
    repeatWhileHeld(kPageUpArea, m_pageUp, &LizencePage::PageUp);
    repeatWhileHeld(kPageDownArea, m_pageDown, &LizencePage::PageDown);

    SetMaxWait(kPollPeriodMs);
    Page::DuringRunLoopHookBefore(maxWait);
}
