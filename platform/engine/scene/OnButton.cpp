/*
 * Turns the mouse, key and focus input that the window hands over into button events, and draws
 * the button in the state that results. A press runs through Press and Release, which set the
 * flags first and then call Raise; Raise runs the described sequence and after it the added
 * handlers. GetState is worked out from the flags at each call, so drawing and the checks for an
 * enabled button see at once what a handler has changed.
 */
#include "engine/scene/OnButton.h"

#include "engine/Page.h"
#include "framework/ScopeGuard.h"

namespace
{

constexpr Insets kFocusFrameInsets{3, 3, 3, 3};

std::vector<ButtonFaces> FacesOf(const DynaButton& description, Project& project)
{
    // An unnamed picture stays an empty reference, so that CurrentPicture can fall back on another
    // face.
    const auto picture = [&](const CString& name)
    { return name.IsEmpty() ? PictureRef() : PictureRef(project, name); };
    std::vector<ButtonFaces> faces;
    for (const DynaButton::Faces& set : description.faces)
    {
        faces.push_back({picture(set.normal), picture(set.hover), picture(set.pressed), picture(set.disabled),
                         picture(set.focus)});
    }
    return faces;
}

} // namespace

OnButton::OnButton(Page& page) : ActiveObject(page) {}

OnButton::OnButton(Page& page, const DynaButton& description)
    : ActiveObject(page, description),
      m_description(&description),
      m_faces(FacesOf(description, *page.GetProject())),
      m_captionIsDescribed(true),
      m_disabled(description.inactive),
      m_tabStop(description.tabStop)
{
    SetAutoRepeat(description.GetDownInitialDelay(), description.GetDownDelay());
    SetDragGroup(page.GetTransformMatrix(description.dragGroup), description.dragLimits);
    ObserveKill([this] { Raise(ButtonEvent::Kill); });
    OnButton::Relocalize();
}

OnButton::~OnButton()
{
    // The page and its window are reached from here, so both must outlive the button.
    GetPage().GetAniWindow()->GetInput().Forget(*this);
}

// Hidden wins over disabled, and disabled over pressed. With both mouse buttons held the result is
// kBothPressed, but once the mouse has left a button without a drag group it is kRightPressed.
int OnButton::GetState() const
{
    if (!IsVisible())
        return kHidden;
    if (m_disabled || m_suspensions > 0)
        return kDisabled;
    // With a drag group the press holds even when the mouse runs off the button, as it can once
    // the limits stop the group.
    const bool pressed = m_held && (m_heldInside || m_dragGroup);
    if (m_rightHeld)
        return pressed ? kBothPressed : kRightPressed;
    return pressed ? kPressed : kNormal;
}

// Hiding also clears the disabled flag, so a disabled button that is hidden and shown again comes
// back enabled.
void OnButton::SetState(int state)
{
    SetVisible(state != kHidden);
    if (std::exchange(m_disabled, state == kDisabled) != m_disabled)
        AniWindow::SceneChanged();
}

// Suspensions are counted, so calls may nest and each true needs its own false. The button's own
// flag is left alone, so a SetState made meanwhile shows once the count is back at zero.
void OnButton::Suspend(bool suspend)
{
    m_suspensions += suspend ? 1 : -1;
    AniWindow::SceneChanged();
}

bool OnButton::HasFocus() const
{
    return GetPage().GetFocusButton() == this;
}

void OnButton::SetStateSet(int stateSet)
{
    m_stateSet = stateSet;
    AniWindow::SceneChanged();
}

void OnButton::SetFaces(std::vector<ButtonFaces> stateSets)
{
    m_faces = std::move(stateSets);
    AniWindow::SceneChanged();
}

void OnButton::SetCaption(const char* caption)
{
    m_caption = caption;
    // From now on Relocalize keeps this caption instead of fetching the described text again.
    m_captionIsDescribed = false;
    AniWindow::SceneChanged();
}

void OnButton::Relocalize()
{
    if (m_captionIsDescribed)
        m_caption = m_description->text.Char(&GetPage(), nullptr);
    AniWindow::SceneChanged();
}

void OnButton::On(ButtonEvent event, std::function<void()> handler)
{
    m_handlers.emplace(event, std::move(handler));
}

void OnButton::Raise(ButtonEvent event)
{
    const Page::Busy busy(GetPage());
    if (const DynaSeq* const sequence = m_description ? m_description->Sequence(event) : nullptr)
        GetPage().Run(*sequence);

    // A handler may kill the button, and with it whatever the later handlers belong to.
    const auto [first, last] = m_handlers.equal_range(event);
    // The copy fixes the list, so a handler added by another one waits for the next event. A
    // multimap keeps equal keys in the order of insertion, and the handlers run in that order.
    for (const auto& [ignored, handler] : std::vector(first, last))
    {
        if (!IsKilled() || event == ButtonEvent::Kill)
            handler();
    }
}

void OnButton::SetAutoRepeat(int initialDelay, int delay)
{
    m_initialRepeatDelay = initialDelay;
    m_repeatDelay = delay;
}

