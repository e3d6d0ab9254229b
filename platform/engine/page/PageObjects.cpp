// What is on a page, and where.

#include "engine/Page.h"

#include "engine/description/PageReader.h"

CString Page::StringLocalize(const char* key) const
{
    if (const LocString* const text = m_project->GetLocString(key))
        return text->Char(nullptr, nullptr);
    // Without a translation, "#Start" gives "Start", and a key without the mark stands for itself.
    return key && *key == '#' ? key + 1 : key;
}

void Page::InitWithSubclass()
{
    // The flag is set before anything is created, so a handler that gets here again does not build
    // the page twice.
    if (std::exchange(m_initialized, true))
        return;
    // Merges the four kinds into one sequence by their order number, which therefore has to be
    // distinct across the kinds. On-demand entries wait until Bring is asked for them by name.
    std::map<int, CString> inFileOrder;
    const auto collect = [&](const auto& descriptions)
    {
        for (const auto& [name, description] : descriptions)
        {
            if (!description.onDemand)
                inFileOrder[description.order] = name;
        }
    };
    collect(m_description.objects);
    collect(m_description.texts);
    collect(m_description.buttons);
    collect(m_description.edits);
    for (const auto& [order, name] : inFileOrder)
        Bring(name);
}

ActiveObject* Page::Adopt(std::unique_ptr<ActiveObject> object)
{
    // The first holder of a name keeps it. A later object of the same name stays on the page but
    // loses its name, so only its pointer reaches it.
    if (!object->GetName().IsEmpty() && !m_namedObjects.emplace(object->GetName(), object.get()).second)
        object->SetName("");
    AniWindow::SceneChanged();
    return m_objects.emplace_back(std::move(object)).get();
}

// Returns the object already present, or creates it from its description; null means that the name
// is neither present nor described.
ActiveObject* Page::Bring(const char* name)
{
    if (ActiveObject* const present = SearchObject(name))
        return present;
    if (const DynaObject* const object = FindByName(m_description.objects, name))
        return Add<ActiveObject>(*object);
    if (const DynaText* const text = FindByName(m_description.texts, name))
        return Add<TextObject>(*text);

    OnButton* button = nullptr;
    if (const DynaEdit* const edit = FindByName(m_description.edits, name))
        button = Add<TextEdit>(*edit);
    else if (const DynaButton* const described = FindByName(m_description.buttons, name))
        button = Add<OnButtonWithClick>(*described);
    else
        return nullptr;

    // Text may have set this caption before the button existed.
    if (const CString* const caption = FindByName(m_captions, button->GetDynaButton()->label))
        button->SetCaption(*caption);
    // A button that is created again after losing the focus by being killed gets it back, without
    // focus events.
    if (!m_focus && m_killedFocusName == name)
        SetFocusButton(button, false);
    // Comes last, so the Init handler finds the caption and the focus in place.
    button->Raise(ButtonEvent::Init);
    return button;
}

// Clears every reference the page holds to the object: focus, pending clicks, disabled lists, name
// and timers. One left behind would dangle after the object is deleted.
void Page::Forget(ActiveObject& object)
{
    if (m_focus == &object)
    {
        m_killedFocusName = object.GetName();
        m_focus = nullptr;
    }
    for (ClickRecord* const click : {&m_leftClick, &m_rightClick})
    {
        if (click->button == &object)
            click->button = nullptr;
    }
    for (std::vector<OnButton*>& list : m_disabledLists)
        std::erase(list, &object);
    // Compares the pointer, not just the name, so that another object's entry is never erased.
    if (SearchObject(object.GetName()) == &object)
        m_namedObjects.erase(object.GetName());
    CancelTimers(&object);
}

void Page::DeleteKilledObjects()
{
    // They leave the list first, because a destructor may kill further objects.
    std::vector<std::unique_ptr<ActiveObject>> killed;
    for (std::unique_ptr<ActiveObject>& object : m_objects)
    {
        // Moving leaves null entries, which the erase below removes; the objects themselves die
        // when the function ends.
        if (object->IsKilled())
            killed.push_back(std::move(object));
    }
    std::erase(m_objects, nullptr);
    for (Page* const child : m_children)
        child->DeleteKilledObjects();
}

ActiveObject* Page::SearchObject(const char* name) const
{
    ActiveObject* const* const found = FindByName(m_namedObjects, name);
    return found ? *found : nullptr;
}

ActiveObject* Page::Object(const char* name)
{
    return Bring(name);
}

OnButton* Page::Button(const char* name)
{
    // Creates only what is described as a button. Other names, such as those of edits or of
    // buttons made by code, must already be on the page.
    return m_description.buttons.contains(name) ? dynamic_cast<OnButton*>(Bring(name)) : GetOnButton(name);
}

// The name may be a button's label, a text object or both. The result is the text object, so it
// can be null even though captions were changed.
TextObject* Page::Text(const char* name, const char* text)
{
    for (const auto& [buttonName, description] : m_description.buttons)
    {
        if (description.label.IsEmpty() || description.label != name)
            continue;
        // Stored even if the button is absent, so that Bring can apply it later.
        m_captions[name] = text;
        if (OnButton* const button = GetOnButton(buttonName))
            button->SetCaption(text);
    }

    if (m_description.texts.contains(name))
        Bring(name);
    TextObject* const object = SearchText(name);
    if (object)
        object->SetTextOnly(text);
    return object;
}

