#pragma once

#include "engine/objects/CommonObjectCollection.h"

class GalerieSpeichernPage;

// Turns the events of the save page's list into actions of the page.
class SpeichernListEventHandler : public CommonObjectCollection
{
public:
    SpeichernListEventHandler(CommonObjectEventManager* manager, GalerieSpeichernPage* page)
        : CommonObjectCollection(manager), m_page(*page)
    {
    }

    bool HandleEvent(COEvent* event) override;

private:
    bool OnKey(int code);

    GalerieSpeichernPage& m_page;
};