// With an initial delay of 500 and a delay of 100, Down comes at 0 from Press and then at 500, 600
// and 700.
void OnButton::RepeatAfter(int delay)
{
    GetPage().StartTimer(this, delay,
                         [this]
                         {
                             // The next timer is set before Down is raised, so that a handler
                             // which ends the press cancels it too. While the mouse is off the
                             // button the timers go on and only the event is left out.
                             RepeatAfter(m_repeatDelay);
                             if (IsActive())
                                 Raise(ButtonEvent::Down);
                         });
}

void OnButton::SetDragGroup(TransformMatrix* group, const CRect2& limits)
{
    m_dragGroup = group;
    m_dragLimits = limits;
}

// The target is counted from where the drag began, not from the last move, so what the limits cut
// off does not add up. If the group began at x 100 and the mouse is 40 to the right, a right limit
// of 120 gives 120; with the mouse back at 10 to the right, the group is at 110.
void OnButton::DragTo(CPoint onScreen)
{
    const CSize way = onScreen - m_dragStartMouse;
    // Unlike std::clamp this is defined for limits in the wrong order; the lower one then wins.
    const auto limit = [](int value, int least, int most) { return std::max(least, std::min(value, most)); };
    const CPoint target(limit(m_dragStartGroup.x + way.cx, m_dragLimits.left, m_dragLimits.right),
                        limit(m_dragStartGroup.y + way.cy, m_dragLimits.bottom, m_dragLimits.top));
    if (target == m_dragGroup->GetPosition())
        return;
    // The first real movement begins the drag, and it does so before the group is moved, so a
    // handler still finds the group at its old place.
    if (!std::exchange(m_dragging, true))
        Raise(m_held ? ButtonEvent::BeginDrag : ButtonEvent::RBeginDrag);
    m_dragGroup->Reinit(int(target.x), int(target.y), 1);
    Raise(ButtonEvent::Drag);
}

// The flags and the repeat timer come first, so that a Down handler sees the button pressed and
// can already end the press.
void OnButton::Press()
{
    m_held = m_heldInside = true;
    AniWindow::SceneChanged();
    if (m_repeatDelay > 0)
        RepeatAfter(m_initialRepeatDelay);
    Raise(ButtonEvent::Down);

    // A page that polls its buttons must see even the shortest press.
    GetPage().DuringRunLoopHookBefore(0);
}

void OnButton::Release(bool clicked)
{
    // A second release, or one after Vanished, finds nothing held and raises nothing.
    if (!std::exchange(m_held, false))
        return;
    // Both flags are taken out before Up is raised, since its handler may start another press.
    const bool doubleClick = std::exchange(m_doubleClick, false);
    const bool dragged = std::exchange(m_dragging, false);
    GetPage().CancelTimers(this);
    AniWindow::SceneChanged();
    Raise(ButtonEvent::Up);

    // A handler that runs the loop must not be entered again by an impatient user.
    if (!clicked || !IsEnabled() || m_clicking)
        return Raise(dragged ? ButtonEvent::CancelDrag : ButtonEvent::CancelClick);
    m_clicking = true;
    // The guard clears the flag even when a handler throws.
    const ScopeGuard done([&] { m_clicking = false; });
    Raise(ButtonEvent::Click);
    // The Click handler may have disabled or hidden the button, so this is asked again.
    if (doubleClick && IsEnabled())
        Raise(ButtonEvent::DoubleClick);
}

void OnButton::Click()
{
    if (!IsEnabled() || m_held)
        return;
    // Each Raise holds a Busy of its own; this one also covers the steps between them.
    const Page::Busy busy(GetPage());
    Press();
    Release(true);
}

void OnButton::CancelPress()
{
    const Page::Busy busy(GetPage());
    Release(false);
    if (std::exchange(m_rightHeld, false))
        Raise(ButtonEvent::CancelRClick);
}

// Drops the press without Up or a cancel event. The release that follows then finds nothing held.
void OnButton::Vanished()
{
    m_held = m_rightHeld = m_dragging = false;
    GetPage().CancelTimers(this);
}

void OnButton::OnMouseDown(const MouseInput& mouse)
{
    m_doubleClick = mouse.doubleClick;
    m_dragStartMouse = mouse.onScreen;
    m_dragStartGroup = m_dragGroup ? m_dragGroup->GetPosition() : CPoint();
    if (!mouse.right)
        return Press();
    m_rightHeld = true;
    Raise(ButtonEvent::RDown);
}

void OnButton::OnMouseMove(const MouseInput& mouse)
{
    if (std::exchange(m_heldInside, GetBounds().Contains(mouse.position)) != m_heldInside)
        AniWindow::SceneChanged();
    if (m_dragGroup && m_held)
        DragTo(mouse.onScreen);
}

void OnButton::OnMouseUp(const MouseInput& mouse)
{
    const bool inside = GetBounds().Contains(mouse.position);
    // A drag ends in a Click even if the limits have left the button behind the mouse.
    if (!mouse.right)
        return Release(inside || m_dragging);
    if (!std::exchange(m_rightHeld, false))
        return;
    Raise(inside ? ButtonEvent::RClick : ButtonEvent::CancelRClick);
    if (inside && std::exchange(m_doubleClick, false))
        Raise(ButtonEvent::RDoubleClick);
}

