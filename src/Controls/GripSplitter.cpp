#include "Controls/GripSplitter.h"

#include "framework/Application.h"
#include "skin/PaintManager.h"

namespace
{

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBarShade = 0xA0A0A0;
constexpr COLORREF kBorderLight = 0xEDEDED;
constexpr COLORREF kBorderShade = 0xC0C0C0;
constexpr COLORREF kBorderDark = 0x808080;
constexpr int kBorderThickness = 2;

constexpr int kGripDots = 9;
constexpr int kDotSize = 2;
constexpr int kDotPitch = 4;

void PaintGrip(CDC& dc, CPoint dot, CSize step)
{
    for (int i = 0; i < kGripDots; ++i, dot = dot + step)
    {
        dc.FillSolidRect(dot.x + 1, dot.y + 1, kDotSize, kDotSize, kWhite);
        dc.FillSolidRect(dot.x, dot.y, kDotSize, kDotSize, kBlack);
    }
}

void PaintBar(CDC& dc, const CRect& bar)
{
    constexpr CSize kFirstDotBetweenRows(-17, 2);
    constexpr CSize kFirstDotBetweenColumns(1, -16);
    if (bar.Width() > bar.Height())
    {
        CExtPaintManager::stat_PaintGradientRect(dc, bar, kBarShade, kWhite, true);
        PaintGrip(dc, CPoint(bar.Width() / 2, bar.top) + kFirstDotBetweenRows, CSize(kDotPitch, 0));
    }
    else
    {
        CExtPaintManager::stat_PaintGradientRect(dc, bar, kWhite, kBarShade, false);
        PaintGrip(dc, CPoint(bar.left, bar.Height() / 2) + kFirstDotBetweenColumns, CSize(0, kDotPitch));
    }
}

void PaintBorder(CDC& dc, const CRect& client)
{
    const auto [left, top, right, bottom] = static_cast<const RECT&>(client);
    const auto paint = [&dc](const CRect& band, COLORREF first, COLORREF last, bool vertical)
    { CExtPaintManager::stat_PaintGradientRect(dc, band, first, last, vertical); };
    paint(CRect(left, top, right, top + kBorderThickness), kBorderShade, kBorderLight, false);
    paint(CRect(left, top, left + kBorderThickness, bottom), kBorderDark, kBorderLight, true);
    paint(CRect(right - kBorderThickness, top, right, bottom), kBorderLight, kBorderShade, true);
    paint(CRect(left, bottom - kBorderThickness, right, bottom), kBorderShade, kBorderLight, false);
}

} // namespace

void CGripSplitterWnd::OnDrawSplitter(CDC* dc, ESplitType type, const CRect& rect)
{
    if (type != splitBar && type != splitBorder)
        CSplitterWnd::OnDrawSplitter(dc, type, rect);
    else if (dc && type == splitBar)
        PaintBar(*dc, rect);
    else if (dc)
        PaintBorder(*dc, GetClientRect());
}

BOOL CForwardingSplitterWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (const CWnd* const parent = GetParent())
        *result = parent->SendMessageA(WM_NOTIFY, wParam, lParam);
    return TRUE;
}

CDirectoryDateSplitter::~CDirectoryDateSplitter()
{
    CWinApp* const application = AfxGetApp();
    if (const auto height = m_splitter.GetFirstPaneSize(); height && application)
        application->WriteProfileInt("DateSplitterHeight", "Pane1", *height);
}

BOOL CDirectoryDateSplitter::CreateSplitter(CWnd* top, CWnd* bottom)
{
    m_splitter.CreateStatic(this, 2, 1);
    if (top)
    {
        Adopt(top, 0);
        Adopt(bottom, 1);
    }
    m_splitter.MoveWindow(GetClientRect());
    return TRUE;
}

void CDirectoryDateSplitter::Adopt(CWnd* pane, int row)
{
    if (!pane)
        return;
    pane->SetParent(&m_splitter);
    pane->SetDlgCtrlID(CSplitterWnd::IdFromRowCol(row, 0));
}

void CDirectoryDateSplitter::MapMessages(MessageMap& map)
{
    map.On<WM_SIZE>(&CDirectoryDateSplitter::OnSize);
    CStatic::MapMessages(map);
}

void CDirectoryDateSplitter::OnSize(UINT, int width, int height)
{
    Default();
    if (m_splitter.HasWindow())
        m_splitter.MoveWindow(0, 0, width, height);
}
