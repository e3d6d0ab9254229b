/*
 * Reports a program's progress and outcome to the setup as events on one status channel. The
 * public methods pack their arguments into a record and pass it through Send, which adds the
 * channel's ID. Traffic the other way is a single answer: HandleEvent notes it in m_answered, and
 * ReportDamagedDatabase dispatches events until that flag is set.
 */
#include "SetupConnection.h"

#include "engine/CommonObjectEventManager.h"

#include <windows.h>

#include <string>

namespace
{

constexpr DWORD kAnswerPollMs = 50;

} // namespace

SetupConnection::SetupConnection()
{
    m_dispatcher.AwaitReceiversAtEnd();
    Request(kSetupStatusChannel);
}

void SetupConnection::BeginProgress(const char* statusKey, const char* percentKey, int total)
{
    SetupProgressRecord record{};
    record.kind = SetupProgressRecord::kEverything;
    lstrcpynA(record.statusKey, statusKey, sizeof record.statusKey);
    lstrcpynA(record.percentKey, percentKey, sizeof record.percentKey);
    record.total = total;
    Send(kSetupProgress, &record, sizeof record);
}

void SetupConnection::ShowProgress(int done)
{
    SetupProgressRecord record{};
    record.kind = SetupProgressRecord::kDone;
    record.done = done;
    Send(kSetupProgress, &record, sizeof record);
}

void SetupConnection::ReportDamagedDatabase(const char* messageKey, const char* descriptionKey)
{
    std::string data = messageKey;
    // Pads the first key with zeros to the record's fixed size, so that the second key starts
    // right behind the record.
    data.resize(sizeof(SetupDatabaseDamagedRecord));
    data.append(descriptionKey).push_back('\0');

    // Cleared before sending, so that the answer to an earlier report cannot end this wait.
    m_answered = false;
    Send(kSetupDatabaseDamaged, data.data(), static_cast<std::uint32_t>(data.size()));
    // There is no time limit: without an answer this never returns.
    while (!m_answered)
    {
        Sleep(kAnswerPollMs);
        CommonObjectEventManager::staticDispatchEvents();
    }
}

void SetupConnection::Confirm(const SetupImportResultRecord& result)
{
    Send(kSetupImportResult, &result, sizeof result);
    Send(kSetupCompleted);
}

void SetupConnection::Abort()
{
    Send(kSetupAbort);
}

bool SetupConnection::HandleEvent(COEvent* event)
{
    // The flag is only ever raised here, so a later event of another kind does not undo an answer.
    m_answered |= event->number == kSetupAnswer;
    return event->number == kSetupAnswer;
}

void SetupConnection::Send(SetupStatusEvent event, const void* data, std::uint32_t size)
{
    SendEvent(m_dispatcher.GetID(), event, data, size);
}
