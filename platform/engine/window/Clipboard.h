#pragma once

#include "framework/String.h"

#include <windows.h>

// Empty when the clipboard holds no text or is in use.
CString ReadClipboardText(HWND window);
bool WriteClipboardText(HWND window, const CString& text);
