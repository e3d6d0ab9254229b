#pragma once

#include "engine/CommonObjectBase.h"
#include "framework/String.h"

// A named channel: what is sent to it goes, during the send, to every object that has requested the
// name. Of several dispatchers of one name the youngest is found.
class CODispatcher : public CommonObjectBase
{
public:
    KINORA_INLINE CODispatcher() : CODispatcher(nullptr) {}
    explicit CODispatcher(const char* name);
    ~CODispatcher() override;

    const CString& GetName() const { return m_name; }

    // Delivers to all receivers in the order of their requests; true when one of them handled it.
    bool HandleEvent(COEvent* event) override;

private:
    CString m_name;
};
