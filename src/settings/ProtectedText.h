#pragma once

#include "framework/String.h"

#include <optional>

// A secret as one line of text that only the present Windows user can read back: a marker, then the
// bytes from the system's data protection in hexadecimal. Nothing when the system refuses.
std::optional<CString> ProtectText(const CString& secret);

// Whether a text begins with the marker, which holds a character that nobody can type.
bool IsProtectedText(const CString& text);

// Empty when the text is damaged or was protected by another user.
CString UnprotectText(const CString& text);
