/*
 * Puts a picture together from a grid of three by three pieces and draws buttons with it. The
 * constructor places the names in the grid; Draw measures the columns and rows, fits those lengths
 * to the bounds and draws the pieces from the top left. A missing piece counts as size 0, so a bar
 * or a single picture goes through the same steps as a full frame.
 */
#include "engine/objects/Pieces.h"

#include "engine/Page.h"

#include <algorithm>
#include <numeric>

namespace
{

// The middle takes what the ends leave; where there is too little for the ends, they share it.
std::array<int, 3> Fit(const std::array<int, 3>& lengths, int total)
{
    // The middle's own length plays no part. Lengths {10, 5, 30} over 100 give {10, 60, 30}; over
    // 20 the ends share in proportion, 20 * 10 / 40 = 5, which gives {5, 0, 15}.
    const int ends = lengths.front() + lengths.back();
    if (ends <= total)
        return {lengths.front(), total - ends, lengths.back()};
    // The test for a positive total also keeps ends from being 0 in the division.
    const int first = total > 0 ? total * lengths.front() / ends : 0;
    return {first, 0, total - first};
}

} // namespace

Pieces::Pieces(Project& project, const PieceNames& names, COAxis axis)
{
    constexpr int kMiddle = 1;
    // Names beyond the ninth are ignored.
    for (int index = 0; index < std::min<int>(names.size(), kSide * kSide); ++index)
    {
        // Of nine names, index 5 goes to row 1, column 2. Of three along Y, index 2 starts at row
        // 0, column 2, and the exchange turns that into row 2, column 1.
        int row = index / kSide;
        int column = index % kSide;
        if (names.size() == 1)
            row = column = kMiddle;
        else if (names.size() == kSide && axis == COAxis::X)
            row = kMiddle;
        else if (names.size() == kSide)
            row = std::exchange(column, kMiddle);
        if (names[index] && *names[index])
            m_rows[row][column] = PictureRef(project, names[index]);
    }
}

Pieces::Lengths Pieces::GetColumnWidths() const
{
    // A column is as wide as its widest piece, so pieces of unequal width still line up.
    Lengths widths{};
    for (const auto& row : m_rows)
    {
        for (int column = 0; column < kSide; ++column)
        {
            if (const Picture* const piece = row[column].Get())
                widths[column] = std::max(widths[column], piece->GetXSize());
        }
    }
    return widths;
}

Pieces::Lengths Pieces::GetRowHeights() const
{
    Lengths heights{};
    for (int row = 0; row < kSide; ++row)
    {
        for (const PictureRef& reference : m_rows[row])
        {
            if (const Picture* const piece = reference.Get())
                heights[row] = std::max(heights[row], piece->GetYSize());
        }
    }
    return heights;
}

CSize Pieces::GetNaturalSize() const
{
    const Lengths widths = GetColumnWidths();
    const Lengths heights = GetRowHeights();
    // The sum of the three columns by the sum of the three rows, middle included.
    return {std::reduce(widths.begin(), widths.end()), std::reduce(heights.begin(), heights.end())};
}

void Pieces::Draw(LiveScreen& screen, const CRect2& bounds) const
{
    // A horizontal bar has row heights such as {0, 16, 0}; over a height of 40 they become {0, 40,
    // 0}, so the bar fills the bounds.
    const Lengths widths = Fit(GetColumnWidths(), bounds.Width());
    const Lengths heights = Fit(GetRowHeights(), bounds.Height());
    // The y axis points up, so the rows go down from bounds.top. Heights of {20, 60, 20} under a
    // top of 100 put row 0 between 80 and 100. The step subtracts the height of the row just drawn
    // before it moves on.
    for (int row = 0, top = bounds.top; row < kSide; top -= heights[row++])
    {
        for (int column = 0, left = bounds.left; column < kSide; left += widths[column++])
        {
            if (const Picture* const piece = m_rows[row][column].Get())
                screen.Draw(*piece, {left, top - heights[row], left + widths[column], top});
        }
    }
}

PiecedButton::PiecedButton(Page& page, const char* name, const PiecedFaces& faces, COAxis axis)
    : OnButton(page),
      m_normal(MakeLook(faces.normal, faces, axis)),
      m_pressed(MakeLook(faces.pressed, faces, axis)),
      m_hover(MakeLook(faces.hover, faces, axis))
{
    SetName(name);
}

PiecedButton::PiecedButton(Page& page, const DynaButton& description, const PiecedFaces& faces, COAxis axis)
    : OnButton(page, description),
      m_normal(MakeLook(faces.normal, faces, axis)),
      m_pressed(MakeLook(faces.pressed, faces, axis)),
      m_hover(MakeLook(faces.hover, faces, axis))
{
}

// Called while the members are being initialised, so it may use the OnButton base but none of the
// looks.
Pieces PiecedButton::MakeLook(const PieceNames& names, const PiecedFaces& faces, COAxis axis) const
{
    return Pieces(*GetPage().GetProject(), names.empty() ? faces.normal : names, axis);
}

void PiecedButton::Draw(LiveScreen& screen, const CRect2& bounds)
{
    // Pressed wins over hover, and a disabled button does not react to the mouse being over it.
    const Pieces& idle = IsHovered() && IsEnabled() ? m_hover : m_normal;
    (IsActive() ? m_pressed : idle).Draw(screen, bounds);
    // Comes last, so that whatever the base draws lies over the pieces.
    OnButton::Draw(screen, bounds);
}
