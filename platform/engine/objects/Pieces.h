#pragma once

#include "engine/scene/OnButton.h"

#include <array>
#include <vector>

class Project;

enum class COAxis
{
    X,
    Y,
};

// Names of project pictures; null or empty leaves a piece out.
using PieceNames = std::vector<const char*>;

// A picture of any size, put together from corners that keep their size and from edges and a middle
// that are stretched, or repeated if the picture is declared "tiled".
class Pieces
{
public:
    // Nine names go row by row from the top left. Three go along the axis, from the left or the top.
    // One is the middle.
    Pieces(Project& project, const PieceNames& names, COAxis axis = COAxis::X);

    // With every piece at its own size.
    CSize GetNaturalSize() const;

    void Draw(LiveScreen& screen, const CRect2& bounds) const;

private:
    static constexpr int kSide = 3;
    using Lengths = std::array<int, kSide>;

    Lengths GetColumnWidths() const;
    Lengths GetRowHeights() const;

    std::array<std::array<PictureRef, kSide>, kSide> m_rows;
};

// The three pieces of a button in each of its looks. A look without names is the normal one.
struct PiecedFaces
{
    PieceNames normal;
    PieceNames pressed = {};
    PieceNames hover = {};
};

class PiecedButton : public OnButton
{
public:
    PiecedButton(Page& page, const char* name, const PiecedFaces& faces, COAxis axis);
    PiecedButton(Page& page, const DynaButton& description, const PiecedFaces& faces, COAxis axis);

    CSize GetNaturalSize() const { return m_normal.GetNaturalSize(); }

protected:
    void Draw(LiveScreen& screen, const CRect2& bounds) override;

private:
    Pieces MakeLook(const PieceNames& names, const PiecedFaces& faces, COAxis axis) const;

    Pieces m_normal;
    Pieces m_pressed;
    Pieces m_hover;
};
