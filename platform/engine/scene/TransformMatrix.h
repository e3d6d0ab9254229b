#pragma once

#include "engine/Rect2.h"
#include "framework/String.h"

#include <functional>
#include <vector>

// Moves a group of objects together: their positions pass through it and then through its parents.
// Pictures keep their size.
class TransformMatrix
{
public:
    explicit TransformMatrix(int x = 0, int y = 0) : m_x(x), m_y(y) {}
    TransformMatrix(const TransformMatrix&) = delete;
    TransformMatrix& operator=(const TransformMatrix&) = delete;
    virtual ~TransformMatrix();

    const CString& GetName() const { return m_name; }
    void SetName(const char* name) { m_name = name; }
    void SetParent(const TransformMatrix* parent);

    // A scaling, a shift, or any affine map. Unless notify is 0, the observers are told.
    virtual void Reinit(double scale, int notify);
    virtual void Reinit(int x, int y, int notify);
    virtual void Reinit(double xx, double xy, double yx, double yy, double x, double y, int notify);

    // The matrix's own shift.
    CPoint GetPosition() const;

    // Keeps the place on the page at which the matrix's origin comes to lie within these limits.
    void SetBounds(int minX, int minY, int maxX, int maxY);

    // From the group's coordinates to the page's.
    CPoint Apply(CPoint point) const;

    void Observe(std::function<void()> changed) { m_observers.push_back(std::move(changed)); }

private:
    CPoint ApplyUnbounded(CPoint point) const;

    CString m_name;
    const TransformMatrix* m_parent = nullptr;
    double m_xx = 1;
    double m_xy = 0;
    double m_yx = 0;
    double m_yy = 1;
    double m_x;
    double m_y;
    CRect2 m_bounds{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    std::vector<std::function<void()>> m_observers;
};
