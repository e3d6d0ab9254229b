/*
 * Looks up an object's page through its manager, stores its anchor, and makes the dummy redraw
 * after a change of its box or its hidden state.
 */
#include "engine/objects/CommonObject.h"

#include "engine/CommonObjectEventManager.h"

#include <string_view>

Page* CommonObject::GetPage() const
{
    return GetManager() ? GetManager()->GetPage() : nullptr;
}

void CommonObject::SetAnchor(const char* code, std::optional<Insets> margins)
{
    // at() throws std::out_of_range for a code of fewer than two letters; further letters are
    // ignored.
    const std::string_view letters(code);
    m_anchor = {letters.at(0), letters.at(1), margins};
}

void CommonObjectDummy::SetBox(const COBox& box)
{
    if (box == m_box)
        return;
    m_box = box;
    Redraw();
}

void CommonObjectDummy::Hide()
{
    CommonObject::Hide();
    Redraw();
}

void CommonObjectDummy::Unhide()
{
    CommonObject::Unhide();
    Redraw();
}
