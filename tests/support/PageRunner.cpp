/*
 * Runs a project's pages in a real window and plays the user by sending messages straight to it,
 * without the system's input queue. Points are in the pages' coordinates and are converted just
 * before sending. Most actions end with a turn of the window's loop, so their effects can be
 * checked on return. Objects are looked up by name across the open page and its nested child
 * pages, and errors that the window reports are collected.
 */
#include "support/PageRunner.h"

#include "support/Screenshot.h"
#include "support/Wait.h"

#include <list>
#include <stdexcept>

namespace
{

constexpr BYTE kKeyIsDown = 0x80;

// The library's localizer keeps the last project, as it may in the host, so none is destroyed.
Project& LastingProject(const char* folder, const char* language)
{
    // A list does not move its elements when it grows, so references handed out earlier stay
    // valid.
    static auto& projects = *new std::list<Project>;
    return projects.emplace_back(folder, language);
}

// A page and its children, the youngest first.
std::vector<Page*> PagesFrom(Page* page)
{
    std::vector<Page*> pages;
    if (!page)
        return pages;
    pages.push_back(page);
    for (ActiveObject* const object : page->GetVisibleObjects())
    {
        if (const auto* const place = dynamic_cast<ChildPageOnButton*>(object))
        {
            // Each child's pages go to the front. A page P with the children A and then B gives B,
            // A, P, and a child C of A would stand before A. A place without a child adds nothing.
            const std::vector<Page*> children = PagesFrom(place->GetChild());
            pages.insert(pages.begin(), children.begin(), children.end());
        }
    }
    return pages;
}

void HoldModifiers(const KeyInput& key)
{
    // Messages that are sent do not change the key state, so it is set by hand. The whole table is
    // replaced, which also releases every other key and clears toggles such as Caps Lock.
    BYTE state[256] = {};
    state[VK_SHIFT] = key.shift ? kKeyIsDown : 0;
    state[VK_CONTROL] = key.control ? kKeyIsDown : 0;
    state[VK_MENU] = key.alt ? kKeyIsDown : 0;
    SetKeyboardState(state);
}

} // namespace

PageRunner::PageRunner(const char* projectFolder, const PageClassRecord* pageClasses, const char* language)
    : m_window(LastingProject(projectFolder, language), pageClasses)
{
    // The handler keeps this object's address, so the object must not move.
    m_window.SetErrorHandler([this](const char* text) { m_errors.push_back(text); });

    // The real pointer would add moves of its own.
    SetCursorPos(0, 0);
}

Page* PageRunner::Open(const char* pageName, const char* argument)
{
    m_window.Open(pageName, argument);
    m_window.Turn();
    // Read after the turn, so this is the page that the window has by then, which need not be the
    // one asked for.
    return GetPage();
}

CString PageRunner::PageName() const
{
    return GetPage() ? GetPage()->GetName() : CString();
}

bool PageRunner::RunUntil(const std::function<bool()>& condition)
{
    return WaitUntil(
        [&]
        {
            m_window.Turn();
            return condition();
        });
}

ActiveObject* PageRunner::Find(const char* name) const
{
    for (const Page* const page : PagesFrom(GetPage()))
    {
        // With the youngest page first, a child's object wins over one of the same name below it.
        // A hidden object does not end the search.
        if (ActiveObject* const object = page->SearchObject(name); object && object->IsVisible())
            return object;
    }
    return nullptr;
}

CString PageRunner::TextOf(const char* name) const
{
    for (const Page* const page : PagesFrom(GetPage()))
    {
        // The two kinds of text are joined so that either one is found. Visibility does not matter
        // here, unlike in Find.
        if (const CString text = page->GetEditText(name) + page->GetText(name); !text.IsEmpty())
            return text;
    }
    return {};
}

CRect2 PageRunner::BoundsOf(const char* name) const
{
    const ActiveObject* const object = Find(name);
    if (!object)
        throw std::runtime_error(
            Formatted("The page \"%s\" does not show \"%s\"", PageName().GetString(), name));
    // The bounds count from the page's origin, which is added to make them comparable across
    // nested pages.
    const CRect2 bounds = object->GetBounds();
    return CRect2::At(object->GetPage().GetOrigin() + CSize(bounds.left, bounds.bottom), bounds.Size());
}

