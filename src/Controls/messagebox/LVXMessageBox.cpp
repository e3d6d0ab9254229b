#include "Controls/messagebox/LVXMessageBox.h"

#include "Controls/messagebox/MessageBoxDialog.h"
#include "engine/Page.h"
#include "engine/Project.h"
#include "framework/String.h"

#include <windows.h>

namespace
{

constexpr int kNothingChosen = 1;

struct MessageKeys
{
    const char* title;
    const char* text;
    const char* first;
    const char* second;
    const char* third;
};

// The key itself when the page's project has no text for it, and nothing for no key.
CString TextOf(Page* page, const char* key)
{
    const LocString* entry = page && key ? page->GetProject()->GetLocString(key) : nullptr;
    const CString text = entry ? CString(entry->Char(page, nullptr)) : CString();
    return text.IsEmpty() ? CString(key) : text;
}

UINT DialogTypeOf(const MessageKeys& keys)
{
    const CString first = keys.first;
    if (!keys.second)
        return MB_OK | (first == "COMMON_CANCEL" ? MB_ICONHAND : MB_ICONINFORMATION);
    return (keys.third ? MB_YESNOCANCEL : MB_OKCANCEL) |
           (first == "COMMON_OK" ? MB_ICONINFORMATION : MB_ICONQUESTION);
}

int AskWithDialog(Page* page, const MessageKeys& keys)
{
    MessageBoxDialog dialog(nullptr, page);
    if (!keys.first || (keys.third && !keys.second))
        return kNothingChosen;

    // The second key is always on the button that stands for Cancel, which is the last of the row.
    dialog.SetButtonText(0, TextOf(page, keys.first));
    dialog.SetButtonText(1, TextOf(page, keys.third ? keys.third : keys.second));
    if (keys.third)
        dialog.SetButtonText(2, TextOf(page, keys.second));

    switch (dialog.Show(TextOf(page, keys.text), TextOf(page, keys.title), DialogTypeOf(keys)))
    {
    case IDOK:
    case IDYES:
        return 0;
    case IDNO:
        return 2;
    default:
        return 1;
    }
}

} // namespace

int LVXMessageBox(Page* page, const char* titleKey, const char* textKey, const char* firstKey,
                  const char* secondKey, const char* thirdKey, bool /*mode*/, bool /*disableCaller*/,
                  const char* /*helpKey*/, const char* /*channel*/)
{
    return AskWithDialog(page, {titleKey, textKey, firstKey, secondKey, thirdKey});
}

int LVXMessageBox(Page* page, const char* textKey, const char* firstKey, const char* secondKey,
                  const char* thirdKey, bool mode, bool disableCaller, const char* helpKey,
                  const char* channel)
{
    return LVXMessageBox(page, nullptr, textKey, firstKey, secondKey, thirdKey, mode, disableCaller, helpKey,
                         channel);
}
