#include "engine/objects/COLayout.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace
{

// Where something of a length begins between two limits: at the low one, at the high one or centred.
int Align(int low, int high, int length, bool atLow, bool atHigh)
{
    if (atLow)
        return low;
    return atHigh ? high - length : low + (high - low - length) / 2;
}

} // namespace

void COLayout::Prepare(Children children)
{
    if (!std::exchange(m_changed, false))
        return;
    for (const auto& child : children)
        Adopt(*child);
}

void COLayout::Arrange(Children children)
{
    Prepare(children);
    Place(children);
}

void COLayoutGeneric::Adopt(CommonObject& child)
{
    const COBox outer = GetBox();
    const COBox inner = child.GetBox();
    std::optional<Insets>& margins = child.GetAnchor().margins;
    if (!margins)
        margins = {inner.x - outer.x, outer.Top() - inner.Top(), outer.Right() - inner.Right(),
                   inner.y - outer.y};
}

void COLayoutGeneric::Place(Children children)
{
    for (const auto& child : children)
    {
        Adopt(*child);
        const COAnchor& anchor = child->GetAnchor();
        const int left = GetBox().x + anchor.margins->left;
        const int right = GetBox().Right() - anchor.margins->right;
        const int bottom = GetBox().y + anchor.margins->bottom;
        const int top = GetBox().Top() - anchor.margins->top;
        if (!child->HasFixedWidth())
            child->SetWidth(std::max(right - left, 0));
        if (!child->HasFixedHeight())
            child->SetHeight(std::max(top - bottom, 0));
        child->SetPos(Align(left, right, child->GetWidth(), anchor.across == 'L', anchor.across == 'R'),
                      Align(bottom, top, child->GetHeight(), anchor.down == 'B', anchor.down == 'T'));
    }
}

void COLayoutColumns::Place(Children children)
{
    std::vector<Children> lines;
    for (; !children.empty(); children = children.subspan(lines.back().size()))
        lines.push_back(children.first(CountFirstLine(children)));

    COBox box = GetBox();
    box.height = 0;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
    {
        int x = Align(box.x, box.Right(), GetLineWidth(*line), m_alignment == kAlignLeft,
                      m_alignment == kAlignRight);
        for (const auto& child : *line)
        {
            child->SetPos(x, box.Top());
            x += child->GetWidth() + m_spacing;
        }
        box.height += GetLineHeight(*line);
    }
    SetBox(box);
}

int COLayoutColumns::GetLineHeight(Children line) const
{
    int height = 0;
    for (const auto& child : line)
        height = std::max(height, child->GetHeight());
    return height;
}

int COLayoutColumns::GetLineWidth(Children line) const
{
    int width = -m_spacing;
    for (const auto& child : line)
        width += m_spacing + child->GetWidth();
    return width;
}

size_t COLayoutColumns::CountFirstLine(Children children) const
{
    size_t count = 1;
    while (count < children.size() && children[count - 1]->GetAdditionalData(kLineBreakKey).empty() &&
           GetLineWidth(children.first(count + 1)) <= GetBox().width)
        ++count;
    return count;
}

COLayoutColumnsFormated::COLayoutColumnsFormated(std::vector<int> columnWidths, int minHeight)
    : COLayout({}),
      m_columnWidths(std::move(columnWidths)),
      m_minWidth(std::reduce(m_columnWidths.begin(), m_columnWidths.end())),
      m_minHeight(minHeight)
{
}
