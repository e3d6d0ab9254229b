#pragma once

#include <string_view>

// Whether Windows takes a file name for a device, in any folder and with any extension: CON, PRN,
// AUX, NUL, CLOCK$, CONIN$ and CONOUT$, and COM and LPT followed by a digit or by a superscript one,
// two or three, in any case and with blanks before the extension.
bool IsDeviceName(std::string_view name);
