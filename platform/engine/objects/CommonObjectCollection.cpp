/*
 * Makes a group of owned objects act as one: moving, hiding, redrawing and arranging go on to the
 * children, while the size comes from the layout or, without one, from the children's boxes. A
 * move shifts the children at once, but after a new size or layout they stay put until Arrange
 * runs.
 */
#include "engine/objects/CommonObjectCollection.h"

#include "framework/ScopeGuard.h"

#include <algorithm>

void CommonObjectCollection::Append(std::unique_ptr<CommonObject> object)
{
    object->SetParent(this);
    if (IsHidden())
        object->Hide();
    // Linked before push_back, while back() is still the previous child; the last child keeps a
    // null sibling.
    if (!m_children.empty())
        m_children.back()->m_sibling = object.get();
    m_children.push_back(std::move(object));
    if (m_layout)
        m_layout->GroupChanged();
}

void CommonObjectCollection::SetLayout(std::unique_ptr<COLayout> layout)
{
    if (m_layout)
        m_layout->Prepare(m_children);
    m_layout = std::move(layout);
}

COBox CommonObjectCollection::GetBounds() const
{
    if (m_layout)
        return m_layout->GetBox();

    // Starts from the first child, as an empty COBox would pull the origin into the bounds. The
    // boxes {10, 10, 20, 20} and {50, 0, 10, 40} give {10, 0, 50, 40}.
    COBox bounds = m_children.empty() ? COBox() : m_children.front()->GetBox();
    for (const auto& child : m_children)
    {
        const COBox box = child->GetBox();
        const int x = std::min(bounds.x, box.x);
        const int y = std::min(bounds.y, box.y);
        bounds = {x, y, std::max(bounds.Right(), box.Right()) - x, std::max(bounds.Top(), box.Top()) - y};
    }
    return bounds;
}

POINT32 CommonObjectCollection::GetPos() const
{
    const COBox bounds = GetBounds();
    return {bounds.x, bounds.y};
}

void CommonObjectCollection::SetPos(int x, int y)
{
    // Taken before anything moves, as GetBounds would afterwards give the new place and the shift
    // would come out as 0.
    const COBox old = GetBounds();
    if (m_layout)
        m_layout->SetBox({x, y, old.width, old.height});
    for (const auto& child : m_children)
        child->SetPos(child->GetPos().x + x - old.x, child->GetPos().y + y - old.y);
}

void CommonObjectCollection::Resize(int width, int height)
{
    if (!m_layout)
        return;
    // Prepare comes first, while the layout still has the box in which the children were placed.
    m_layout->Prepare(m_children);
    m_layout->SetBox({GetPos().x, GetPos().y, width, height});
}

void CommonObjectCollection::Arrange()
{
    // A nested call, made while the children are being arranged, ends here instead of recursing.
    if (m_inArrange)
        return;
    m_inArrange = true;
    const ScopeGuard leave([this] { m_inArrange = false; });
    // The children get their places and sizes first, and then arrange their own content within
    // them.
    ArrangeSelf();
    for (const auto& child : m_children)
        child->Arrange();
    Recalc();
}

void CommonObjectCollection::ArrangeSelf()
{
    if (m_layout)
        m_layout->Arrange(m_children);
}

void CommonObjectCollection::Redraw()
{
    for (const auto& child : m_children)
        child->Redraw();
}

void CommonObjectCollection::Hide()
{
    CommonObject::Hide();
    for (const auto& child : m_children)
        child->Hide();
}

// No earlier state is kept, so this also shows children that had been hidden one by one.
void CommonObjectCollection::Unhide()
{
    CommonObject::Unhide();
    for (const auto& child : m_children)
        child->Unhide();
}
