#include "Controls/dialog/ClientLayout.h"

#include <algorithm>
#include <iterator>

CRect BackgroundRect(const CRect& client, bool modalFrame, bool hasModalButtons)
{
    // A dialog without a modal frame keeps a margin around its outline.
    constexpr CRect kMargins(2, 0, 3, 4);
    constexpr int kButtonRowMargin = 47;

    if (modalFrame)
        return CRect(client.left, 0, client.right - 1,
                     client.bottom - (hasModalButtons ? kModalBandHeight : 1));
    return CRect(client.left + kMargins.left, 0, client.right - kMargins.right,
                 client.bottom - (hasModalButtons ? kButtonRowMargin : kMargins.bottom));
}

std::vector<CPoint> LayOutButtonRow(CSize client, std::span<const CSize> buttons)
{
    constexpr int kGap = 8;

    CSize row;
    for (const CSize& button : buttons)
        row = CSize(row.cx + button.cx, std::max(row.cy, button.cy));
    if (row.cx == 0 || row.cy == 0)
        return {};

    const int gaps = kGap * (static_cast<int>(buttons.size()) - 1);
    CPoint corner((client.cx - row.cx - gaps) / 2, client.cy - row.cy - kGap);
    std::vector<CPoint> corners;
    for (const CSize& button : buttons)
    {
        corners.push_back(corner);
        corner.x += button.cx + kGap;
    }
    return corners;
}

int SeparatorLines::Add(const CRect& line)
{
    m_lines.push_back(line);
    return static_cast<int>(m_lines.size());
}

bool SeparatorLines::Move(int number, const CRect& line)
{
    if (number < 1 || number > std::ssize(m_lines))
        return false;
    m_lines[number - 1] = line;
    return true;
}

int SeparatorLines::AddTree(const CRect& parent, std::span<const CRect> children, int indent)
{
    const std::size_t countBefore = m_lines.size();
    const int trunk = parent.left + indent;
    int lowest = 0;
    for (const CRect& child : children)
    {
        const int middle = child.top + (child.Height() + 1) / 2;
        lowest = std::max(lowest, middle);
        if (trunk <= child.left)
            Add(CRect(trunk, middle, child.left, middle));
    }
    if (lowest > 0)
        Add(CRect(trunk, parent.bottom, trunk, lowest));
    return static_cast<int>(m_lines.size() - countBefore);
}

void SeparatorLines::Paint(CDC& dc, const CRect& background, COLORREF color) const
{
    const auto resolve = [](int offset, int origin, int edge) { return offset < 0 ? edge : origin + offset; };
    for (const CRect& line : m_lines)
    {
        const CPoint from(resolve(line.left, background.left, background.left),
                          resolve(line.top, background.top, background.top));
        const CPoint to(resolve(line.right, background.left, background.right),
                        resolve(line.bottom, background.top, background.bottom));
        dc.DrawLines({from, to}, color);
    }
}
