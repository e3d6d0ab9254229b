#include "engine/window/InputRouter.h"

#include "engine/Page.h"

#include <windowsx.h>

#include <cstdlib>
#include <ranges>

namespace
{

KeyInput KeyOf(WPARAM code)
{
    const auto held = [](int key) { return GetKeyState(key) < 0; };
    return {static_cast<UINT>(code), held(VK_SHIFT), held(VK_CONTROL), held(VK_MENU)};
}

} // namespace

void InputRouter::Forget(const OnButton& button)
{
    if (m_hovered == &button)
        m_hovered = nullptr;
    if (m_captured == &button)
    {
        m_captured = nullptr;
        ReleaseCapture();
    }
}

Page* InputRouter::GetRunningPage() const
{
    Page* const page = m_window.GetPage();
    return page && page->m_initialized && !page->m_ending ? page : nullptr;
}

Page* InputRouter::GetKeyboardPage() const
{
    const auto takesKeys = [](const Page* child)
    { return child->m_started && child->m_myButton->TakesKeyboard() && child->m_myButton->IsEnabled(); };
    Page* page = GetRunningPage();
    while (page)
    {
        const auto child = std::find_if(page->m_children.rbegin(), page->m_children.rend(), takesKeys);
        if (child == page->m_children.rend())
            break;
        page = *child;
    }
    return page && page->m_started && !page->IsLeaving() ? page : nullptr;
}

OnButton* InputRouter::GetFocusButton() const
{
    const Page* const page = GetKeyboardPage();
    OnButton* const focus = page ? page->GetFocusButton() : nullptr;
    return focus && focus->IsEnabled() ? focus : nullptr;
}

bool InputRouter::SendsKeysTo(const OnButton& button) const
{
    return GetFocusButton() == &button;
}

bool InputRouter::IsDraggingOn(const Page& page) const
{
    return m_captured && &m_captured->GetPage() == &page && m_captured->IsDragging();
}

// A child page hides what lies behind it.
void InputRouter::CollectButtonsAt(const Page& page, CPoint point, std::vector<OnButton*>& frontToBack)
{
    const std::vector<ActiveObject*> objects = page.GetVisibleObjects();
    for (ActiveObject* const object : std::views::reverse(objects))
    {
        auto* const button = dynamic_cast<OnButton*>(object);
        const auto* const place = dynamic_cast<ChildPageOnButton*>(object);
        if (place && place->IsEnabled() && place->GetChild()->m_started)
            CollectButtonsAt(*place->GetChild(), CPoint() + (point - place->GetBounds().BottomLeft()),
                             frontToBack);
        if (!button || !button->GetBounds().Contains(point))
            continue;
        frontToBack.push_back(button);
        if (place)
            return;
    }
}

OnButton* InputRouter::ButtonAt(CPoint point) const
{
    std::vector<OnButton*> buttons;
    if (const Page* const page = GetRunningPage())
        CollectButtonsAt(*page, point, buttons);
    return buttons.empty() ? nullptr : buttons.front();
}

OnButton* InputRouter::EnabledButtonAt(CPoint point) const
{
    OnButton* const button = ButtonAt(point);
    return button && button->IsEnabled() && button->GetPage().m_started && !button->GetPage().IsLeaving()
               ? button
               : nullptr;
}

MouseInput InputRouter::MouseFor(OnButton& button, CPoint point, WPARAM keys) const
{
    CPoint onScreen = m_window.FromClient(point);
    ClientToScreen(m_window.GetHWnd(), &onScreen);
    Page& page = button.GetPage();
    const CPoint position = CPoint() + (point - page.GetOrigin());
    page.SetMousePosX(position.x);
    page.SetMousePosY(position.y);
    return {
        .position = position, .onScreen = CPoint(onScreen.x, -onScreen.y), .shift = (keys & MK_SHIFT) != 0};
}

void InputRouter::Hover(OnButton* button)
{
    if (button == m_hovered)
        return;
    if (OnButton* const previous = std::exchange(m_hovered, button))
        previous->OnHover(false);
    if (!button || m_hovered != button)
        return;
    TRACKMOUSEEVENT tracking{sizeof tracking, TME_LEAVE, m_window.GetHWnd(), 0};
    TrackMouseEvent(&tracking);
    button->OnHover(true);
}

void InputRouter::MouseMove(CPoint point, WPARAM keys)
{
    if (Page* const page = GetRunningPage())
    {
        page->SetMousePosX(point.x);
        page->SetMousePosY(point.y);
    }
    if (!m_captured)
    {
        Hover(EnabledButtonAt(point));
        if (m_hovered && m_hovered->IsEnabled())
            m_hovered->OnMouseOver(MouseFor(*m_hovered, point, keys));
        return;
    }
    const Page::Busy busy(m_captured->GetPage());
    m_captured->OnMouseMove(MouseFor(*m_captured, point, keys));
}

