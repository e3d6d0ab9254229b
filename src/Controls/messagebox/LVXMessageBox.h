#pragma once

class Page;

// Asks a question or gives a notice on behalf of a page, and returns when a button has been chosen; the
// page's timers and animations go on meanwhile. Title, text and buttons are keys of the page's project,
// and what is no key is shown as it is. The second and the third button may be null.
//
// The result is the position of the chosen key, from 0. Escape chooses the last one. Without a first
// key, or with a third but no second, nothing is shown and the result is 1.
//
// Without a channel the box is a skinned dialog, and mode, disableCaller and helpKey play no part. With
// one it is a HinweisfensterPage over the outermost page, which answers through that channel. The result
// is then 3 when the page was closed without a button, and 1 when it could not be made.
int LVXMessageBox(Page* page, const char* titleKey, const char* textKey, const char* firstKey,
                  const char* secondKey, const char* thirdKey, bool mode, bool disableCaller,
                  const char* helpKey, const char* channel);

// The same without a title:
//
//     if (LVXMessageBox(this, "QUESTION", "COMMON_EXIT", "COMMON_CONTINUE") == 0)
int LVXMessageBox(Page* page, const char* textKey, const char* firstKey, const char* secondKey = nullptr,
                  const char* thirdKey = nullptr, bool mode = false, bool disableCaller = true,
                  const char* helpKey = nullptr, const char* channel = nullptr);
