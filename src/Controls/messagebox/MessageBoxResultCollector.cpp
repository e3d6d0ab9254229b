#include "Controls/messagebox/MessageBoxResultCollector.h"

#include "Controls/messagebox/MessageParameters.h"
#include "engine/Page.h"

#include <utility>

MessageBoxResultCollector::MessageBoxResultCollector(Page& outermostPage)
    : CommonObjectCollection(outermostPage.GetEventManager())
{
}

void MessageBoxResultCollector::SetChildPage(Page* child)
{
    m_state->child = child;
    child->GetMyOnButton()->ObserveKill(
        [state = m_state]
        {
            state->child = nullptr;
            if (state->result == kNoAnswer)
                state->result = kClosed;
        });
}

bool MessageBoxResultCollector::IsWaiting()
{
    // The request to close may have come while the page was still being made.
    if (m_state->result == kClosed)
        CloseChild();
    return m_state->result == kNoAnswer;
}

bool MessageBoxResultCollector::HandleEvent(COEvent* event)
{
    if (event->number < kMessageFirstButton || event->number > kMessageClosed)
        return CommonObject::HandleEvent(event);

    m_state->result = static_cast<int>(event->number - kMessageFirstButton);
    if (m_state->result == kClosed)
        CloseChild();
    return true;
}

void MessageBoxResultCollector::CloseChild()
{
    if (Page* const child = std::exchange(m_state->child, nullptr))
    {
        child->GetMyOnButton()->SetState(OnButton::kHidden);
        child->Return(0);
    }
}
