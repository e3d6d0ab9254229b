#include "engine/scene/ActiveObject.h"

#include "engine/Page.h"

namespace
{

// True when the value is a new one.
template <class T>
bool Update(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    AniWindow::SceneChanged();
    return true;
}

} // namespace

ActiveObject::ActiveObject(Page& page, const DynaObject& description)
    : m_page(page),
      m_name(description.name),
      m_position(description.position),
      m_fixedSize(description.size),
      m_zOrder(description.zOrder),
      m_matrix(page.GetTransformMatrix(description.matrix))
{
    if (!description.picture.IsEmpty())
        m_picture = PictureRef(*page.GetProject(), description.picture);
}

ActiveObject::~ActiveObject() = default;

void ActiveObject::SetPicture(PictureRef picture)
{
    m_picture = std::move(picture);
    AniWindow::SceneChanged();
}

void ActiveObject::SetPosition(int x, int y)
{
    if (!Update(m_position, CPoint(x, y)))
        return;
    for (const auto& moved : std::vector(m_moveObservers))
        moved();
}

CSize ActiveObject::GetSize() const
{
    if (m_fixedSize.cx && m_fixedSize.cy)
        return m_fixedSize;
    const CSize content = ContentSize();
    return CSize(m_fixedSize.cx ? m_fixedSize.cx : content.cx, m_fixedSize.cy ? m_fixedSize.cy : content.cy);
}

void ActiveObject::SetSize(int width, int height)
{
    Update(m_fixedSize, CSize(width, height));
}

void ActiveObject::SetZOrder(int zOrder)
{
    Update(m_zOrder, static_cast<short>(std::clamp(zOrder, SHRT_MIN, SHRT_MAX)));
}

void ActiveObject::SetTransformMatrix(TransformMatrix* matrix)
{
    Update(m_matrix, matrix);
}

void ActiveObject::SetVisible(bool visible)
{
    if (Update(m_visible, visible) && !visible)
        Vanished();
}

void ActiveObject::Kill()
{
    if (!Update(m_killed, true))
        return;
    Vanished();
    for (const auto& killed : std::exchange(m_killObservers, {}))
        killed();
    m_page.Forget(*this);
}

CRect2 ActiveObject::GetBounds() const
{
    const CPoint onPage = m_matrix ? m_matrix->Apply(m_position) : m_position;
    return CRect2::At(CPoint() + (onPage - HotSpot()), GetSize());
}

void ActiveObject::Display(LiveScreen& screen)
{
    m_lastDisplayRect = GetBounds();
    Draw(screen, m_lastDisplayRect);
}

CSize ActiveObject::ContentSize() const
{
    const Picture* const picture = CurrentPicture();
    return picture ? picture->GetSize() : CSize();
}

CPoint ActiveObject::HotSpot() const
{
    const Picture* const picture = CurrentPicture();
    return picture ? CPoint(picture->GetHotX(), picture->GetHotY()) : CPoint();
}

void ActiveObject::Draw(LiveScreen& screen, const CRect2& bounds)
{
    if (const Picture* const picture = CurrentPicture())
        screen.Draw(*picture, bounds);
}

ActiveObject* _AnimateCreateActiveObjectFromPicture(Page* page, int x, int y, Picture* picture, int depth)
{
    ActiveObject* const object = page->Add<ActiveObject>();
    object->SetPicture(picture);
    object->SetPosition(x, y);
    object->SetZOrder(depth);
    return object;
}

void _AnimateKillActObj(ActiveObject* object)
{
    if (object)
        object->Kill();
}
