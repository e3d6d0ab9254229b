#pragma once

#include "Controls/dialog/SystemButton.h"

#include <list>

// The buttons in a dialog's caption: at most one of each id, in the order of the ids.
class TitleButtons
{
public:
    // The height of the strip in which the buttons are centred.
    static constexpr int kCaptionHeight = 22;
    static constexpr int kButtonSize = 18;
    static constexpr int kGap = 1;

    explicit TitleButtons(const CKWDialog* owner) : m_owner(owner) {}

    // Adds or removes a button. An unknown id does nothing.
    void Show(SystemButton::SysBtnID id, bool show);

    SystemButton* Find(SystemButton::SysBtnID id);
    SystemButton* FindAt(CPoint windowPoint);

    // Places the buttons at both ends of a stretch of the caption, which shrinks to what they leave.
    void Arrange(int& x, int& width, CSize buttonSize);

    auto begin() { return m_buttons.begin(); }
    auto end() { return m_buttons.end(); }

private:
    const CKWDialog* m_owner;
    std::list<SystemButton> m_buttons;
};
