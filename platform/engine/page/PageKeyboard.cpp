// The focus, and the keys that work as in a dialog.

#include "engine/Page.h"

#include "engine/ContextHelpManager.h"

namespace
{

// Buttons that the code made follow the described ones.
int TabOrderOf(const OnButton* button)
{
    return button->GetDynaButton() ? button->GetDynaButton()->order : INT_MAX;
}

} // namespace

// The stable sort keeps m_objects order among equal keys, so buttons without a description, which
// share INT_MAX, stay in the order they were added.
std::vector<OnButton*> Page::GetEnabledButtons() const
{
    std::vector<OnButton*> buttons;
    for (const std::unique_ptr<ActiveObject>& object : m_objects)
    {
        if (auto* const button = dynamic_cast<OnButton*>(object.get()); button && button->IsEnabled())
            buttons.push_back(button);
    }
    std::ranges::stable_sort(buttons, {}, TabOrderOf);
    return buttons;
}

// The role is a pointer to a bool of DynaButton, so one search serves focusFirst, isDefault and
// isCancel. The first match in tab order wins, and buttons without a description are passed over.
OnButton* Page::FindEnabledButton(bool DynaButton::*role) const
{
    for (OnButton* const button : GetEnabledButtons())
    {
        if (button->GetDynaButton() && button->GetDynaButton()->*role)
            return button;
    }
    return nullptr;
}

// Calls nest: each pushes a list of the buttons it suspended, and EnableAllButtons undoes the
// latest. Even an empty list counts, as DynaKeyDown and AnswerCloseRequest test only whether lists
// exist.
void Page::DisableAllButtons()
{
    std::vector<OnButton*>& list = m_disabledLists.emplace_back();
    for (const std::unique_ptr<ActiveObject>& object : m_objects)
    {
        if (auto* const button = dynamic_cast<OnButton*>(object.get()); button && !button->IsKilled())
            list.emplace_back(button)->Suspend(true);
    }
}

void Page::EnableAllButtons()
{
    if (m_disabledLists.empty())
        return;
    for (OnButton* const button : m_disabledLists.back())
        button->Suspend(false);
    m_disabledLists.pop_back();
}

void Page::SetFocusButton(OnButton* button, bool raiseEvents)
{
    // A null button is allowed and clears the focus.
    if (button == m_focus || (button && button->IsKilled()))
        return;
    const Busy busy(*this);
    // A deliberate change of focus drops the name that Forget stored, so Bring no longer hands the
    // focus back to a recreated button.
    m_killedFocusName.Empty();
    // The focus moves before any handler runs, so handlers already see the new state.
    OnButton* const previous = std::exchange(m_focus, button);
    AniWindow::SceneChanged();
    if (raiseEvents && previous)
        previous->OnFocus(false);

    // The handler of the Blur may have moved the focus again.
    if (raiseEvents && button && m_focus == button)
        button->OnFocus(true);
}

void Page::FocusFirstButton()
{
    for (const auto role : {&DynaButton::focusFirst, &DynaButton::isDefault})
    {
        if (!m_focus)
            SetFocusButton(FindEnabledButton(role));
    }
}

void Page::MoveFocus(int direction)
{
    if (const TextEdit* const edit = GetActiveTextEdit())
    {
        // An edit may name its own neighbours; if the named field is missing or disabled, the tab
        // order below decides.
        const auto& description = static_cast<const DynaEdit&>(*edit->GetDynaButton());
        OnButton* const named = GetOnButton(direction > 0 ? description.GetNextEntryField(this)
                                                          : description.GetPrevEntryField(this));
        if (named && named->IsEnabled())
            return SetFocusButton(named);
    }

    std::vector<OnButton*> stops = GetEnabledButtons();
    std::erase_if(stops, [](const OnButton* button) { return !button->IsTabStop(); });
    if (stops.empty())
        return;
    if (direction < 0)
        std::ranges::reverse(stops);
    const auto present = std::ranges::find(stops, m_focus);
    // With stops A, B, C and the focus on C, the distance to the end is 1, so the focus wraps to
    // A. A focus that is not among the stops gives 0 and also lands on the first, which is C when
    // going backwards.
    SetFocusButton(stops.end() - present > 1 ? present[1] : stops.front());
}

bool Page::DynaKeyDown(const KeyInput& key)
{
    // The page's own keys come first and so can replace the built-in ones below.
    if (const auto described = std::ranges::find(m_description.keys, key, &DynaKeySequence::key);
        described != m_description.keys.end())
    {
        // Keys rest while the buttons do.
        if (m_disabledLists.empty())
            Run(described->sequence);
        return true;
    }
    if (key.control || key.alt)
        return false;

    switch (key.code)
    {
    case VK_TAB:
        MoveFocus(key.shift ? -1 : 1);
        return true;
    case VK_LEFT:
    case VK_UP:
        MoveFocus(-1);
        return true;
    case VK_RIGHT:
    case VK_DOWN:
        MoveFocus(1);
        return true;
    case VK_RETURN:
    case VK_ESCAPE:
        if (OnButton* const button =
                FindEnabledButton(key.code == VK_RETURN ? &DynaButton::isDefault : &DynaButton::isCancel))
            button->Click();
        // The key counts as handled even when no button has the role.
        return true;
    case VK_F1:
        if (const CString topic = m_description.help.Char(this, nullptr); !topic.IsEmpty())
            ContextHelpManager::ContextHelp(topic);
        return true;
    default:
        return false;
    }
}

void Page::AnswerCloseRequest()
{
    if (!m_disabledLists.empty() || RunOccasion("close"))
        return;
    // A described cancel button that is disabled or absent blocks the close; the page returns 0
    // only if its description has no cancel button at all.
    if (OnButton* const cancel = FindEnabledButton(&DynaButton::isCancel))
        cancel->Click();
    else if (std::ranges::none_of(m_description.buttons,
                                  [](const auto& entry) { return entry.second.isCancel; }))
        Return(0);
}
