#pragma once

#include "support/Files.h"
#include "support/ScratchRegistry.h"

#include <windows.h>

// Makes the library of mailclient/ the default mail client, in a registry that the test has redirected.
class MailClient
{
public:
    static constexpr const char* kKey = "Software\\Clients\\Mail\\Test Mail";

    MailClient()
    {
        SetRegistryText(HKEY_LOCAL_MACHINE, "Software\\Clients\\Mail", nullptr, "Test Mail");
        Register(Library());
        SetEnvironmentVariableA("OUTBOX", m_outbox.Path());
        SetResult(0);
    }

    static CString Library() { return BesideTestProgram("TestMailClient.dll"); }
    void Register(const char* library) const
    {
        SetRegistryText(HKEY_LOCAL_MACHINE, kKey, "DllPath", library);
    }
    void SetResult(int result) const { SetEnvironmentVariableA("MAIL_RESULT", Formatted("%d", result)); }

    // "Mail.txt" and the attachments.
    FileTree Outbox() const { return ReadFileTree(m_outbox.Path()); }

private:
    TempFolder m_outbox;
};
