#include "engine/lists/COStandardList.h"

#include "engine/Page.h"

namespace
{

constexpr int kRowsPerWheelNotch = 3;
constexpr int kSidewaysStep = 20;

// After this many milliseconds a letter begins a new search.
constexpr DWORD kTypingPause = 1000;

} // namespace

// What the page has of the list: it draws the rows and takes the input.
class COStandardList::View : public OnButton
{
public:
    View(Page& page, COStandardList* list) : OnButton(page), m_list(*list)
    {
        SetZOrder(kDepth);
        SetTabStop(true);
        On(ButtonEvent::Focus, [this] { m_list.Notify(kListFocusEvent, 0); });
        On(ButtonEvent::Blur, [this] { m_list.Notify(kListBlurEvent, 0); });
        On(ButtonEvent::Down, [this] { m_list.Choose(GetIndexUnderMouse(), kListRowClickedEvent); });
        On(ButtonEvent::DoubleClick, [this] { m_list.Choose(GetIndexUnderMouse(), kListRowActivatedEvent); });
    }

private:
    int GetIndexUnderMouse() const { return m_list.GetIndexAt(m_mouseY); }

    void OnMouseDown(const MouseInput& mouse) override
    {
        m_mouseY = mouse.position.y;
        OnButton::OnMouseDown(mouse);
    }

    void OnMouseOver(const MouseInput& mouse) override
    {
        if (m_list.GetIndexAt(std::exchange(m_mouseY, mouse.position.y)) != GetIndexUnderMouse())
            AniWindow::SceneChanged();
    }

    bool OnWheel(int notchesUp) override
    {
        m_list.m_content->ScrollBy(COAxis::Y, -notchesUp * kRowsPerWheelNotch * m_list.m_rowHeight);
        return true;
    }

    bool OnKeyDown(const KeyInput& key) override { return m_list.OnKeyDown(key); }

    bool OnChar(char character) override
    {
        m_list.OnChar(character);
        return true;
    }

    void Draw(LiveScreen& screen, const CRect2& bounds) override
    {
        const LiveScreen::View clipped(screen, bounds);
        m_list.DrawRows(screen, bounds, HasFocus(),
                        IsHovered() && IsEnabled() ? GetIndexUnderMouse() : kNoRow);
    }

    COStandardList& m_list;
    int m_mouseY = 0;
};

COStandardList::COStandardList(CommonObjectEventManager* manager)
    : CommonObjectList(manager),
      m_content(Add<CommonObjectScrollCollection>("LB", Insets{}, manager->GetPage()->Add<View>(this)))
{
    m_factory = std::make_unique<ListElementStandardFactory>(*this);
    m_content->ObserveRanges([this] { MeasureRowsInView(); });
}

void COStandardList::Init(const char* fontName, int rowHeight, const ListColours& colours)
{
    m_factory->SetFont(fontName);
    m_rowHeight = std::max(rowHeight, 1);
    m_colours = colours;
    RedrawList();
}

bool COStandardList::RemoveElement(const ListElementData* row)
{
    if (row == m_factory->GetLastSelectedElement())
        DeselectAll();
    const bool removed = m_elements.Remove(row);
    RedrawList();
    return removed;
}

void COStandardList::RemoveAllData()
{
    DeselectAll();
    m_elements.Clear();
    m_keyString.Empty();
    m_content->SetContentSize(0, 0);
}

void COStandardList::RedrawList()
{
    m_content->SetContentSize(m_content->GetRange(COAxis::X).content, m_elements.GetCount() * m_rowHeight);
}

void COStandardList::Redraw()
{
    CommonObjectList::Redraw();
    RedrawList();
}

void COStandardList::SelectElement(int index)
{
    m_factory->SetSelectedElement(GetNthElement(index));
    AniWindow::SceneChanged();
}

void COStandardList::ScrollIntoView(int index)
{
    if (!GetNthElement(index))
        return;
    const int bottom = index * m_rowHeight;
    const int showingBottom = std::max(m_content->GetScrollPosY(), bottom - m_content->GetViewHeight());
    ScrollTo(std::min(showingBottom, bottom - m_rowHeight));
}

CommonObjectScroller* COStandardList::AddScroller(const char* name, COAxis axis, const PiecedFaces& faces,
                                                  const char* anchor, Insets margins)
{
    auto* const scroller =
        Add<CommonObjectScroller>(anchor, margins, name, *m_content, axis, faces, kDepth + 2);
    if (axis == COAxis::Y)
        m_scrollerY = scroller;
    return scroller;
}

void COStandardList::AddRail(const char* name, CommonObjectScroller& scroller, const PiecedFaces& faces,
                             int initialDelay, int delay, const char* anchor, Insets margins)
{
    Add<CommonObjectScrollRail>(anchor, margins, name, scroller, faces, kDepth + 1, initialDelay, delay);
}

