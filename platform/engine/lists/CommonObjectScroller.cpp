#include "engine/lists/CommonObjectScroller.h"

#include "engine/Page.h"

namespace
{

constexpr int kShortestKnob = 20;

// The share of a length that a part is of its whole.
int Share(int length, int part, int whole)
{
    return whole > 0 ? MulDiv(length, std::clamp(part, 0, whole), whole) : 0;
}

// Makes an object as thick as its button's pictures, and free along the axis.
void ShapeBar(CommonObjectDummy& bar, const PiecedButton& button, COAxis axis)
{
    bar.SetFixWidth(axis != COAxis::X);
    bar.SetFixHeight(axis != COAxis::Y);
    bar.SetBox({0, 0, int(button.GetNaturalSize().cx), int(button.GetNaturalSize().cy)});
}

} // namespace

class CommonObjectScroller::Knob : public PiecedButton
{
public:
    Knob(Page& page, const char* name, const PiecedFaces& faces, COAxis axis, CommonObjectScroller* scroller)
        : PiecedButton(page, name, faces, axis), m_scroller(scroller)
    {
        On(ButtonEvent::Up, [this] { m_grip.reset(); });
    }

private:
    void OnMouseDown(const MouseInput& mouse) override
    {
        if (!mouse.right)
            m_grip = m_scroller->AlongTrack(mouse.position) - m_scroller->GetKnobOffset();
        PiecedButton::OnMouseDown(mouse);
    }

    void OnMouseMove(const MouseInput& mouse) override
    {
        if (m_grip && IsEnabled())
            m_scroller->MoveKnobTo(m_scroller->AlongTrack(mouse.position) - *m_grip);
    }

    void Vanished() override
    {
        m_grip.reset();
        PiecedButton::Vanished();
    }

    CommonObjectScroller* m_scroller;

    // Where the mouse holds the knob.
    std::optional<int> m_grip;
};

CommonObjectScroller::CommonObjectScroller(CommonObjectEventManager* manager, const char* name,
                                           CommonObjectScrollCollection& scrolled, COAxis axis,
                                           const PiecedFaces& faces, int depth)
    : CommonObjectArea(manager, manager->GetPage()->Add<Knob>(name, faces, axis, this), {}),
      m_scrolled(scrolled),
      m_axis(axis)
{
    auto& knob = static_cast<Knob&>(*m_shown.GetActiveObject());
    knob.SetZOrder(depth);
    ShapeBar(*this, knob, axis);
    m_naturalLength = GetTrackLength();
    scrolled.ObserveRanges([this] { Redraw(); });
}

int CommonObjectScroller::GetKnobLength() const
{
    const ScrollRange& range = m_scrolled.GetRange(m_axis);
    const int length = m_proportional ? Share(GetTrackLength(), range.view, range.content) : m_naturalLength;
    return std::min(std::max(length, kShortestKnob), GetTrackLength());
}

int CommonObjectScroller::GetKnobOffset() const
{
    const ScrollRange& range = m_scrolled.GetRange(m_axis);
    return Share(GetTrackLength() - GetKnobLength(), range.position, range.Limit());
}

int CommonObjectScroller::AlongTrack(CPoint point) const
{
    return m_axis == COAxis::X ? point.x - GetPos().x : GetBox().Top() - 1 - point.y;
}

// One place of the knob stands for many positions; until it leaves its place, the present one stays.
void CommonObjectScroller::MoveKnobTo(int offset)
{
    const int travel = GetTrackLength() - GetKnobLength();
    if (offset != GetKnobOffset())
        m_scrolled.ScrollTo(m_axis, Share(m_scrolled.GetRange(m_axis).Limit(), offset, travel));
}

void CommonObjectScroller::PageTowards(CPoint point)
{
    const int fromKnob = AlongTrack(point) - GetKnobOffset();
    const int view = m_scrolled.GetRange(m_axis).view;
    if (fromKnob < 0 || fromKnob >= GetKnobLength())
        m_scrolled.ScrollBy(m_axis, fromKnob < 0 ? -view : view);
}

void CommonObjectScroller::Redraw()
{
    const COBox track = GetBox();
    const int length = IsHidden() || m_scrolled.GetRange(m_axis).Limit() == 0 ? 0 : GetKnobLength();
    if (m_axis == COAxis::X)
        m_shown.Cover({track.x + GetKnobOffset(), track.y, length, track.height});
    else
        m_shown.Cover({track.x, track.Top() - GetKnobOffset() - length, track.width, length});
}

CommonObjectScrollRail::CommonObjectScrollRail(CommonObjectEventManager* manager, const char* name,
                                               CommonObjectScroller& scroller, const PiecedFaces& faces,
                                               int depth, int initialDelay, int delay)
    : CommonObjectArea(manager, manager->GetPage()->Add<PiecedButton>(name, faces, scroller.m_axis), {})
{
    auto& button = static_cast<PiecedButton&>(*m_shown.GetActiveObject());
    button.SetZOrder(depth);
    button.SetAutoRepeat(initialDelay, delay);
    button.On(ButtonEvent::Down,
              [page = GetPage(), &scroller] {
                  scroller.PageTowards({page->GetMousePosX(), page->GetMousePosY()});
              });
    ShapeBar(*this, button, scroller.m_axis);
}
