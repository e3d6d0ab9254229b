#include "engine/CODispatcher.h"
#include "engine/CommonObjectEventManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

struct Listener : CommonObjectBase
{
    bool HandleEvent(COEvent* event) override
    {
        values.push_back(event->Value());
        if (reaction)
            reaction();
        return true;
    }

    std::vector<std::intptr_t> values;
    std::function<void()> reaction;
};

bool Send(const char* channel, std::intptr_t value)
{
    return CommonObjectEventManager::staticSendEvent(0, CommonObjectBase::GetDispatcher(channel), 1,
                                                     EventValue(value), 0, 0);
}

TEST(Events, ReceiversMayLeaveDuringADelivery)
{
    EXPECT_FALSE(Send("channel", 1));
    Listener first, unrequested, last;
    auto destroyed = std::make_unique<Listener>();
    for (Listener* const listener : {&first, &unrequested, destroyed.get(), &last, &last})
        listener->Request("channel");
    first.reaction = [&]
    {
        unrequested.Unrequest("channel");
        destroyed.reset();
    };
    EXPECT_TRUE(Send("channel", -2));
    EXPECT_TRUE(unrequested.values.empty());
    EXPECT_EQ(last.values, std::vector<std::intptr_t>{-2});
}

TEST(Events, ADispatcherIsFoundWhileItLives)
{
    auto dispatcher = std::make_unique<CODispatcher>("named");
    EXPECT_EQ(CommonObjectBase::GetDispatcher("named"), dispatcher->GetID());
    dispatcher.reset();
    EXPECT_EQ(CommonObjectBase::GetDispatcher("named"), 0);
}

TEST(Events, IdleEventsCarryTheTimeToThoseWhoAsk)
{
    Listener listener;
    listener.RequestIdleEvents();
    CommonObjectEventManager::staticDispatchEvents(77);
    listener.UnrequestIdleEvents();
    CommonObjectEventManager::staticDispatchEvents(78);
    EXPECT_EQ(listener.values, std::vector<std::intptr_t>{77});
}

} // namespace
