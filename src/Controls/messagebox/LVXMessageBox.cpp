/*
 * Shows a message box in one of two ways and turns the answer into the position of the chosen key.
 * With a page and a channel, AskWithPage brings the outermost window forward, opens a
 * HinweisfensterPage and runs the page loop until the collector has a result. Otherwise
 * AskWithDialog runs a modal MessageBoxDialog. Both paths look the keys up as texts first and
 * refuse the same unusable sets of buttons.
 */
#include "Controls/messagebox/LVXMessageBox.h"

#include "Controls/messagebox/HinweisfensterPage.h"
#include "Controls/messagebox/MessageBoxDialog.h"
#include "Controls/messagebox/MessageBoxResultCollector.h"
#include "Controls/messagebox/MessageParameters.h"
#include "engine/Page.h"
#include "engine/Project.h"
#include "foundation/TraceLog.h"
#include "framework/ScopeGuard.h"
#include "framework/String.h"

#include <windows.h>

namespace
{

// The name under which the log knows this file.
constexpr TraceSource kTraceSource{"Hinweisfenster"};

// The same number as the position of the second key, so a caller cannot tell the two apart.
constexpr int kNothingChosen = 1;
constexpr int kMessagePageDepth = 32000;

struct MessageKeys
{
    const char* title;
    const char* text;
    const char* first;
    const char* second;
    const char* third;

    // A first key is required, and a third only counts together with a second.
    bool HasUsableButtons() const { return first && (second || !third); }
};

struct PageOptions
{
    bool mode;
    bool disableCaller;
    const char* helpKey;
    const char* channel;
};

// Empty when the page's project has no text for the key.
CString LookUp(Page* page, const char* key)
{
    // A missing page, a null key and an unknown key all end in an empty text.
    const LocString* entry = page && key ? page->GetProject()->GetLocString(key) : nullptr;
    return entry ? CString(entry->Char(page, nullptr)) : CString();
}

// The key itself when the page's project has no text for it, and nothing for no key.
CString TextOf(Page* page, const char* key)
{
    const CString text = LookUp(page, key);
    return text.IsEmpty() ? CString(key) : text;
}

// The icon depends on the first key itself, not on its translated text. "COMMON_CANCEL" alone
// gives the hand, and "COMMON_OK" with a second key gives OK and Cancel with the information icon.
// Any other first key with a second one gives the question mark.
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
    if (!keys.HasUsableButtons())
        return kNothingChosen;

    // The second key is always on the button that stands for Cancel, which is the last of the row.
    dialog.SetButtonText(0, TextOf(page, keys.first));
    // With keys A, B and C the row reads A, C, B. Yes then stands for A, No for C and Cancel for
    // B, which the switch below turns back into 0, 2 and 1.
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

// The help text uses LookUp, so a help key without a text stays empty, whereas titles, messages
// and captions fall back to the key itself.
MessageParameters ParametersOf(Page* page, const MessageKeys& keys, const PageOptions& options)
{
    return {
        .captions = {TextOf(page, keys.first), TextOf(page, keys.second), TextOf(page, keys.third)},
        .channel = options.channel,
        .mode = options.mode,
        .help = LookUp(page, options.helpKey),
        .title = TextOf(page, keys.title),
        .message = TextOf(page, keys.text),
    };
}

int RunMessagePage(Page& outermost, const MessageParameters& parameters)
{
    MessageBoxResultCollector collector(outermost);
    // The collector is set to the channel before the page that answers on it is made.
    collector.Request(parameters.channel);
    Page* const child = outermost.ChildPage(HinweisfensterPage::kClassName, parameters.ToText(), 0, 0,
                                            kMessagePageDepth, outermost.GetTransformMatrix("$CC"),
                                            outermost.GetProject(), /*takesKeyboard=*/true);
    if (!child)
        return kNothingChosen;

    collector.SetChildPage(child);
    // The loop turns at least once before it asks for the result, and each turn keeps the
    // outermost page and its children running.
    do
        outermost.DuringRunLoop(0);
    while (collector.IsWaiting());

    // A page that was closed from outside may need one more turn to go.
    if (collector.GetResult() == MessageBoxResultCollector::kClosed)
        outermost.DuringRunLoop(0);
    return collector.GetResult();
}

int RunWithButtonsDisabled(Page& outermost, const MessageParameters& parameters, const char* textKey)
{
    outermost.DisableAllButtons();
    TraceAt(kTraceSource, TraceLog::kOwnLevel, "LVXMessageBox('%s'): DisableAllButtons() called", textKey);
    // The guard runs on every way out of the function, also on an exception. The buttons therefore
    // come back only after RunMessagePage has finished.
    const ScopeGuard enable(
        [&]
        {
            outermost.EnableAllButtons();
            TraceAt(kTraceSource, TraceLog::kOwnLevel, "LVXMessageBox('%s'): EnableAllButtons() called",
                    textKey);
        });
    return RunMessagePage(outermost, parameters);
}

int AskWithPage(Page& page, const MessageKeys& keys, const PageOptions& options)
{
    if (!keys.HasUsableButtons())
        return kNothingChosen;

    const Page::Busy busy(page);
    // The text field that had the input is remembered and given it back at the end, so that typing
    // does not go to it while the box is open.
    TextEdit* const edit = page.GetActiveTextEdit();
    if (edit)
        edit->Deactivate();

    Page& outermost = *page.GetOutermostPage();
    SetActiveWindow(outermost.GetHWnd());
    SetWindowPos(outermost.GetHWnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    // The keys are looked up through the outermost page here, while AskWithDialog uses the asking
    // page itself.
    const MessageParameters parameters = ParametersOf(&outermost, keys, options);
    const int result = options.disableCaller ? RunWithButtonsDisabled(outermost, parameters, keys.text)
                                             : RunMessagePage(outermost, parameters);

    if (ChildPageOnButton* const place = page.GetMyOnButton())
        place->Activate();
    if (edit)
        edit->Activate();
    return result;
}

} // namespace

int LVXMessageBox(Page* page, const char* titleKey, const char* textKey, const char* firstKey,
                  const char* secondKey, const char* thirdKey, bool mode, bool disableCaller,
                  const char* helpKey, const char* channel)
{
    const MessageKeys keys{titleKey, textKey, firstKey, secondKey, thirdKey};
    // Both are needed for the page form: a channel without a page still leads to the dialog.
    if (page && channel)
        return AskWithPage(*page, keys, {mode, disableCaller, helpKey, channel});
    return AskWithDialog(page, keys);
}

int LVXMessageBox(Page* page, const char* textKey, const char* firstKey, const char* secondKey,
                  const char* thirdKey, bool mode, bool disableCaller, const char* helpKey,
                  const char* channel)
{
    // The null title becomes an empty text, with which HinweisfensterPage shows its plain top and
    // no headline.
    return LVXMessageBox(page, nullptr, textKey, firstKey, secondKey, thirdKey, mode, disableCaller, helpKey,
                         channel);
}
