#pragma once

#include "engine/scene/Input.h"

#include <optional>
#include <vector>

class AniWindow;
class OnButton;
class Page;

// Hands a window's mouse and keyboard messages to the buttons and pages that they are meant for.
class InputRouter
{
public:
    explicit InputRouter(AniWindow& window) : m_window(window) {}

    // Nothing when the message is left to the system.
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // The foremost button at a point of the window, enabled or not.
    OnButton* ButtonAt(CPoint point) const;

    // The page that gets the keys: the youngest child that takes them, or else the outermost page.
    // Null while that is being built or left.
    Page* GetKeyboardPage() const;
    bool SendsKeysTo(const OnButton& button) const;
    // As in Windows, a button shows the focus only once the keyboard has been used.
    bool ShowsFocusOn(const OnButton& button) const { return m_keyboardUsed && SendsKeysTo(button); }
    bool IsDraggingOn(const Page& page) const;

    void Forget(const OnButton& button);

private:
    Page* GetRunningPage() const;
    OnButton* EnabledButtonAt(CPoint point) const;
    OnButton* GetFocusButton() const;
    MouseInput MouseFor(OnButton& button, CPoint point, WPARAM keys) const;

    void Hover(OnButton* button);
    void MouseMove(CPoint point, WPARAM keys);
    void MouseDown(CPoint point, WPARAM keys, bool right, bool doubleClick);
    void MouseUp(CPoint point, WPARAM keys, bool right);
    void CancelCapture();
    void Wheel(CPoint point, int delta);
    bool KeyDown(const KeyInput& key, bool repeated);

    static void CollectButtonsAt(const Page& page, CPoint point, std::vector<OnButton*>& frontToBack);

    AniWindow& m_window;
    OnButton* m_hovered = nullptr;
    OnButton* m_captured = nullptr;
    int m_wheelRemainder = 0;
    bool m_keyboardUsed = false;
};
