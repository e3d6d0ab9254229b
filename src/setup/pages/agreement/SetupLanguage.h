#pragma once

#include "framework/String.h"

#include <windows.h>

// The setup's language is a letter: E, F, G, I or S for English, French, German, Italian or Spanish.

// English for any language but the other four.
CString GetLanguageLetter(LANGID language);

// The command line's language, or else the user's.
CString GetPreferredLanguage();

// The letters of the languages whose help file is on the medium. Needs the setup context.
CString FindHelpLanguages();

// The chosen language if it is among the available letters, else the best of those. An unknown
// language stays, and so does any when none is available.
CString FallBackOnLanguage(const CString& chosen, const CString& available);
