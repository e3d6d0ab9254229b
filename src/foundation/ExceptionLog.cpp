#include "foundation/ExceptionLog.h"

#include "foundation/log/ExceptionTexts.h"
#include "framework/Application.h"
#include "framework/ComError.h"
#include "framework/Exception.h"
#include "framework/ScopeGuard.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace
{

constexpr int kMaxEntryLength = 1023;
constexpr int kMaxMessageLength = 255;

struct Place
{
    const char* timeText;
    const char* file;
    int line;
};
using OptionalPlace = std::optional<Place>;

std::span<const CString> Entries()
{
    return g_exceptionLog.Get() ? g_exceptionLog.Get()->entries : std::span<const CString>();
}

void Append(const CString& entry)
{
    if (ExceptionLog* const log = g_exceptionLog.Get())
        log->entries.push_back(entry);
}

// Runs a step; null, or the log's word for the kind of exception that ended it.
template <class Step>
const char* FailureOf(Step step)
{
    try
    {
        step();
        return nullptr;
    }
    catch (CException* caught)
    {
        const std::unique_ptr<CException> exception(caught);
        return "MFC";
    }
    catch (const SEH_Exception&)
    {
        return "Win32";
    }
    catch (...)
    {
        return "Unidentified";
    }
}

void LogPlace(const OptionalPlace& place)
{
    if (!place)
        return;
    LogExceptionLine("\t FILE: %s", place->file);
    LogExceptionLine("\t LINE #%d", place->line);
    LogExceptionLine("\t TIME: %s", place->timeText);
}

// What all loggers share: the guard around their lines, and the box.
template <class Lines>
void RunLogger(const char* kind, Lines lines)
{
    if (const char* const failure = FailureOf(lines))
        LogExceptionLine("%s Exception was generated during logging of %s Exception", failure, kind);
    if (g_exceptionLog.Get() && g_exceptionLog.Get()->showsBox)
        FailureOf([] { AfxMessageBox("OPERATION FAILED:  See Errors for details."); });
}

void LogDetails(const CArchiveException& exception)
{
    LogExceptionLine("\t %s", DescribeArchiveCause(exception.m_cause));
}

void LogDetails(const CDaoException& exception)
{
    for (const CDaoErrorInfo& info : exception.m_errorInfos)
    {
        LogExceptionLine("\t Error Code  = %ld \n", info.errorCode);
        LogExceptionLine("\t\t Object      = %s  \n", info.source.GetString());
        LogExceptionLine("\t\t Description = %s  \n", info.description.GetString());
    }
}

void LogDetails(const CDBException& exception)
{
    LogExceptionLine("\t RETCODE:\t %d", exception.m_nRetCode);
    LogExceptionLine("\t STRERROR:\t %s", exception.m_strError.GetString());
    LogExceptionLine("\t ORIGIN:\t %s", exception.m_strStateNativeOrigin.GetString());
}

void LogDetails(const CFileException& exception)
{
    LogExceptionLine("\t %s", DescribeFileCause(exception.m_cause));
}

void LogDetails(const COleException& exception)
{
    LogExceptionLine("\t SCODE = %ld", exception.m_sc);
}

void LogDetails(const COleDispatchException& exception)
{
    LogExceptionLine("\t IDispatchErr:\t %d", exception.m_wCode);
    LogExceptionLine("\t Descrip.:\t %s", exception.m_strDescription.GetString());
    LogExceptionLine("\t HlpFile:\t %s", exception.m_strHelpFile.GetString());
    LogExceptionLine("\t HlpContext:\t %ld", static_cast<long>(exception.m_dwHelpContext));
    LogExceptionLine("\t Application:\t %s", exception.m_strSource.GetString());
}

template <class Kind>
void LogDetailsIfOfKind(const CException& exception)
{
    const auto* const known = dynamic_cast<const Kind*>(&exception);
    if (!known)
        return;
    if (const CString message = known->GetErrorMessage().Left(kMaxMessageLength); !message.IsEmpty())
        LogExceptionLine("\t Error Message = %s", message.GetString());
    LogDetails(*known);
}

void LogAt(const OptionalPlace& place, CException* caught)
{
    RunLogger("MFC",
              [&]
              {
                  const std::unique_ptr<CException> exception(caught);
                  LogExceptionLine("MFC Exception(%s) thrown:", exception->GetRuntimeClassName());
                  LogPlace(place);
                  LogDetailsIfOfKind<CArchiveException>(*exception);
                  LogDetailsIfOfKind<CDaoException>(*exception);
                  LogDetailsIfOfKind<CDBException>(*exception);
                  LogDetailsIfOfKind<CFileException>(*exception);
                  LogDetailsIfOfKind<COleException>(*exception);
                  LogDetailsIfOfKind<COleDispatchException>(*exception);
              });
}

void LogAt(const OptionalPlace& place, const SEH_Exception& exception)
{
    RunLogger("Win32 Structured",
              [&]
              {
                  LogExceptionLine("Win32 Structured Exception thrown:");
                  LogPlace(place);
                  LogExceptionLine("\t %s", DescribeFault(exception.code));
              });
}

void LogAt(const OptionalPlace& place, const _com_error& error)
{
    RunLogger("Unidentified",
              [&]
              {
                  LogExceptionLine("_com_error Exception thrown for classes generated by #import");
                  LogPlace(place);
                  LogExceptionLine("\tCode = %08lx\n", error.Error());
                  LogExceptionLine("\tCode meaning = %s\n", GetComErrorMessage(error).GetString());
                  LogExceptionLine("\tSource = %s\n", GetComErrorSource(error).GetString());
                  LogExceptionLine("\tDescription = %s\n", GetComErrorDescription(error).GetString());
              });
}

void LogAt(const OptionalPlace& place)
{
    RunLogger("Unidentified",
              [&]
              {
                  LogExceptionLine("Unidentified Exception thrown");
                  LogPlace(place);
              });
}

void ThrowFault(DWORD code, const void* address)
{
    LogExceptionLine("Exception occoured %lx - Adress:%zx\n", code,
                     reinterpret_cast<std::uintptr_t>(address));
    throw SEH_Exception{code};
}

} // namespace