void OnButton::OnHover(bool inside)
{
    m_hovered = inside;
    AniWindow::SceneChanged();
    Raise(inside ? ButtonEvent::In : ButtonEvent::Out);
}

bool OnButton::OnKeyDown(const KeyInput& key)
{
    // The comparison includes the modifiers, so only a plain Space counts. Repeats of the held key
    // are used up without another press.
    if (key == KeyInput{VK_SPACE})
    {
        if (!m_held)
            Press();
        return true;
    }
    // Enter clicks as soon as the key goes down. A check box leaves it unused.
    if (key == KeyInput{VK_RETURN} && m_description && !m_description->checkBox)
    {
        Click();
        return true;
    }
    return false;
}

void OnButton::OnKeyUp(const KeyInput& key)
{
    // Modifiers are not compared here, because a Shift pressed after Space must not leave the
    // button held.
    if (key.code == VK_SPACE)
        Release(true);
}

void OnButton::OnFocus(bool gained)
{
    // Without the focus the release of Space may go elsewhere, so the press is ended here, before
    // Blur.
    if (!gained)
        CancelPress();
    Raise(gained ? ButtonEvent::Focus : ButtonEvent::Blur);
}

const char* OnButton::GetCursorName() const
{
    return m_description ? m_description->cursor : IDC_ARROW;
}

const ButtonFaces& OnButton::CurrentFaces() const
{
    static const ButtonFaces none;
    // A state set beyond the last uses the last: with two sets, 2 picks index 1. An empty list is
    // ruled out first, since clamp needs an upper bound that is not below the lower.
    return m_faces.empty() ? none : m_faces[std::clamp<int>(m_stateSet, 0, m_faces.size() - 1)];
}

// Falls back step by step from pressed to hover, if the mouse is there, then to normal and at last
// to the object's own picture. A disabled button skips hover.
Picture* OnButton::CurrentPicture() const
{
    const ButtonFaces& faces = CurrentFaces();
    Picture* picture = nullptr;
    if (!IsEnabled())
        picture = faces.disabled.Get();
    else if (IsActive())
        picture = faces.pressed.Get();
    if (!picture && IsEnabled() && m_hovered)
        picture = faces.hover.Get();
    if (!picture)
        picture = faces.normal.Get();
    return picture ? picture : ActiveObject::CurrentPicture();
}

TextStyle OnButton::CurrentTextStyle() const
{
    TextStyle style = m_description ? m_description->style : TextStyle{};
    if (!style.font)
        style.font = &GetPage().GetProject()->GetDefaultFont();
    if (!IsEnabled())
        style.colour = m_description ? m_description->disabledColour : DynaButton::kDisabledColour;
    return style;
}

CRect2 OnButton::TextBox(const CRect2& bounds) const
{
    return m_description ? m_description->padding.Shrink(bounds) : bounds;
}

// The box of a check box keeps its size, at the left of its caption.
void OnButton::DrawFace(LiveScreen& screen, const Picture* face, const CRect2& bounds) const
{
    if (!face)
        return;
    // A face 20 high, in bounds 30 high whose bottom is 10, stands at y 15.
    const CPoint leftMiddle(bounds.left, bounds.bottom + (bounds.Height() - face->GetYSize()) / 2);
    const bool checkBox = m_description && m_description->checkBox;
    screen.Draw(*face, checkBox ? CRect2::At(leftMiddle, face->GetSize()) : bounds);
}

void OnButton::Draw(LiveScreen& screen, const CRect2& bounds)
{
    DrawFace(screen, CurrentPicture(), bounds);
    const TextStyle style = CurrentTextStyle();
    screen.Write(m_caption, style, TextBox(bounds));

    if (!IsEnabled() || !GetPage().GetAniWindow()->GetInput().ShowsFocusOn(*this))
        return;
    // A focus picture takes the place of the dotted frame. A button with neither such a picture
    // nor a description shows no focus.
    if (const Picture* const focus = CurrentFaces().focus.Get())
        DrawFace(screen, focus, bounds);
    else if (m_description)
    {
        screen.DrawDottedFrame(m_description->checkBox ? bounds : kFocusFrameInsets.Shrink(bounds),
                               style.colour.value_or(style.font->GetColour()));
    }
}

OnButtonWithClick::OnButtonWithClick(Page& page, const DynaButton& description) : OnButton(page, description)
{
}

OnButtonWithClick::~OnButtonWithClick() = default;

ChildPageOnButton::ChildPageOnButton(Page& mother) : OnButton(mother) {}

ChildPageOnButton::~ChildPageOnButton() = default;

void ChildPageOnButton::Draw(LiveScreen& screen, const CRect2& bounds)
{
    // The view puts the origin at the bottom-left corner, so the child draws in its own
    // coordinates. It has to last until Redraw returns.
    const LiveScreen::View view(screen, bounds.BottomLeft());
    if (m_child)
        m_child->Redraw();
}