CPoint PageRunner::CentreOf(const char* name) const
{
    const CRect2 bounds = BoundsOf(name);
    // With left 10, bottom 20 and a size of 40 by 30, the centre is (30, 35).
    return {bounds.left + bounds.Width() / 2, bounds.bottom + bounds.Height() / 2};
}

COLORREF PageRunner::ColourAt(CPoint point)
{
    // Brings the screen up to date first; otherwise the colour could be from before the last
    // change.
    m_window.Present();
    return m_window.GetScreen().GetColourAt(point);
}

void PageRunner::Send(UINT message, WPARAM wParam, LPARAM lParam)
{
    SendMessageA(GetHWnd(), message, wParam, lParam);
}

void PageRunner::SendMouse(UINT message, CPoint point)
{
    // The same conversion serves in both directions; Drag relies on this.
    const CPoint client = m_window.FromClient(point);
    Send(message, m_mouseButtons, MAKELPARAM(client.x, client.y));
}

// The pointer is not really there, so a turn of the loop would end the hovering.
void PageRunner::MoveMouse(CPoint point)
{
    SendMouse(WM_MOUSEMOVE, point);
}

void PageRunner::PressMouse(CPoint point)
{
    MoveMouse(point);
    // Set before the message is sent, since a button-down message already reports its own button
    // as held. Moves until the release then count as dragging.
    m_mouseButtons = MK_LBUTTON;
    SendMouse(WM_LBUTTONDOWN, point);
}

void PageRunner::ReleaseMouse(CPoint point)
{
    // Cleared first, since a button-up message no longer reports the released button.
    m_mouseButtons = 0;
    SendMouse(WM_LBUTTONUP, point);
    m_window.Turn();
}

void PageRunner::ClickAt(CPoint point)
{
    PressMouse(point);
    ReleaseMouse(point);
}

void PageRunner::DoubleClickAt(CPoint point)
{
    // Windows reports a double click as down, up, double click, up, so a full click comes first.
    ClickAt(point);
    m_mouseButtons = MK_LBUTTON;
    SendMouse(WM_LBUTTONDBLCLK, point);
    ReleaseMouse(point);
}

// The window may change its height on the way, so the end is reckoned from its top.
void PageRunner::Drag(const char* name, int dx, int dy)
{
    const CPoint start = CentreOf(name);
    const CPoint endInClient = m_window.FromClient(start + CSize(dx, dy));
    PressMouse(start);
    // Converted anew for each message, because the press or the move may already have changed the
    // height.
    MoveMouse(m_window.FromClient(endInClient));
    ReleaseMouse(m_window.FromClient(endInClient));
}

void PageRunner::Wheel(CPoint point, int notchesUp)
{
    // Unlike the other mouse messages, this one carries screen coordinates. The notches go into
    // the high word as a signed number: 2 gives 240, and -1 gives -120, stored as 0xFF88.
    CPoint onScreen = m_window.FromClient(point);
    ClientToScreen(GetHWnd(), &onScreen);
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, notchesUp * WHEEL_DELTA), MAKELPARAM(onScreen.x, onScreen.y));
    m_window.Turn();
}

void PageRunner::Press(const KeyInput& key)
{
    // The messages are handled while they are sent, so the modifiers must be held before and let
    // go after them, or they would affect later keys.
    HoldModifiers(key);
    Send(WM_KEYDOWN, key.code, 0);
    Send(WM_KEYUP, key.code, 0);
    HoldModifiers({});
    m_window.Turn();
}

void PageRunner::Type(const char* text)
{
    // Only characters are sent, without key-down messages. The cast keeps codes above 127
    // positive.
    for (; *text; ++text)
        Send(WM_CHAR, static_cast<unsigned char>(*text), 0);
    m_window.Turn();
}

void PageRunner::SetEdit(const char* name, const char* text)
{
    Click(name);
    // Control+A is there to select the old text, so that typing replaces it. An empty text types
    // nothing, so Delete has to remove the selection.
    Press({.code = 'A', .control = true});
    *text ? Type(text) : Press(VK_DELETE);
}

void PageRunner::KeepScreenshot(const char* name)
{
    // Without this the picture could lack the latest changes.
    m_window.Present();
    ::KeepScreenshot(GetHWnd(), name);
}
