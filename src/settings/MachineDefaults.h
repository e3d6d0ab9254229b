#pragma once

#include <windows.h>

// The size of proxy images that suits a screen of that many pixels across.
double DefaultProxyMegapixels(int screenWidth);

// The family's letter for the user's language, or for the system's when the user has none. A blank
// for a language that the family is not translated into.
char DefaultLanguageLetter(LANGID user, LANGID system);
