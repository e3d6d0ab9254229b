/*
 * Reads an event's value as a row index or a key code, passes it to the matching method of the
 * page, and returns that method's answer as the sign that the event was handled.
 */
#include "gallery/page/SpeichernListEventHandler.h"

#include "gallery/page/GalerieSpeichernPage.h"

bool SpeichernListEventHandler::HandleEvent(COEvent* event)
{
    const int value = static_cast<int>(event->Value());
    switch (event->number)
    {
    case kListRowClickedEvent:
        return m_page.OnRowSelected(value, /*keepFolder=*/false);
    case kListRowReachedByKeyEvent:
        return m_page.OnRowSelected(value, /*keepFolder=*/true);
    case kListRowActivatedEvent:
        return m_page.OnRowActivated(value);
    case kListKeyEvent:
        return OnKey(value);
    case kListFocusEvent:
        m_page.SetKeyboardFocus(GalerieSpeichernPage::kFocusLook);
        return true;
    case kListBlurEvent:
        m_page.SetKeyboardFocus(GalerieSpeichernPage::kNormalLook);
        return true;
    default:
        return CommonObject::HandleEvent(event);
    }
}

bool SpeichernListEventHandler::OnKey(int code)
{
    if (code == VK_BACK)
    {
        m_page.BackBut();
        return true;
    }
    // The page is asked only for Enter; other keys give false and so count as not handled.
    return code == VK_RETURN && m_page.OnEnter();
}
