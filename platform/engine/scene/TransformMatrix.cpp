#include "engine/scene/TransformMatrix.h"

#include "engine/window/AniWindow.h"

#include <cmath>

TransformMatrix::~TransformMatrix() = default;

void TransformMatrix::SetParent(const TransformMatrix* parent)
{
    m_parent = parent;
    AniWindow::SceneChanged();
}

void TransformMatrix::Reinit(double scale, int notify)
{
    Reinit(scale, 0, 0, scale, 0, 0, notify);
}

void TransformMatrix::Reinit(int x, int y, int notify)
{
    Reinit(1, 0, 0, 1, x, y, notify);
}

void TransformMatrix::Reinit(double xx, double xy, double yx, double yy, double x, double y, int notify)
{
    m_xx = xx;
    m_xy = xy;
    m_yx = yx;
    m_yy = yy;
    m_x = x;
    m_y = y;
    AniWindow::SceneChanged();
    if (!notify)
        return;
    for (const auto& changed : std::vector(m_observers))
        changed();
}

CPoint TransformMatrix::GetPosition() const
{
    return CPoint(std::lround(m_x), std::lround(m_y));
}

void TransformMatrix::SetBounds(int minX, int minY, int maxX, int maxY)
{
    m_bounds = {minX, minY, std::max(minX, maxX), std::max(minY, maxY)};
    AniWindow::SceneChanged();
}

CPoint TransformMatrix::ApplyUnbounded(CPoint point) const
{
    const CPoint mapped(std::lround(m_xx * point.x + m_xy * point.y + m_x),
                        std::lround(m_yx * point.x + m_yy * point.y + m_y));
    return m_parent ? m_parent->Apply(mapped) : mapped;
}

CPoint TransformMatrix::Apply(CPoint point) const
{
    const CPoint origin = ApplyUnbounded({});
    const CPoint bounded(std::clamp<int>(origin.x, m_bounds.left, m_bounds.right),
                         std::clamp<int>(origin.y, m_bounds.bottom, m_bounds.top));
    return ApplyUnbounded(point) + (bounded - origin);
}
