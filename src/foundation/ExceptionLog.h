#pragma once

#include "foundation/MachineFault.h"
#include "foundation/ProcessObject.h"
#include "framework/String.h"

#include <windows.h>

#include <vector>

class CException;
class _com_error;

// Readable descriptions of caught exceptions. A caller clears the log, runs a risky operation, hands
// what it catches to the matching logger and reads the whole log as one text. One thread at a time
// uses it, and no logger lets an exception out.
struct ExceptionLog
{
    std::vector<CString> entries;
    bool showsBox = true;
};

extern ProcessObject<ExceptionLog> g_exceptionLog;

// From now on a machine fault of the calling thread is logged and thrown as SEH_Exception. With a
// flag of 1 every logger ends with a message box.
void InstallSETranslator(int boxFlag);

void ClearExceptionLog();

// Every entry followed by CR LF.
void GetExceptionLogText(CString& out);
void FillExceptionListBox(HWND listBox);

// One entry: at most 1023 characters, with blanks for line breaks.
void LogExceptionLine(const char* format, ...) KW_PRINTF(1, 2);

// These two delete the exception.
void LogMfcException(CException* exception, const char* timeText, const char* file, int line);
void LogMfcException(CException* exception);

void LogStructuredException(const SEH_Exception& exception, const char* timeText, const char* file, int line);
void LogStructuredException(const SEH_Exception& exception);
void LogComError(const _com_error& error, const char* timeText, const char* file, int line);
void LogComError(const _com_error& error);
void LogUnidentifiedException(const char* timeText, const char* file, int line);
void LogUnidentifiedException();

// The system's message for an error code, followed by a line feed.
void FormatSystemError(CString& out, DWORD code);