// A text object goes before buttons, which match by label or by their own name. Only buttons
// present count, so a caption stored for an absent one is not found.
CString Page::GetText(const char* name) const
{
    if (const TextObject* const text = SearchText(name))
        return text->GetText();
    for (const auto& [buttonName, description] : m_description.buttons)
    {
        if (const OnButton* const button = GetOnButton(buttonName);
            button && (description.label == name || buttonName == name))
            return button->GetCaption();
    }
    return {};
}

// Unlike SetEditText, this also moves the focus to the edit, with its events.
TextEdit* Page::Edit(const char* name)
{
    if (m_description.edits.contains(name))
        Bring(name);
    TextEdit* const edit = SearchEdit(name);
    if (edit)
        SetFocusButton(edit);
    return edit;
}

TextEdit* Page::SetEditText(const char* name, const char* text)
{
    if (m_description.edits.contains(name))
        Bring(name);
    TextEdit* const edit = SearchEdit(name);
    if (edit)
        edit->SetText(text);
    return edit;
}

CString Page::GetEditText(const char* name) const
{
    const TextEdit* const edit = SearchEdit(name);
    return edit ? edit->GetText() : CString();
}

std::vector<ActiveObject*> Page::GetVisibleObjects() const
{
    std::vector<ActiveObject*> visible;
    for (const std::unique_ptr<ActiveObject>& object : m_objects)
    {
        if (object->IsVisible())
            visible.push_back(object.get());
    }
    // Lowest first, so that Redraw paints higher objects over lower ones; equal ones keep the
    // order in which they were added.
    std::ranges::stable_sort(visible, {}, &ActiveObject::GetZOrder);
    return visible;
}

void Page::Redraw()
{
    for (ActiveObject* const object : GetVisibleObjects())
        object->Display(*GetScreen());
}

// Finds a matrix or creates it on first use, from a described group or from an anchor name such as
// AnchorOf knows. Any other name gives null.
TransformMatrix* Page::GetTransformMatrix(const char* name)
{
    const CString wanted = name;
    if (wanted.IsEmpty())
        return nullptr;
    // Searches from the newest, so a later matrix hides an earlier one of the same name.
    for (auto matrix = m_matrices.rbegin(); matrix != m_matrices.rend(); ++matrix)
    {
        if ((*matrix)->GetName() == wanted)
            return matrix->get();
    }

    const DynaGroup* const group = FindByName(m_description.groups, wanted);
    const std::optional<CPoint> position = group ? group->position : AnchorOf(wanted, m_size);
    if (!position)
        return nullptr;
    auto matrix = std::make_unique<TransformMatrix>(position->x, position->y);
    matrix->SetName(wanted);
    return AdoptMatrix(std::move(matrix));
}

TransformMatrix* Page::AdoptMatrix(std::unique_ptr<TransformMatrix> matrix)
{
    const DynaGroup* const group = FindByName(m_description.groups, matrix->GetName());
    // Asking for the parent creates it first if needed, and so on up the chain. The root matrix
    // serves only where no parent is named; a named parent that cannot be found leaves the matrix
    // without one.
    if (TransformMatrix* const parent =
            group && !group->parent.IsEmpty() ? GetTransformMatrix(group->parent) : m_rootMatrix)
        matrix->SetParent(parent);
    return m_matrices.emplace_back(std::move(matrix)).get();
}

bool Page::GetGroupPosition(const char* name, int& x, int& y)
{
    const TransformMatrix* const group = GetTransformMatrix(name);
    if (!group)
        return false;
    x = group->GetPosition().x;
    y = group->GetPosition().y;
    return true;
}

bool Page::SetGroupPosition(const char* name, int x, int y)
{
    TransformMatrix* const group = GetTransformMatrix(name);
    if (group)
        group->Reinit(x, y, 1);
    return group != nullptr;
}

void Page::SetSize(int width, int height)
{
    m_size = {width, height};
    // Anchors depend on the page size and are placed anew; matrices with other names keep their
    // position.
    for (std::size_t i = 0; i < m_matrices.size(); ++i)
    {
        if (const std::optional<CPoint> anchor = AnchorOf(m_matrices[i]->GetName(), m_size))
            m_matrices[i]->Reinit(int(anchor->x), int(anchor->y), 1);
    }
    if (m_myButton)
        m_myButton->SetSize(width, height);
    else
        m_window->Resize(m_size);
}

CPoint Page::GetOrigin() const
{
    // Adds up the corners of the buttons that hold each page. A child at (100, 50) in a page that
    // itself sits at (20, 10) starts at (120, 60); the outermost page is at (0, 0).
    return m_mother ? m_mother->GetOrigin() + (m_myButton->GetBounds().BottomLeft() - CPoint()) : CPoint();
}

int Page::GetDisplaySizeX(LiveScreen* /*screen*/) const
{
    // The size of the primary monitor, whatever the size of the window.
    return GetSystemMetrics(SM_CXSCREEN);
}

int Page::GetDisplaySizeY(LiveScreen* /*screen*/) const
{
    return GetSystemMetrics(SM_CYSCREEN);
}
