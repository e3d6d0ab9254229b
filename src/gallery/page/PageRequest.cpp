/*
 * Both directions share one helper, which finds the dispatcher by channel name and sends it the
 * event directly.
 */
#include "gallery/page/PageRequest.h"

#include "engine/CommonObjectEventManager.h"

namespace
{

bool SendToRequester(const CString& pageName, std::uint32_t number, const void* data, std::uint32_t size)
{
    // For example, "speicherndialogPage" gives the channel "speicherndialogPageRequest", so page
    // and requester must use the same spelling.
    const COId dispatcher = CommonObjectEventManager::staticGetDispatcher(GetPageRequestChannel(pageName));
    return CommonObjectEventManager::staticSendEvent(0, dispatcher, number, data, size, 0);
}

} // namespace

int SendPageRequest(SpeichernDialogParam* request, CString pageName)
{
    return SendToRequester(pageName, EVT_PAGE_REQUEST, request, 0);
}

void SendPageResult(SpeichernDialogParam result, CString pageName)
{
    SendToRequester(pageName, EVT_PAGE_RESULT, &result, sizeof result);
}
