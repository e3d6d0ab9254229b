#pragma once

#include "framework/String.h"

#include <comdef.h>

// Throws a _com_error for a failed result. It carries the error information that the server left
// for this thread.
void ThrowIfFailed(HRESULT result);

// What a _com_error says, in the ANSI code page; empty where it says nothing.
CString GetComErrorSource(const _com_error& error);
CString GetComErrorDescription(const _com_error& error);

// The system's sentence for the error's code.
CString GetComErrorMessage(const _com_error& error);
