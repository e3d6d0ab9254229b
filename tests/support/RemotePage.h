#pragma once

#include "framework/Geometry.h"
#include "framework/String.h"

#include <optional>
#include <vector>

// What the engine's window of another process shows at one moment, read through Active
// Accessibility as a screen reader would.
struct RemotePage
{
    struct Item
    {
        // The name in the page file.
        CString name;
        // A caption, a text, or the content of an edit.
        CString text;
        // ROLE_SYSTEM_ and STATE_SYSTEM_ values of <oleacc.h>.
        LONG role = 0;
        LONG state = 0;
        CRect onScreen;
    };

    HWND window = nullptr;
    CString name;
    std::vector<Item> items;

    // Nothing while the process shows no page, or when the page changed during the reading. The call
    // waits for as long as the process takes no messages.
    static std::optional<RemotePage> Read(DWORD processId);

    // Reads until the page of that name shows; see WaitUntil.
    static std::optional<RemotePage> WaitFor(DWORD processId, const char* pageName);

    // Null when there is none.
    const Item* Find(const char* itemName) const;
    const Item* FindDefaultButton() const;

    // These post the messages of mouse and keyboard, and do not wait for their effect. Click throws
    // when there is no such item.
    void Click(const char* itemName) const;
    void Press(UINT key) const;
    void Type(const char* text) const;
};
