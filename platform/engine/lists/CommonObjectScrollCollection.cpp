#include "engine/lists/CommonObjectScrollCollection.h"

#include "engine/window/AniWindow.h"

namespace
{

void Update(ScrollRange& range, int view, CommonObjectButton* back, CommonObjectButton* forward)
{
    range.view = view;
    range.position = std::clamp(range.position, 0, range.Limit());
    if (back)
        back->Enable(range.position > 0);
    if (forward)
        forward->Enable(range.position < range.Limit());
}

} // namespace

CommonObjectScrollCollection::CommonObjectScrollCollection(CommonObjectEventManager* manager,
                                                           ActiveObject* content)
    : CommonObjectCollection(manager), m_clip(Add<CommonObjectClip>("LB", Insets{}, content))
{
    SetLayout(std::make_unique<COLayoutGeneric>(0, 0, 0, 0));
}

void CommonObjectScrollCollection::SetContentSize(int width, int height)
{
    m_x.content = width;
    m_y.content = height;
    Recalc();
}

void CommonObjectScrollCollection::ScrollTo(COAxis axis, int position)
{
    (axis == COAxis::X ? m_x : m_y).position = position;
    Recalc();
}

bool CommonObjectScrollCollection::HandleEvent(COEvent* event)
{
    if (event->number != kScrollXEvent && event->number != kScrollYEvent)
        return CommonObjectCollection::HandleEvent(event);
    const auto steps = static_cast<short>(LOWORD(event->Value()));
    ScrollBy(event->number == kScrollXEvent ? COAxis::X : COAxis::Y, -steps * HIWORD(event->Value()));
    return true;
}

void CommonObjectScrollCollection::Recalc()
{
    Update(m_x, GetViewWidth(), m_left, m_right);
    Update(m_y, GetViewHeight(), m_up, m_down);
    for (const auto& changed : m_observers)
        changed();
    AniWindow::SceneChanged();
}