void COStandardList::SetFocus()
{
    GetPage()->SetFocusButton(static_cast<OnButton*>(GetClip()->GetClipAO()));
}

bool COStandardList::HandleEvent(COEvent* event)
{
    if (event->number == kScrollXEvent || event->number == kScrollYEvent)
        return m_content->HandleEvent(event);
    return CommonObjectList::HandleEvent(event);
}

int COStandardList::GetIndexAt(int y) const
{
    return (GetClip()->GetBox().Top() - 1 - y + m_content->GetScrollPosY()) / m_rowHeight + 1;
}

// Measuring every text would make a long list slow to fill, so the content is as wide as the widest
// row that has been in view.
void COStandardList::MeasureRowsInView()
{
    const COBox view = GetClip()->GetBox();
    const int known = m_content->GetRange(COAxis::X).content;
    int widest = known;
    for (int index = GetIndexAt(view.Top() - 1); index <= GetIndexAt(view.y) && GetNthElement(index); ++index)
        widest = std::max(widest, m_factory->GetRowWidth(*GetNthElement(index)));
    if (widest > known)
        m_content->SetContentSize(widest, m_content->GetRange(COAxis::Y).content);
}

void COStandardList::DrawRows(LiveScreen& screen, const CRect2& view, bool hasFocus, int hoveredIndex) const
{
    const int left = view.left - m_content->GetScrollPosX();
    const int right = std::max(left + m_content->GetRange(COAxis::X).content, view.right);
    for (int index = GetIndexAt(view.top - 1); index <= GetIndexAt(view.bottom) && GetNthElement(index);
         ++index)
    {
        ListElementData& row = *GetNthElement(index);
        const int bottom = view.top + m_content->GetScrollPosY() - index * m_rowHeight;
        const CRect2 box{left, bottom, right, bottom + m_rowHeight};
        if (&row == m_factory->GetLastSelectedElement())
            screen.Fill(box, Pixel::From(hasFocus ? m_colours.selected : m_colours.selectedInactive));
        else if (index == hoveredIndex)
            screen.Fill(box, Pixel::From(m_colours.hover));
        m_factory->DrawRow(screen, row, box, m_colours.text);
    }
}

void COStandardList::Choose(int index, std::uint32_t number)
{
    if (!GetNthElement(index))
        return;
    SelectElement(index);

    // Scrolling at a click would move another row under the second half of a double click.
    if (number == kListRowReachedByKeyEvent)
        ScrollIntoView(index);
    Notify(number, index);
}

bool COStandardList::OnKeyDown(const KeyInput& key)
{
    if (key.control || key.alt)
        return false;
    if (key.code != VK_TAB)
        return MoveByKey(key.code) || Notify(kListKeyEvent, key.code);

    OnButton* const field = GetPage()->GetOnButton(key.shift ? m_previousField : m_nextField);
    if (!field || !field->IsEnabled())
        return false;
    GetPage()->SetFocusButton(field);
    return true;
}

bool COStandardList::MoveByKey(UINT code)
{
    if (code == VK_LEFT || code == VK_RIGHT)
    {
        m_content->ScrollBy(COAxis::X, code == VK_LEFT ? -kSidewaysStep : kSidewaysStep);
        return true;
    }

    const int count = m_elements.GetCount();
    const std::pair<UINT, int> moves[] = {{VK_UP, -1},       {VK_DOWN, 1},    {VK_PRIOR, -GetRowsPerView()},
                                          {VK_HOME, -count}, {VK_END, count}, {VK_NEXT, GetRowsPerView()}};
    const auto move = std::ranges::find(moves, code, &std::pair<UINT, int>::first);
    if (move == std::end(moves))
        return false;
    m_keyString.Empty();
    Choose(std::min(std::max(GetSelectedIndex() + move->second, 1), count), kListRowReachedByKeyEvent);
    return true;
}

void COStandardList::OnChar(char character)
{
    if (static_cast<unsigned char>(character) < ' ')
        return;
    const DWORD now = GetMessageTime();
    if (now - std::exchange(m_lastCharTime, now) > kTypingPause)
        m_keyString.Empty();
    m_keyString += character;

    // One letter, however often it is typed, steps through its rows; more narrow the search down.
    const std::string_view typed = m_keyString.View();
    const int selected = GetSelectedIndex();
    const int found = typed.find_first_not_of(character) == std::string_view::npos
                          ? m_elements.FindPrefix(typed.substr(0, 1), selected)
                          : m_elements.FindPrefix(typed, std::max(selected - 1, kNoRow));
    Choose(found, kListRowReachedByKeyEvent);
}

COTreeViewList::COTreeViewList(CommonObjectEventManager* manager) : COStandardList(manager)
{
    m_factory = std::make_unique<ListElementTreeViewFactory>(*this);
}
