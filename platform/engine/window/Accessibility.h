#pragma once

#include <windows.h>

// Answers WM_GETOBJECT for the client area of an AniWindow, so that screen readers and automation
// tools can see and work its page. The object's description is the name of the page that has the
// keyboard. Its children are the visible texts, buttons and edits; their descriptions are their
// names in the page file.
LRESULT OfferAccessiblePage(HWND window, WPARAM flags);
