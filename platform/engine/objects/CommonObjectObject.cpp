/*
 * Wraps objects that live on the page so that a layout can move, size and hide them. The wrapper
 * and a kill observer share one slot holding the object's pointer; when the page kills the object
 * the slot becomes null, and the methods here then leave the page alone. Callers therefore fetch
 * the pointer anew through GetActiveObject instead of keeping it.
 */
#include "engine/objects/CommonObjectObject.h"

#include "engine/Page.h"

namespace
{

// Each call adds another object made from the same description. Without a description the result
// is null, which the constructors accept.
TextObject* CopyText(Page& page, const char* name)
{
    const DynaText* description = FindByName(page.GetDescription().texts, name);
    return description ? page.Add<TextObject>(*description) : nullptr;
}

} // namespace

CommonObjectObject::CommonObjectObject(CommonObjectEventManager* manager, const char* name)
    : CommonObjectObject(manager, manager->GetPage()->Object(name))
{
}

CommonObjectObject::CommonObjectObject(CommonObjectEventManager* manager, ActiveObject* object)
    : CommonObject(manager), m_object(std::make_shared<ActiveObject*>(object))
{
    if (!object)
        return;
    m_name = object->GetName();
    // The observer holds the slot and not this, so it can still run after the wrapper has gone.
    object->ObserveKill([slot = m_object] { *slot = nullptr; });
}

CommonObjectObject::~CommonObjectObject()
{
    _AnimateKillActObj(GetActiveObject());
}

// The object's own position is that of its hot spot, under its matrix.
void CommonObjectObject::SetPos(int x, int y)
{
    if (ActiveObject* const object = GetActiveObject())
    {
        // Moves the object by the distance between the wanted corner and the present one. With its
        // position at (50, 50) and its corner at (40, 45), a call for (100, 100) sets the position
        // to (110, 105).
        const CPoint position = object->GetPosition() + (CPoint(x, y) - GetPos());
        object->SetPosition(position.x, position.y);
    }
}

void CommonObjectObject::Cover(const COBox& box)
{
    ActiveObject* const object = GetActiveObject();
    if (!object)
        return;
    object->SetVisible(box.width > 0 && box.height > 0);
    // The size comes before the place: SetPos measures from the present bounds, and a new size can
    // shift their bottom-left corner.
    object->SetSize(box.width, box.height);
    SetPos(box.x, box.y);
}

void CommonObjectObject::Hide()
{
    // The flag is set even when there is no object, so IsHidden stays right.
    CommonObject::Hide();
    if (GetActiveObject())
        GetActiveObject()->Hide();
}

void CommonObjectObject::Unhide()
{
    CommonObject::Unhide();
    if (GetActiveObject())
        GetActiveObject()->Unhide();
}

CommonObjectButton::CommonObjectButton(CommonObjectEventManager* manager, const char* name)
    : CommonObjectObject(manager, manager->GetPage()->Button(name))
{
}

void CommonObjectButton::SendWhilePressed(COId receiver, std::uint32_t number, std::intptr_t value,
                                          int initialDelay, int delay)
{
    if (OnButton* const button = GetOnButton())
    {
        button->SetAutoRepeat(initialDelay, delay);
        // The handler captures this, so the button must not outlive the wrapper; the destructor
        // kills it.
        button->On(ButtonEvent::Down, [=, this] { SendEvent(receiver, number, EventValue(value)); });
    }
}

void CommonObjectButton::Enable(bool enable)
{
    if (OnButton* const button = GetOnButton())
    {
        button->SetState(enable ? OnButton::kNormal : OnButton::kDisabled);
        // Set again after the state, so that enabling or disabling a hidden button does not show
        // it.
        button->SetVisible(!IsHidden());
    }
}

CommonObjectText::CommonObjectText(CommonObjectEventManager* manager, const char* name, const char* text,
                                   int depth, bool localize)
    : CommonObjectObject(manager, CopyText(*manager->GetPage(), name))
{
    TextObject* const object = GetTextObject();
    if (!object)
        return;
    // With localize, the text is what StringLocalize looks up, and not what is shown.
    object->SetTextOnly(localize ? GetPage()->StringLocalize(text) : CString(text));
    if (depth != kDescribedDepth)
        object->SetZOrder(depth);
}

void CommonObjectText::SetText(const char* text, int maxWidth, bool asPath)
{
    TextObject* const object = GetTextObject();
    if (!object)
        return;
    // Only this copy is shortened and the full text is not kept, so a caller must pass it again
    // when the width grows.
    CString shown = text;
    if (asPath)
        object->GetFont()->ShortenWithEllipsisAsPath(shown, maxWidth);
    else
        object->GetFont()->ShortenWithEllipsis(shown, maxWidth);
    object->SetTextOnly(shown);
}

CommonObjectArea::CommonObjectArea(CommonObjectEventManager* manager, ActiveObject* object, const COBox& box)
    : CommonObjectDummy(manager, box), m_shown(manager, object)
{
    // The base constructor stores the box without a Redraw, so the object is fitted to it here.
    m_shown.Cover(box);
}
