#include "setup/support/ServiceRequest.h"

#include "components/SystemQueries.h"
#include "engine/Page.h"
#include "foundation/CheckedFormat.h"
#include "foundation/SystemLibrary.h"
#include "framework/Exception.h"
#include "setup/pages/SetupMessageBox.h"
#include "setup/support/ServiceRequestDialog.h"
#include "setup/support/SupportLogs.h"

#include <windows.h>

#include <mapi.h>
#include <shlwapi.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{

constexpr const char* kMailClientsKey = "Software\\Clients\\Mail";
constexpr DWORD kMailValueSize = MAX_PATH + 1;
constexpr ULONG kNotInText = static_cast<ULONG>(-1);

// By the result of MAPISendMail, from MAPI_E_FAILURE on.
constexpr const char* kFailureKeys[] = {
    "MI_MAPI_E_FAILURE",
    "MI_MAPI_E_LOGON_FAILURE",
    "MI_MAPI_E_DISK_FULL",
    "MI_MAPI_E_INSUFFICIENT_MEMORY",
    "MI_MAPI_E_ACCESS_DENIED",
    nullptr,
    "MI_MAPI_E_TOO_MANY_SESSIONS",
    "MI_MAPI_E_TOO_MANY_FILES",
    "MI_MAPI_E_TOO_MANY_RECIPIENTS",
    "MI_MAPI_E_ATTACHMENT_NOT_FOUND",
    "MI_MAPI_E_ATTACHMENT_OPEN_FAILURE",
    "MI_MAPI_E_ATTACHMENT_WRITE_FAILURE",
    "MI_MAPI_E_UNKNOWN_RECIPIENT",
    "MI_MAPI_E_BAD_RECIPTYPE",
    "MI_MAPI_E_NO_MESSAGES",
    "MI_MAPI_E_INVALID_MESSAGE",
    "MI_MAPI_E_TEXT_TOO_LARGE",
    "MI_MAPI_E_INVALID_SESSION",
    "MI_MAPI_E_TYPE_NOT_SUPPORTED",
    "MI_MAPI_E_AMBIGUOUS_RECIPIENT",
    "MI_MAPI_E_MESSAGE_IN_USE",
    "MI_MAPI_E_NETWORK_FAILURE",
    "MI_MAPI_E_INVALID_EDITFIELDS",
    "MI_MAPI_E_INVALID_RECIPS",
    "MI_MAPI_E_NOT_SUPPORTED",
};
static_assert(MAPI_E_FAILURE + std::size(kFailureKeys) - 1 == MAPI_E_NOT_SUPPORTED);

struct Mail
{
    CString recipientName;
    CString recipientAddress;
    CString subject;
    CString body;
    std::vector<MailAttachment> attachments;
};

struct MailOutcome
{
    ULONG result;
    DWORD lastError;
};

CString FirstLineOf(const CString& text)
{
    const std::string_view view = text.View();
    const auto end = std::ranges::find_if(view, [](unsigned char character) { return character < ' '; });
    return CString(std::string_view(view.begin(), end));
}

Mail ComposeMail(const Page& page, const ServiceRequestData& request)
{
    return {
        .recipientName = page.StringLocalize("TBC_BT_MAILADDRESS_REALNAME"),
        .recipientAddress = page.StringLocalize("SUPPORT_EMAIL"),
        .subject = FirstLineOf(page.StringLocalize("TBALLG_SERVICEREQUEST_SUBJECT_DBFAILED")),
        .body = request.Description + FormatChecked(page.StringLocalize("DBREP_PHONE_TIME"),
                                                    request.PhoneNumber, request.TimeAndDay),
        .attachments = request.IncludeLogs ? CollectSupportLogs() : std::vector<MailAttachment>(),
    };
}

// The records of Simple MAPI take no constant texts, so the mail is a copy.
MailOutcome HandOver(MAPISENDMAIL& sendMail, Mail mail)
{
    std::vector<MapiFileDesc> files;
    for (MailAttachment& attachment : mail.attachments)
    {
        MapiFileDesc& file = files.emplace_back();
        file.nPosition = kNotInText;
        file.lpszPathName = attachment.path.GetBuffer(0);
        file.lpszFileName = attachment.name.GetBuffer(0);
    }

    MapiRecipDesc recipient{};
    recipient.ulRecipClass = MAPI_TO;
    recipient.lpszName = mail.recipientName.GetBuffer(0);
    recipient.lpszAddress = mail.recipientAddress.GetBuffer(0);

    MapiMessage message{};
    message.lpszSubject = mail.subject.GetBuffer(0);
    message.lpszNoteText = mail.body.GetBuffer(0);
    message.nRecipCount = 1;
    message.lpRecips = &recipient;
    message.nFileCount = static_cast<ULONG>(files.size());
    message.lpFiles = files.data();

    const ULONG result = sendMail(0, 0, &message, MAPI_LOGON_UI | MAPI_DIALOG, 0);
    return {result, GetLastError()};
}

// A key or a finished text.
CString DescribeFailure(const Page& page, const MailOutcome& outcome)
{
    const ULONG index = outcome.result - MAPI_E_FAILURE;
    if (index < std::size(kFailureKeys) && kFailureKeys[index])
        return kFailureKeys[index];
    return FormatChecked(page.StringLocalize("GDB_MAPIERROR"), outcome.result,
                         GetSystemMessage(outcome.lastError));
}

// Empty when no client, or no library for it, is registered.
CString ReadMailClientLibrary()
{
    const std::optional client =
        ReadRegistryValueAsText(HKEY_LOCAL_MACHINE, kMailClientsKey, "", kMailValueSize);
    if (!client || client->IsEmpty())
        return {};

    // This call expands a value of the expandable type.
    char path[kMailValueSize + 1] = {};
    DWORD size = kMailValueSize;
    const CString clientKey = CString(kMailClientsKey) + '\\' + *client;
    const bool found =
        SHGetValueA(HKEY_LOCAL_MACHINE, clientKey, "DllPath", nullptr, path, &size) == ERROR_SUCCESS;
    return found ? path : "";
}

} // namespace

UniqueModule GetMapiDllPath()
{
    if (const CString path = ReadMailClientLibrary(); !path.IsEmpty())
    {
        // A client may register a bare name, which must not be looked for beside the setup either.
        if (UniqueModule library =
                PathIsRelativeA(path) ? LoadSystemLibrary(path) : UniqueModule(LoadLibraryA(path)))
            return library;
    }
    return LoadSystemLibrary("MAPI32.DLL");
}

int SendServiceRequestMail(Page* page, const char* descriptionKey)
{
    ServiceRequestData request;
    request.LockIncludeLogs = true;
    request.Description = page->StringLocalize(descriptionKey);
    ServiceRequestDialog(&request, page, nullptr).DoModal();
    if (!request.Accepted)
        return kServiceRequestCancelled;

    const Mail mail = ComposeMail(*page, request);
    const UniqueModule library = GetMapiDllPath();
    if (auto* const sendMail = GetFunction<MAPISENDMAIL>(library.Get(), "MAPISendMail"); !sendMail)
        SetupMessageBox(page, "GDB_MAPINOTFOUND", "COMMON_EXIT");
    else if (const MailOutcome outcome = HandOver(*sendMail, mail);
             outcome.result != SUCCESS_SUCCESS && outcome.result != MAPI_USER_ABORT)
        SetupMessageBox(page, DescribeFailure(*page, outcome), "COMMON_EXIT");
    return kServiceRequestPrepared;
}
