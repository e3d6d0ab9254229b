#include "setup/support/ServiceRequest.h"

#include "MailClient.h"
#include "foundation/Paths.h"
#include "framework/Exception.h"
#include "framework/ScopeGuard.h"
#include "pageglue/PageRegistry.h"
#include "resources/MessageBoxIds.h"
#include "resources/ServiceRequestIds.h"
#include "settings/InstalledProduct.h"
#include "setup/support/ServiceRequestDialog.h"
#include "support/DialogOperator.h"
#include "support/PageRunner.h"
#include "support/ScratchProject.h"
#include "support/Screenshot.h"
#include "support/library/CapturedLog.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

namespace
{

constexpr std::size_t kMegabyte = 1 << 20;

class ServiceRequest : public InstalledProduct
{
protected:
    ServiceRequest()
    {
        MakeFolders(Settings::GetLogDir());
        m_project.TakeRestFrom(kSampleProject);
        m_wizard.emplace(m_project.Path(), GetFirstPageClass());
        m_page = m_wizard->Open("Caller");
    }

    int Send(std::function<void(DialogOperator&)> script = [](DialogOperator& user) { user.Click(IDOK); })
    {
        const WhenDialogOpens dialog(std::move(script));
        return SendServiceRequestMail(m_page, "GDB_TOLVEBARFAILED_SHORT");
    }

    // The message that follows the dialog.
    CString SendAndReadComplaint()
    {
        CString complaint;
        std::optional<WhenDialogOpens> box;
        const auto confirm = [&](DialogOperator& user)
        {
            box.emplace([&](DialogOperator& reader) { complaint = reader.Text(IDC_MESSAGE_TEXT); });
            user.Click(IDOK);
        };
        EXPECT_EQ(Send(confirm), 0);
        return complaint;
    }

    static CString LogPath(const char* tag)
    {
        return WithBackslash(Settings::GetLogDir()) + tag + CString(TraceLog::GetLogFilePath()).Right(16);
    }

    static CString JournalPath() { return CString(Settings::GetDBFileName()) + ".journal"; }

