/*
 * Takes a snapshot of an engine window in another process through its accessibility object, and
 * posts input back to that window. Read finds the window by class and process, reads the page's
 * name and child count, then the children, then name and count once more to reject a mixed
 * reading. WaitFor repeats this until the wanted page is there. The find methods and Click work on
 * the stored items, so they are as old as the snapshot.
 */
#include "support/RemotePage.h"

#include "engine/window/AniWindow.h"
#include "framework/ComScope.h"
#include "framework/Handle.h"
#include "support/Wait.h"

#include <oleacc.h>

#include <algorithm>
#include <stdexcept>

namespace
{

using Text = UniqueResource<BSTR, [](BSTR text) { SysFreeString(text); }>;

HWND FindEngineWindow(DWORD processId)
{
    // Passing in the last window found continues the search behind it, so hidden windows and those
    // of other processes are stepped over.
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, AniWindow::kClassName, nullptr));)
    {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == processId && IsWindowVisible(window))
            return window;
    }
    return nullptr;
}

std::optional<RemotePage::Item> ReadItem(IAccessible& page, LONG childId)
{
    VARIANT id{};
    id.vt = VT_I4;
    id.lVal = childId;
    Text name, caption, value;
    VARIANT role{}, state{};
    LONG x = 0, y = 0, width = 0, height = 0;
    // The accessible description carries the name from the page file. S_FALSE, with which these
    // calls report an absent text, passes FAILED; a real failure drops the item and with it the
    // whole reading.
    if (FAILED(page.get_accDescription(id, name.Put())) || FAILED(page.get_accName(id, caption.Put())) ||
        FAILED(page.get_accValue(id, value.Put())) || FAILED(page.get_accRole(id, &role)) ||
        FAILED(page.get_accState(id, &state)) || FAILED(page.accLocation(&x, &y, &width, &height, id)))
    {
        return std::nullopt;
    }
    return RemotePage::Item{CString(name.Get()), CString(caption.Get()) + CString(value.Get()), role.lVal,
                            state.lVal, CRect(CPoint(x, y), CSize(width, height))};
}

} // namespace

std::optional<RemotePage> RemotePage::Read(DWORD processId)
{
    // Declared first, so that it is destroyed last, after the interface pointer.
    const ComScope com;

    const HWND window = FindEngineWindow(processId);
    ComPtr<IAccessible> accessible;
    if (!window ||
        FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible), accessible.PutVoid())))
        return std::nullopt;

    const std::optional<Item> before = ReadItem(*accessible.Get(), CHILDID_SELF);
    LONG count = 0;
    if (!before || FAILED(accessible->get_accChildCount(&count)))
        return std::nullopt;
    RemotePage page{window, before->name, {}};
    // Children count from 1, since 0 is CHILDID_SELF, the page itself.
    for (LONG id = 1; id <= count; ++id)
    {
        const std::optional<Item> item = ReadItem(*accessible.Get(), id);
        if (!item)
            return std::nullopt;
        page.items.push_back(*item);
    }

    // Each call goes to the other process separately, and the page can change in between. The same
    // name and the same count are taken as the same page.
    const std::optional<Item> after = ReadItem(*accessible.Get(), CHILDID_SELF);
    LONG countAfter = 0;
    if (!after || after->name != page.name || FAILED(accessible->get_accChildCount(&countAfter)) ||
        countAfter != count)
        return std::nullopt;
    return page;
}

std::optional<RemotePage> RemotePage::WaitFor(DWORD processId, const char* pageName)
{
    std::optional<RemotePage> page;
    // After a timeout, page may still hold a reading of some other page, so the result depends on
    // shown and not on page alone.
    const bool shown = WaitUntil([&] { return (page = Read(processId)) && page->name == pageName; });
    return shown ? page : std::nullopt;
}

const RemotePage::Item* RemotePage::Find(const char* itemName) const
{
    const auto found = std::ranges::find(items, CString(itemName), &Item::name);
    return found == items.end() ? nullptr : &*found;
}

const RemotePage::Item* RemotePage::FindDefaultButton() const
{
    // Masking both bits and comparing with one accepts a default button only while it is
    // available; an unavailable one has both bits set and does not match.
    const auto found = std::ranges::find_if(
        items, [](const Item& item)
        { return (item.state & (STATE_SYSTEM_DEFAULT | STATE_SYSTEM_UNAVAILABLE)) == STATE_SYSTEM_DEFAULT; });
    return found == items.end() ? nullptr : &*found;
}

void RemotePage::Click(const char* itemName) const
{
    const Item* const item = Find(itemName);
    if (!item)
        throw std::runtime_error(
            Formatted("The page \"%s\" does not show \"%s\"", name.GetString(), itemName));
    CPoint point = item->onScreen.CenterPoint();
    // Accessibility reports screen coordinates, while mouse messages carry client coordinates.
    ScreenToClient(window, &point);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

void RemotePage::Press(UINT key) const
{
    PostMessageA(window, WM_KEYDOWN, key, 0);
    // The low word is the repeat count of 1; the flags in the high word say that the key was down
    // and is now released, as in a real key-up.
    PostMessageA(window, WM_KEYUP, key, MAKELPARAM(1, KF_UP | KF_REPEAT));
}

void RemotePage::Type(const char* text) const
{
    // Without the cast, a signed char above 127 would be sign-extended: 0xE4 would arrive as
    // 0xFFFFFFE4.
    for (; *text; ++text)
        PostMessageA(window, WM_CHAR, static_cast<unsigned char>(*text), 0);
}
