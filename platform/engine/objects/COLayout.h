#pragma once

#include "engine/objects/CommonObject.h"

#include <memory>
#include <span>
#include <vector>

// The additional data of an object after which a column layout starts a new line.
constexpr char kLineBreakKey[] = "sLyJI";
constexpr char kLineBreakValue[] = "q";

// Gives a collection its rectangle and places the children in it.
class COLayout
{
public:
    using Children = std::span<const std::unique_ptr<CommonObject>>;

    explicit COLayout(const COBox& box) : m_box(box) {}
    COLayout(const COLayout&) = default;
    COLayout& operator=(const COLayout&) = default;
    KINORA_INLINE virtual ~COLayout() {}

    const COBox& GetBox() const { return m_box; }
    void SetBox(const COBox& box) { m_box = box; }

    virtual bool HasFixedWidth() const { return true; }
    virtual bool HasFixedHeight() const { return true; }

    // Tells that a child came or went.
    KINORA_INLINE void GroupChanged() { m_changed = true; }

    // To be called before the rectangle changes its size: new children still have the places that
    // were meant for the present one.
    void Prepare(Children children);
    void Arrange(Children children);

    KINORA_INLINE virtual void SetScrollX(int /*position*/) {}
    KINORA_INLINE virtual void SetScrollY(int /*position*/) {}

protected:
    virtual void Adopt(CommonObject& /*child*/) {}
    virtual void Place(Children /*children*/) {}

private:
    COBox m_box;
    bool m_changed = true;
};

// Leaves the children where they are.
class COLayoutSizeOnly : public COLayout
{
public:
    KINORA_INLINE COLayoutSizeOnly() : COLayoutSizeOnly(0, 0) {}
    COLayoutSizeOnly(int width, int height) : COLayout({0, 0, width, height}) {}
};

// Keeps each child at its margins from the edges that its anchor names, or centred between them. A
// child that is not fixed in a direction is stretched from margin to margin.
class COLayoutGeneric : public COLayout
{
public:
    COLayoutGeneric(int x, int y, int width, int height) : COLayout({x, y, width, height}) {}

    bool HasFixedWidth() const override { return false; }
    bool HasFixedHeight() const override { return false; }

protected:
    void Adopt(CommonObject& child) override;
    void Place(Children children) override;
};

// The same for a collection that is stretched only in height.
class COLayoutFixedWidth : public COLayoutGeneric
{
public:
    using COLayoutGeneric::COLayoutGeneric;

    bool HasFixedWidth() const override { return true; }
};

// Sets the children side by side like words, in lines from the top down. The bottom edge stays and the
// height becomes that of the lines.
class COLayoutColumns : public COLayout
{
public:
    static constexpr int kAlignLeft = 1;
    static constexpr int kAlignCentre = 2;
    static constexpr int kAlignRight = 3;

    COLayoutColumns(int x, int y, int width, int height, int spacing, int alignment)
        : COLayout({x, y, width, height}), m_spacing(spacing), m_alignment(alignment)
    {
    }
    KINORA_INLINE COLayoutColumns(const COLayoutColumns& other)
        : COLayout(other), m_spacing(other.m_spacing), m_alignment(other.m_alignment)
    {
    }
    KINORA_INLINE COLayoutColumns& operator=(const COLayoutColumns& other)
    {
        COLayout::operator=(other);
        m_spacing = other.m_spacing;
        m_alignment = other.m_alignment;
        return *this;
    }
    KINORA_INLINE ~COLayoutColumns() override {}

protected:
    void Place(Children children) override;

    // That of the highest child.
    virtual int GetLineHeight(Children line) const;

private:
    int GetLineWidth(Children line) const;
    size_t CountFirstLine(Children children) const;

    int m_spacing;
    int m_alignment;
};

class COLayoutColumnsFixedLineHeight : public COLayoutColumns
{
public:
    COLayoutColumnsFixedLineHeight(int x, int y, int width, int height, int spacing, int lineHeight,
                                   int alignment)
        : COLayoutColumns(x, y, width, height, spacing, alignment), m_lineHeight(lineHeight)
    {
    }

protected:
    int GetLineHeight(Children /*line*/) const override { return m_lineHeight; }

private:
    int m_lineHeight;
};

// The settings of a table with columns of given widths.
class COLayoutColumnsFormated : public COLayout
{
public:
    COLayoutColumnsFormated(std::vector<int> columnWidths, int minHeight);
    KINORA_INLINE ~COLayoutColumnsFormated() override {}

    KINORA_INLINE int GetMinWidth() const { return m_minWidth; }
    KINORA_INLINE int GetMinHeight() const { return m_minHeight; }
    KINORA_INLINE void AlignYOnSingleItem(bool align) { m_alignYOnSingleItem = align; }

private:
    std::vector<int> m_columnWidths;
    int m_minWidth;
    int m_minHeight;
    bool m_alignYOnSingleItem = false;
};
