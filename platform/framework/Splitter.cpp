#include "framework/Splitter.h"

#include <algorithm>

namespace
{

constexpr int kBorder = 2;
constexpr int kBarThickness = 6;
constexpr int kIdsPerRow = 16;

} // namespace

BOOL CSplitterWnd::CreateStatic(CWnd* parent, int rows, int columns, DWORD style, UINT id)
{
    if (std::min(rows, columns) != 1 || std::max(rows, columns) != 2)
        return FALSE;
    m_sideBySide = columns == 2;
    // As a control parent it lets a dialog's Tab key reach the panes.
    if (!CreateEx(WS_EX_CONTROLPARENT, nullptr, "", style | WS_CHILD | WS_CLIPCHILDREN, CRect(), parent, id))
        return FALSE;
    RecalcLayout();
    return TRUE;
}

UINT CSplitterWnd::IdFromRowCol(int row, int column)
{
    return AFX_IDW_PANE_FIRST + row * kIdsPerRow + column;
}

void CSplitterWnd::SetFirstPaneSize(int size)
{
    m_size = m_wantedSize = std::max(size, m_minimum);
}

void CSplitterWnd::RecalcLayout()
{
    const int room = std::max(GetInnerExtent() - kBarThickness, 0);
    const int size = std::min(m_wantedSize.value_or(room / 2), room);
    m_size = size;

    if (CWnd* const first = GetDlgItem(IdFromRowCol(0, 0)))
        first->MoveWindow(GetBand(0, size));
    if (CWnd* const second = GetDlgItem(m_sideBySide ? IdFromRowCol(0, 1) : IdFromRowCol(1, 0)))
        second->MoveWindow(GetBand(size + kBarThickness, room + kBarThickness));
    Invalidate(false);
}

void CSplitterWnd::OnDrawSplitter(CDC* dc, ESplitType type, const CRect& rect)
{
    if (!dc)
        return;
    CRect area = rect;
    if (type == splitBorder)
        DrawEdge(*dc, &area, EDGE_SUNKEN, BF_RECT);
    else
        dc->FillSolidRect(area, GetSysColor(COLOR_BTNFACE));
}

void CSplitterWnd::MapMessages(MessageMap& map)
{
    map.On<WM_SIZE>(&CSplitterWnd::OnSize);
    map.On<WM_PAINT>(&CSplitterWnd::OnPaint);
    map.On<WM_SETCURSOR>(&CSplitterWnd::OnSetCursor);
    map.On<WM_LBUTTONDOWN>(&CSplitterWnd::OnLButtonDown);
    map.On<WM_MOUSEMOVE>(&CSplitterWnd::OnMouseMove);
    map.On<WM_LBUTTONUP>(&CSplitterWnd::OnLButtonUp);
    map.On<WM_CAPTURECHANGED>(&CSplitterWnd::OnCaptureChanged);
    CWnd::MapMessages(map);
}

CRect CSplitterWnd::GetBand(int from, int to) const
{
    CRect band = GetClientRect();
    band.DeflateRect(kBorder, kBorder);
    (m_sideBySide ? band.left : band.top) = kBorder + from;
    (m_sideBySide ? band.right : band.bottom) = kBorder + to;
    return band;
}

CRect CSplitterWnd::GetBarRect() const
{
    const int start = m_size.value_or(0);
    return GetBand(start, start + kBarThickness);
}

int CSplitterWnd::GetInnerExtent() const
{
    const CRect client = GetClientRect();
    return (m_sideBySide ? client.Width() : client.Height()) - 2 * kBorder;
}

void CSplitterWnd::OnSize(UINT, int, int)
{
    RecalcLayout();
}

void CSplitterWnd::OnPaint()
{
    CPaintDC dc(m_hWnd);
    // The background shows only where a pane has no window.
    for (const CRect& pane :
         {GetBand(0, m_size.value_or(0)), GetBand(m_size.value_or(0) + kBarThickness, GetInnerExtent())})
        dc.FillSolidRect(pane, GetSysColor(COLOR_BTNFACE));
    OnDrawSplitter(&dc, splitBar, GetBarRect());
    OnDrawSplitter(&dc, splitBorder, GetClientRect());
}

BOOL CSplitterWnd::OnSetCursor(CWnd* window, UINT, UINT)
{
    CPoint cursor;
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    if (window != this || !GetBarRect().PtInRect(cursor))
        return Default() != 0;
    SetCursor(LoadCursorA(nullptr, m_sideBySide ? IDC_SIZEWE : IDC_SIZENS));
    return TRUE;
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point)
{
    if (!GetBarRect().PtInRect(point))
        return;
    SetCapture();
    m_grabOffset = Along(point) - m_size.value_or(0);
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point)
{
    if (!m_grabOffset)
        return;
    SetFirstPaneSize(std::min(Along(point) - *m_grabOffset, GetInnerExtent() - kBarThickness));
    RecalcLayout();
}

void CSplitterWnd::OnLButtonUp(UINT flags, CPoint point)
{
    OnMouseMove(flags, point);
    if (m_grabOffset)
        ReleaseCapture();
}

void CSplitterWnd::OnCaptureChanged(CWnd*)
{
    m_grabOffset.reset();
}
