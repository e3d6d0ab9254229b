#pragma once

#include "Controls/messagebox/LVXMessageBox.h"

class Page;

// The key of the wizard window's title, which the setup's message boxes carry too.
inline constexpr const char* kSetupTitleKey = "KW_SETUP_TITLE";

// A question or notice of the setup: LVXMessageBox under the setup's title, with the page's buttons
// disabled while it is open.
inline int SetupMessageBox(Page* page, const char* textKey, const char* firstKey,
                           const char* secondKey = nullptr, const char* thirdKey = nullptr)
{
    return LVXMessageBox(page, kSetupTitleKey, textKey, firstKey, secondKey, thirdKey, /*mode=*/false,
                         /*disableCaller=*/true, /*helpKey=*/nullptr, /*channel=*/nullptr);
}
