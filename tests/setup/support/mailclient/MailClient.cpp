// A Simple MAPI library that files the mail in the folder which the variable OUTBOX names: the fields
// in "Mail.txt", and each attachment under its name. Its result is the variable MAIL_RESULT.

#include <windows.h>

#include <mapi.h>

#include <cstdlib>
#include <fstream>
#include <span>
#include <string>

namespace
{

std::string GetVariable(const char* name)
{
    char value[MAX_PATH] = {};
    GetEnvironmentVariableA(name, value, sizeof value);
    return value;
}

} // namespace

extern "C" __declspec(dllexport) ULONG WINAPI
    MAPISendMail(LHANDLE /*session*/, ULONG_PTR /*window*/, MapiMessage* message, FLAGS flags,
                 ULONG /*reserved*/)
{
    const std::string outbox = GetVariable("OUTBOX");
    for (const MapiFileDesc& file : std::span(message->lpFiles, message->nFileCount))
    {
        if (file.nPosition != static_cast<ULONG>(-1) ||
            !CopyFileA(file.lpszPathName, (outbox + file.lpszFileName).c_str(), FALSE))
            return MAPI_E_ATTACHMENT_NOT_FOUND;
    }

    std::ofstream mail(outbox + "Mail.txt", std::ios::binary);
    mail << "Flags: " << flags << '\n';
    for (const MapiRecipDesc& to : std::span(message->lpRecips, message->nRecipCount))
        mail << (to.ulRecipClass == MAPI_TO ? "To: " : "Cc: ") << to.lpszName << " <" << to.lpszAddress
             << ">\n";
    mail << "Subject: " << message->lpszSubject << '\n' << message->lpszNoteText;
    mail.close();

    const ULONG result = std::atoi(GetVariable("MAIL_RESULT").c_str());
    SetLastError(ERROR_ACCESS_DENIED);
    return result;
}
