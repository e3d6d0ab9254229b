/*
 * Puts up a small page with a heading and a message, which free functions then change or close
 * without holding a pointer to it. They send events over a named channel, and the listener that
 * the page owns turns these into texts or into the page's return. An event carries no texts, only
 * a pointer to the sender's two keys.
 */
#include "setup/pages/ProgOhneBarPage.h"

#include <cstdint>

namespace
{

constexpr const char* kChannel = "DispProgOhneBar";
constexpr CPoint kPosition{-109, -40};
constexpr int kDepth = 30000;

enum Event : std::uint32_t
{
    kClose = 0xE350,
    kFirstLine = 0xE351,
    kSecondLine = 0xE352,
};

// The data of the two text events. Their size is 0, so sender and page have to share a process.
struct TextKeys
{
    const char* heading;
    const char* message;
};

void Send(Event event, const TextKeys* keys)
{
    const COId dispatcher = CommonObjectEventManager::staticGetDispatcher(kChannel);
    CommonObjectEventManager::staticSendEvent(0, dispatcher, event, keys, 0, 0);
}

void SendTexts(Event event, const TextKeys& keys)
{
    // The keys are a temporary of the caller and are gone soon after this call, so a listener must
    // use them at once and not keep the pointer.
    Send(event, &keys);
}

void ShowTexts(Page& page, const TextKeys& keys, const char* messageObject)
{
    page.Text("pbo_head", page.StringLocalize(keys.heading));
    page.Text(messageObject, page.StringLocalize(keys.message));
    page.DuringRunLoop(0);
}

} // namespace

void ShowProgOhneBar(Page* page, const char* headingKey, const char* messageKey, bool secondLine)
{
    // The listener is a member of the new page, so the texts can be sent only after the page has
    // been opened.
    page->ChildPage(ProgOhneBarPage::kClassName, "", kPosition.x, kPosition.y, kDepth,
                    page->GetTransformMatrix("$CC"), page->GetProject(), /*takesKeyboard=*/true);
    SendTexts(secondLine ? kSecondLine : kFirstLine, {headingKey, messageKey});
}

void SetProgOhneBarText(const char* headingKey, const char* messageKey)
{
    SendTexts(kFirstLine, {headingKey, messageKey});
}

void SetProgOhneBarText2(const char* headingKey, const char* messageKey)
{
    SendTexts(kSecondLine, {headingKey, messageKey});
}

void CloseProgOhneBar()
{
    Send(kClose, nullptr);
}

ProgOhneBarListener::ProgOhneBarListener(CommonObjectEventManager* manager, Page& page)
    : CommonObjectCollection(manager), m_page(page)
{
    Request(kChannel);
}

ProgOhneBarListener::~ProgOhneBarListener()
{
    Unrequest(kChannel);
}

bool ProgOhneBarListener::HandleEvent(COEvent* event)
{
    switch (event->number)
    {
    case kClose:
        m_page.Return(0);
        // Given up at once, so that later texts do not reach a page that is already returning.
        Unrequest(kChannel);
        return true;
    case kFirstLine:
    case kSecondLine:
        // The cast holds for these two events only; the close event is sent with null data.
        ShowTexts(m_page, *static_cast<const TextKeys*>(event->data),
                  event->number == kFirstLine ? "pbo_msg" : "pbo_msg2");
        return true;
    default:
        return CommonObject::HandleEvent(event);
    }
}