void InputRouter::MouseDown(CPoint point, WPARAM keys, bool right, bool doubleClick)
{
    OnButton* const button = m_captured ? m_captured : EnabledButtonAt(point);
    if (!button)
        return;
    Page& page = button->GetPage();
    const Page::Busy busy(page);

    // When leaving an edit asks a question, the press is long over by the time it is answered.
    const unsigned cycleCount = m_window.GetCycleCount();
    if (button->IsTabStop())
        page.SetFocusButton(button);
    if (cycleCount != m_window.GetCycleCount() || !button->IsEnabled())
        return;

    MouseInput mouse = MouseFor(*button, point, keys);
    mouse.right = right;
    mouse.doubleClick = doubleClick;
    (right ? page.m_rightClick : page.m_leftClick) = {GetTickCount(), mouse.position, button};
    if (!std::exchange(m_captured, button))
        SetCapture(m_window.GetHWnd());
    button->OnMouseDown(mouse);
}

void InputRouter::MouseUp(CPoint point, WPARAM keys, bool right)
{
    OnButton* const button = m_captured;
    if (!button)
        return;
    if (!(keys & (MK_LBUTTON | MK_RBUTTON)))
    {
        m_captured = nullptr;
        ReleaseCapture();
    }
    const Page::Busy busy(button->GetPage());
    MouseInput mouse = MouseFor(*button, point, keys);
    mouse.right = right;
    button->OnMouseUp(mouse);
}

void InputRouter::CancelCapture()
{
    if (OnButton* const button = std::exchange(m_captured, nullptr))
        button->CancelPress();
}

void InputRouter::Wheel(CPoint point, int delta)
{
    const int notches = (m_wheelRemainder + delta) / WHEEL_DELTA;
    m_wheelRemainder = (m_wheelRemainder + delta) % WHEEL_DELTA;
    Page* const page = GetKeyboardPage();
    if (notches == 0 || !page)
        return;

    const Page::Busy busy(*page);
    std::vector<OnButton*> buttons;
    CollectButtonsAt(*m_window.GetPage(), point, buttons);
    buttons.push_back(GetFocusButton());
    for (OnButton* const button : buttons)
    {
        if (button && button->IsEnabled() && button->OnWheel(notches))
            return;
    }
    for (int i = 0; i < std::abs(notches); ++i)
        page->DynaKeyDown({notches > 0 ? KeyInput::kWheelUp : KeyInput::kWheelDown});
}

bool InputRouter::KeyDown(const KeyInput& key, bool repeated)
{
    // A held Enter must not click through one page after another.
    Page* const page = GetKeyboardPage();
    if (!page || m_captured || (repeated && (key.code == VK_RETURN || key.code == VK_ESCAPE)))
        return false;
    if (!std::exchange(m_keyboardUsed, true))
        AniWindow::SceneChanged();

    const Page::Busy busy(*page);
    OnButton* const focus = GetFocusButton();
    return (focus && focus->OnKeyDown(key)) || page->DynaKeyDown(key);
}

std::optional<LRESULT> InputRouter::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    CPoint client(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    const CPoint point = m_window.FromClient(client);
    switch (message)
    {
    case WM_MOUSEMOVE:
        MouseMove(point, wParam);
        return 0;
    case WM_MOUSELEAVE:
        Hover(nullptr);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        MouseDown(point, wParam, false, message == WM_LBUTTONDBLCLK);
        return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        MouseDown(point, wParam, true, message == WM_RBUTTONDBLCLK);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        MouseUp(point, wParam, message == WM_RBUTTONUP);
        return 0;
    case WM_CAPTURECHANGED:
        CancelCapture();
        return 0;
    case WM_KILLFOCUS:
        // The release of a held Space will go to another window.
        if (OnButton* const focus = GetFocusButton(); focus && focus != m_captured)
            focus->CancelPress();
        return 0;
    case WM_MOUSEWHEEL:
        ScreenToClient(m_window.GetHWnd(), &client);
        Wheel(m_window.FromClient(client), GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) != HTCLIENT || !m_hovered || !m_hovered->IsEnabled())
            return std::nullopt;
        SetCursor(LoadCursorA(nullptr, m_hovered->GetCursorName()));
        return TRUE;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        return KeyDown(KeyOf(wParam), HIWORD(lParam) & KF_REPEAT) ? std::optional<LRESULT>(0) : std::nullopt;
    case WM_KEYUP:
    case WM_CHAR:
        if (OnButton* const focus = GetFocusButton())
        {
            const Page::Busy busy(focus->GetPage());
            message == WM_CHAR ? void(focus->OnChar(static_cast<char>(wParam)))
                               : focus->OnKeyUp(KeyOf(wParam));
        }
        return 0;
    default:
        return std::nullopt;
    }
}
