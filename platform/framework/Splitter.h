#pragma once

#include "framework/Gdi.h"
#include "framework/Window.h"

#include <windows.h>

#include <optional>

constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

// Two panes, side by side or one above the other, with a bar between them that can be dragged. A pane
// is the child window that has the pane's id. The first pane keeps its size and the second takes the rest.
class CSplitterWnd : public CWnd
{
public:
    enum ESplitType
    {
        splitBox,
        splitBar,
        splitIntersection,
        splitBorder,
    };

    // Either one row and two columns, or two rows and one column. The panes start at equal sizes.
    BOOL CreateStatic(CWnd* parent, int rows, int columns, DWORD style = WS_CHILD | WS_VISIBLE,
                      UINT id = AFX_IDW_PANE_FIRST);
    static UINT IdFromRowCol(int row, int column);

    // The width or the height of the first pane. It outlasts the window; a splitter that was never
    // created has none.
    std::optional<int> GetFirstPaneSize() const { return m_size; }
    // Takes effect with the next layout. The bar cannot be dragged below the minimum.
    void SetFirstPaneSize(int size);
    void SetFirstPaneMinimum(int minimum) { m_minimum = minimum; }

    void RecalcLayout();

protected:
    virtual void OnDrawSplitter(CDC* dc, ESplitType type, const CRect& rect);
    void MapMessages(MessageMap& map) override;

private:
    // The part of the area inside the border that lies between two distances from the first pane's start.
    CRect GetBand(int from, int to) const;
    CRect GetBarRect() const;
    int GetInnerExtent() const;
    int Along(CPoint point) const { return m_sideBySide ? point.x : point.y; }

    void OnSize(UINT type, int width, int height);
    void OnPaint();
    BOOL OnSetCursor(CWnd* window, UINT hitCode, UINT message);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnCaptureChanged(CWnd* window);

    bool m_sideBySide = true;
    int m_minimum = 0;
    std::optional<int> m_size;
    std::optional<int> m_wantedSize; // Returns when a splitter that was too small for it grows again.
    std::optional<int> m_grabOffset; // From the first pane's size to the cursor, during a drag.
};
