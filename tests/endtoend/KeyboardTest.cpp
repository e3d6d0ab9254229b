/*
 * Drives a whole installation with key strokes alone, from the licence to the finish page and
 * through one refused folder. The keys go into the system's input queue while the setup runs as
 * its own process, so the test waits for the right page, window or focus before it sends the next
 * one.
 */
#include "SampleSetup.h"

#include "support/Wait.h"

#include <algorithm>
#include <string_view>

namespace
{

// The keys go through the system's queue, so they reach the setup only while it has the focus.
class Keyboard : public SampleSetup
{
protected:
    static void Press(BYTE key)
    {
        keybd_event(key, 0, 0, 0);
        keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
    }

    static void Type(std::string_view unshiftedText)
    {
        // VkKeyScanA returns the shift state in the high byte, which is dropped here; '\r' becomes
        // the Return key.
        for (const char character : unshiftedText)
            Press(LOBYTE(VkKeyScanA(character)));
    }

    // Nothing while the page cannot be read; empty when none of its elements has the focus.
    std::optional<CString> FindFocus() const
    {
        const PageView page = m_wizard->LookAtPage();
        const auto focus = std::ranges::find_if(
            page.elements, [](const PageElement& element) { return element.state & STATE_SYSTEM_FOCUSED; });
        if (page.name.IsEmpty())
            return std::nullopt;
        return focus == page.elements.end() ? CString() : focus->name;
    }

    bool TabTo(const char* name) const
    {
        // Each round compares the focus and then moves it by one Tab, so on a page of 3 elements 3
        // positions are compared, the present one first. A Tab that moves nothing ends the search
        // early.
        for (std::size_t left = m_wizard->LookAtPage().elements.size(); left > 0; --left)
        {
            const std::optional<CString> before = FindFocus();
            if (before == name)
                return true;
            Press(VK_TAB);
            if (!WaitUntil([&] { return FindFocus() != before; }))
                break;
        }
        return false;
    }
};

TEST_F(Keyboard, AloneTakesTheUserThroughEveryPageAndAMessage)
{
    Start(kFromPlainFolders);
    ASSERT_TRUE(Reach("Lizence"));
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == m_wizard->GetWindow(); }));
    Press(VK_RETURN);
    ASSERT_TRUE(Reach("Selector1bPage"));
    Press(VK_RETURN);

    ASSERT_TRUE(Reach("Drives"));
    ASSERT_TRUE(TabTo("ed_datapath"));
    Press(VK_END);
    Type("no;good\r");
    const std::optional<DialogView> refusal = m_wizard->WaitForDialog();
    ASSERT_TRUE(refusal && WaitUntil([&] { return GetForegroundWindow() == refusal->window; }));
    Press(VK_RETURN);
    // Until the message is gone, the next Tab could go to it instead of the page.
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(refusal->window); }));

    ASSERT_TRUE(TabTo("ed_datapath"));
    Press(VK_END);
    Type("mine\r");
    // Just this name is added to the default folder, so the refused text must not have stayed in
    // the edit.
    m_data += "mine\\";

    ASSERT_TRUE(Reach("Selector2Page"));
    ASSERT_TRUE(TabTo("bu_sel2_shortcut"));
    Press(VK_SPACE);
    m_hasDesktopShortcut = false;
    ASSERT_TRUE(TabTo("Ok"));
    Press(VK_SPACE);

    ASSERT_TRUE(Reach("FinishOK"));
    Press(VK_ESCAPE);
    ASSERT_TRUE(Ends());
    ExpectInstalled();
}

} // namespace
