#pragma once

#include "framework/Gdi.h"
#include "framework/Geometry.h"

#include <span>
#include <vector>

// The height of the band behind the modal buttons of a dialog with a modal frame.
constexpr int kModalBandHeight = 40;

// The part of a floating dialog's client area that lies above the modal buttons and inside the
// outline. The outline is drawn on the right and bottom coordinates, not before them.
CRect BackgroundRect(const CRect& client, bool modalFrame, bool hasModalButtons);

// The corners of buttons that stand in one centred row near the bottom edge; none when they have no extent.
std::vector<CPoint> LayOutButtonRow(CSize client, std::span<const CSize> buttons);

// The straight lines on a dialog's background, numbered from 1. A line runs from the top left to the
// bottom right of its record, which counts from the background's corner; a negative coordinate
// stands for the background's edge on that side.
class SeparatorLines
{
public:
    // Answers the line's number.
    int Add(const CRect& line);
    bool Move(int number, const CRect& line);

    // A trunk down from the parent with a branch to each child; answers the number of lines added.
    int AddTree(const CRect& parent, std::span<const CRect> children, int indent);

    void Paint(CDC& dc, const CRect& background, COLORREF color) const;

private:
    std::vector<CRect> m_lines;
};