    const CapturedLog m_log;
    const ScratchRegistry m_registry;
    const MailClient m_client;
    const ScratchProject m_project{{"Pages\\Caller.page", "page\ninclude Wizard.inc\n"}};
    std::optional<PageRunner> m_wizard;
    Page* m_page;
};

TEST_F(ServiceRequest, MailsTheAnswersWithTheLogsAndTheEndOfTheJournal)
{
    WriteWholeFile(LogPath("btad"), "the server's log");
    const UniqueHandle writer(
        CreateFileA(LogPath("btad"), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    WriteWholeFile(LogPath("cpga"), "left from the morning");
    const std::string journalEnd = '<' + std::string(kMegabyte - 2, 'j') + '>';
    WriteWholeFile(JournalPath(), "older" + journalEnd);

    const auto fillIn = [](DialogOperator& user)
    {
        EXPECT_EQ(user.Title(), "Contact Branthe");
        user.Type(" Twice.");
        user.Press(VK_TAB);
        user.Type("0123 456");
        user.Press(VK_TAB);
        user.Type("Monday 100%s");
        user.MoveMouse(user.InClient(0, 0));
        KeepScreenshot(user.Window(), "support-dialog");
        user.Press(VK_RETURN);
    };
    EXPECT_EQ(Send(fillIn), 0);

    FileTree outbox = m_client.Outbox();
    EXPECT_EQ(outbox.size(), 5u);
    EXPECT_EQ(outbox["Mail.txt"],
              "Flags: 9\nTo: Branthe Support <SMTP:support@kestwyn.example>\n"
              "Subject: Kestwyn: the database could not be set up\n"
              "The setup could not set up the database. Twice.\n\n"
              "Phone: 0123 456\nBest time to call: Monday 100%s");
    EXPECT_TRUE(
        HoldsInOrder(outbox["Setup logfile.txt"], {"Dumping all modules", "List of all loaded modules:"}));
    EXPECT_EQ(outbox["DBServer logfile.txt"], "the server's log");
    EXPECT_EQ(outbox.at("DBInit logfile.txt"), "");
    EXPECT_TRUE(outbox["DB Journal extract.txt"] == journalEnd);
    EXPECT_EQ(ReadWholeFile(LogPath("cpad")), "the server's log");
}

// Every user may write the log folder.
TEST_F(ServiceRequest, ACopyReplacesALinkThatAnotherUserPutUnderItsName)
{
    const TempFolder elsewhere;
    WriteWholeFile(elsewhere.Path("victim"), "another user's");
    ASSERT_TRUE(CreateHardLinkA(LogPath("cpkw"), elsewhere.Path("victim"), nullptr));
    Send();
    EXPECT_EQ(ReadWholeFile(elsewhere.Path("victim")), "another user's");
    EXPECT_THAT(m_client.Outbox()["Setup logfile.txt"], HasSubstr("Dumping all modules"));
}

TEST_F(ServiceRequest, TouchesNoLogWithoutConsent)
{
    EXPECT_EQ(Send([](DialogOperator& user) { user.Click(IDCANCEL); }), 1);
    EXPECT_THAT(m_client.Outbox(), IsEmpty());

    const auto withhold = [](DialogOperator& user)
    {
        user.Click(IDC_SERVICE_INCLUDE_LOGS);
        user.Click(IDOK);
    };
    EXPECT_EQ(Send(withhold), 0);
    EXPECT_THAT(m_client.Outbox(), ElementsAre(Key("Mail.txt")));
    EXPECT_THAT(m_client.Outbox()["Mail.txt"], EndsWith("Phone: \nBest time to call: "));
    EXPECT_THAT(ReadFileTree(Settings::GetLogDir()), IsEmpty());

    ServiceRequestData locked;
    locked.LockIncludeLogs = true;
    locked.IncludeLogs = false;
    const WhenDialogOpens tryToCheck(withhold);
    ServiceRequestDialog(&locked, nullptr, nullptr).DoModal();
    EXPECT_TRUE(locked.Accepted && !locked.IncludeLogs);
}

TEST_F(ServiceRequest, SendsTheLogsBeforeThereIsALogFolder)
{
    WriteWholeFile(JournalPath(), "short");
    ASSERT_TRUE(RemoveDirectoryA(Settings::GetLogDir()));
    Send();
    EXPECT_THAT(m_client.Outbox()["Setup logfile.txt"], HasSubstr("Dumping all modules"));
    EXPECT_EQ(m_client.Outbox()["DB Journal extract.txt"], "short");
}

TEST_F(ServiceRequest, TellsWhyTheClientDidNotTakeTheMail)
{
    m_client.SetResult(1);
    EXPECT_EQ(Send(), 0);

    const std::pair<int, CString> cases[] = {
        {2, m_page->StringLocalize("MI_MAPI_E_FAILURE")},
        {7, "The mail program reported error 7.\n" + GetSystemMessage(ERROR_ACCESS_DENIED)},
        {8, m_page->StringLocalize("MI_MAPI_E_TOO_MANY_SESSIONS")},
        {26, m_page->StringLocalize("MI_MAPI_E_NOT_SUPPORTED")},
        {27, "The mail program reported error 27.\n" + GetSystemMessage(ERROR_ACCESS_DENIED)},
    };
    for (const auto& [result, text] : cases)
    {
        m_client.SetResult(result);
        EXPECT_EQ(SendAndReadComplaint(), text);
    }

    m_client.Register("version.dll");
    EXPECT_EQ(SendAndReadComplaint(), m_page->StringLocalize("GDB_MAPINOTFOUND"));
}

TEST_F(ServiceRequest, FindsTheClientsLibraryOrTheSystemsButNoneBesideTheSetup)
{
    const auto loadedPath = []
    {
        char path[MAX_PATH] = {};
        GetModuleFileNameA(GetMapiDllPath().Get(), path, sizeof path);
        return _strlwr(path) + std::string();
    };

    constexpr char kVariablePath[] = "%CLIENT%";
    SetEnvironmentVariableA("CLIENT", MailClient::Library());
    RegSetKeyValueA(HKEY_LOCAL_MACHINE, MailClient::kKey, "DllPath", REG_EXPAND_SZ, kVariablePath,
                    sizeof kVariablePath);
    EXPECT_THAT(loadedPath(), EndsWith("testmailclient.dll"));

    // The program's folder and this one come before the system's in the search for a bare name.
    const TempFolder planted;
    ASSERT_TRUE(CopyFileA(MailClient::Library(), planted.Path("MAPI32.DLL"), TRUE));
    SetDllDirectoryA(planted.Path());
    const ScopeGuard restore([] { SetDllDirectoryA(nullptr); });
    for (const char* registered : {"TestMailClient.dll", "C:\\Missing.dll"})
    {
        m_client.Register(registered);
        EXPECT_THAT(loadedPath(), EndsWith("\\system32\\mapi32.dll")) << registered;
    }
}

} // namespace