void InstallSETranslator(int boxFlag)
{
    SetFaultTranslator(ThrowFault);
    if (ExceptionLog* const log = g_exceptionLog.Get())
        log->showsBox = boxFlag == 1;
}

void ClearExceptionLog()
{
    if (ExceptionLog* const log = g_exceptionLog.Get())
        log->entries.clear();
}

void GetExceptionLogText(CString& out)
{
    out.Empty();
    for (const CString& entry : Entries())
        out += entry + "\r\n";
}

void FillExceptionListBox(HWND listBox)
{
    const auto add = [&](const char* text)
    { SendMessageA(listBox, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); };
    SendMessageA(listBox, LB_RESETCONTENT, 0, 0);
    if (Entries().empty())
        add("No Exceptions Logged(!)");
    for (const CString& entry : Entries())
        add(entry);
}

void LogExceptionLine(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const ScopeGuard endArguments([&] { va_end(arguments); });

    const bool failed = FailureOf(
        [&]
        {
            CString entry;
            entry.FormatV(format, arguments);
            entry.Replace('\r', ' ');
            entry.Replace('\n', ' ');
            Append(entry.Left(kMaxEntryLength));
        });
    if (failed)
        FailureOf([] { Append("\t\t\t <<Unable to process error message info.>>"); });
}

void LogMfcException(CException* exception, const char* timeText, const char* file, int line)
{
    LogAt(Place{timeText, file, line}, exception);
}

void LogMfcException(CException* exception)
{
    LogAt(std::nullopt, exception);
}

void LogStructuredException(const SEH_Exception& exception, const char* timeText, const char* file, int line)
{
    LogAt(Place{timeText, file, line}, exception);
}

void LogStructuredException(const SEH_Exception& exception)
{
    LogAt(std::nullopt, exception);
}

void LogComError(const _com_error& error, const char* timeText, const char* file, int line)
{
    LogAt(Place{timeText, file, line}, error);
}

void LogComError(const _com_error& error)
{
    LogAt(std::nullopt, error);
}

void LogUnidentifiedException(const char* timeText, const char* file, int line)
{
    LogAt(Place{timeText, file, line});
}

void LogUnidentifiedException()
{
    LogAt(std::nullopt);
}

void FormatSystemError(CString& out, DWORD code)
{
    out = GetSystemMessage(code) + '\n';
}
