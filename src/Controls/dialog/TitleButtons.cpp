/*
 * Keeps a caption's buttons in a list sorted by id and places them along the caption. Show takes
 * images and tooltip key from a table indexed by id, so its rows must stay in the order of the
 * enum. Arrange walks the same list, which makes the id order the order on the screen too. FindAt
 * works on the rectangles that Arrange has set.
 */
#include "Controls/dialog/TitleButtons.h"

#include <algorithm>
#include <iterator>

namespace
{

struct ButtonKind
{
    int image;
    int pressedImage;
    const char* tooltipKey;
};

// Indexed by SystemButton::SysBtnID.
constexpr ButtonKind kKinds[] = {
    {0, 1, "COMMON_COPY_SETTINGS"},
    {2, 3, "COMMON_LOCK_SETTINGS"},
    {8, SystemButton::kNoImage, "COMMON_CLOSE"},
    {4, SystemButton::kNoImage, "COMMON_DOCKVIEW"},
    {7, SystemButton::kNoImage, "TBALLG_MAXWIN"},
    {6, SystemButton::kNoImage, "TBALLG_RESTOREWIN"},
    {5, SystemButton::kNoImage, "TBALLG_MINWIN"},
};

} // namespace

void TitleButtons::Show(SystemButton::SysBtnID id, bool show)
{
    if (id < 0 || id >= std::ssize(kKinds))
        return;
    // The first button whose id is not smaller: either the button itself or the place where
    // inserting keeps the list sorted. As the list is a std::list, pointers from Find to the other
    // buttons survive the change.
    const auto place = std::ranges::lower_bound(m_buttons, id, {}, &SystemButton::GetID);
    const bool exists = place != m_buttons.end() && place->GetID() == id;
    if (show && !exists)
        m_buttons.emplace(place, id, kKinds[id].image, kKinds[id].pressedImage, kKinds[id].tooltipKey,
                          m_owner);
    else if (!show && exists)
        m_buttons.erase(place);
}

SystemButton* TitleButtons::Find(SystemButton::SysBtnID id)
{
    const auto found = std::ranges::find(m_buttons, id, &SystemButton::GetID);
    return found == m_buttons.end() ? nullptr : &*found;
}

SystemButton* TitleButtons::FindAt(CPoint windowPoint)
{
    const auto found = std::ranges::find_if(m_buttons, [windowPoint](const SystemButton& button)
                                            { return button.HitTest(windowPoint.x, windowPoint.y); });
    return found == m_buttons.end() ? nullptr : &*found;
}

void TitleButtons::Arrange(int& x, int& width, CSize buttonSize)
{
    const int y = (kCaptionHeight - buttonSize.cy) / 2 + 1;
    for (SystemButton& button : m_buttons)
    {
        // A button on the left moves x and shrinks the width, one on the right only shrinks the
        // width. From x 0 and width 200 with 18 pixel buttons, Copy goes to 0 and leaves x 19 and
        // width 181. Close then goes to 19 + 181 - 18 = 182.
        button.SetRect(button.IsOnLeft() ? x : x + width - buttonSize.cx, y, buttonSize.cx, buttonSize.cy);
        if (button.IsOnLeft())
            x += buttonSize.cx + kGap;
        width -= buttonSize.cx + kGap;
    }
}
