#pragma once

#include "engine/objects/CommonObjectCollection.h"

#include <memory>

// Waits, on a channel that it has requested, for the answer of one message page.
class MessageBoxResultCollector : public CommonObjectCollection
{
public:
    static constexpr int kNoAnswer = -1;
    static constexpr int kClosed = 3;

    explicit MessageBoxResultCollector(Page& outermostPage);

    // A page that goes without an answer counts as closed.
    void SetChildPage(Page* child);

    bool IsWaiting();
    // The position of the chosen button, or one of the constants.
    int GetResult() const { return m_state->result; }

    bool HandleEvent(COEvent* event) override;

private:
    struct State
    {
        Page* child = nullptr;
        int result = kNoAnswer;
    };

    void CloseChild();

    // Shared with the observer of the child, which may outlive the collector.
    const std::shared_ptr<State> m_state = std::make_shared<State>();
};
