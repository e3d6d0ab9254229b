#pragma once

#include "engine/objects/CommonObjectCollection.h"
#include "pageglue/PageGlue.h"

// Opens a small page over the caller's that shows a heading and a message while some work runs. The
// texts appear at once, since each call that sets them gives the run loop a turn.
void ShowProgOhneBar(Page* page, const char* headingKey, const char* messageKey, bool secondLine);
void SetProgOhneBarText(const char* headingKey, const char* messageKey);
// Sets the page's second message line in place of the first.
void SetProgOhneBarText2(const char* headingKey, const char* messageKey);
void CloseProgOhneBar();

// Carries out for its page what the functions above send.
class ProgOhneBarListener : public CommonObjectCollection
{
public:
    ProgOhneBarListener(CommonObjectEventManager* manager, Page& page);
    ~ProgOhneBarListener() override;

    bool HandleEvent(COEvent* event) override;

private:
    Page& m_page;
};

// The progress page without a bar.
class ProgOhneBarPage : public Page
{
    KW_PAGE_CLASS(ProgOhneBarPage)

public:
    explicit ProgOhneBarPage(const PageArguments& arguments) : Page(arguments) {}

private:
    ProgOhneBarListener m_listener{GetEventManager(), *this};
};
