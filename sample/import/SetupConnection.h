#pragma once

#include "foundation/COProcDispatcher.h"
#include "setup/support/SetupStatusChannel.h"

// A program's end of the setup's status channel. The data of an event lives only as long as its
// sender does, so the destructor waits until the setup has taken what was sent.
class SetupConnection : public CommonObjectBase
{
public:
    SetupConnection();

    // The texts are keys of the setup's string table.
    void BeginProgress(const char* statusKey, const char* percentKey, int total);
    void ShowProgress(int done);

    // Returns when the user has answered.
    void ReportDamagedDatabase(const char* messageKey, const char* descriptionKey);

    void Confirm(const SetupImportResultRecord& result);
    void Abort();

private:
    bool HandleEvent(COEvent* event) override;
    void Send(SetupStatusEvent event, const void* data = nullptr, std::uint32_t size = 0);

    COProcDispatcher m_dispatcher{kSetupStatusChannel};
    bool m_answered = false;
};
