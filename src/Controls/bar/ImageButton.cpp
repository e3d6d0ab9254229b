#include "Controls/bar/ImageButton.h"

#include "Controls/bar/ButtonBar.h"
#include "framework/Handle.h"
#include "skin/MemoryDC.h"
#include "skin/PaintManager.h"

namespace
{

constexpr int kGlyphIndent = 2;
constexpr int kCaptionGap = 3;
constexpr int kCaptionMargins = 10;
constexpr UINT kResizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;

void PaintEmbossedGlyph(CDC& dc, int centre, int top, const CExtPaintManager::Glyph& glyph)
{
    const CPoint corner(centre - glyph.size.cx / 2, top);
    CExtPaintManager::stat_PaintGlyph(dc, corner + CSize(1, 1), glyph,
                                      g_PaintManager->GetColor(kSkinGlyphShadow));
    CExtPaintManager::stat_PaintGlyph(dc, corner, glyph, g_PaintManager->GetColor(kSkinGlyph));
}

} // namespace

void CImageButton::ShowText()
{
    m_showText = true;
    const CClientDC dc(m_hWnd);
    const ScopedSelection font(dc, GetFont());
    const int captionWidth = dc.MeasureText(GetWindowTextA(), CRect(), DT_SINGLELINE).Width();
    SetWindowPos(nullptr, 0, 0, m_menuIcon.GetSize().cx + captionWidth + kCaptionMargins,
                 GetClientRect().Height(), kResizeOnly);
}

void CImageButton::SetExtraWidth(int left, int right)
{
    SetWindowPos(nullptr, 0, 0, m_width + left + right, kHeight, kResizeOnly);
}

void CImageButton::MapMessages(MessageMap& map)
{
    map.On<WM_PAINT>(&CImageButton::OnPaint);
    map.On<WM_SETFOCUS>(&CImageButton::OnSetFocus);
    // A double click is a second press to the base class, and so ends here as well.
    map.On<WM_LBUTTONUP>(&CImageButton::OnLButtonUp);
    CKWButton::MapMessages(map);
}

void CImageButton::OnPaint()
{
    CPaintDC target(m_hWnd);
    if (!m_bar)
        return;
    CExtMemoryDC dc(target, GetClientRect());
    Paint(dc);
}

void CImageButton::DrawItem(DRAWITEMSTRUCT* item)
{
    if (!m_bar)
        return;
    CDC target(item->hDC);
    CExtMemoryDC dc(target, GetClientRect());
    Paint(dc);
    if (const COLORREF color = g_PaintManager->GetColor(kSkinHotFrame); IsUnderCursor())
        dc.Draw3dRect(GetClientRect(), color, color);
}

void CImageButton::Paint(CDC& dc)
{
    const CRect client = GetClientRect();
    const CSize cell = m_bar->GetCellSize();
    const int shortfall = client.Width() < cell.cx ? client.Width() - cell.cx - 1 : 0;
    const CPoint corner(kGlyphIndent + shortfall, (client.Height() - cell.cy) / 2);

    PaintFace(dc);
    m_bar->PaintGlyph(dc, corner, m_glyph, IsWindowEnabled());
    // The caption is centred in the height from the client's top to its bottom less the glyph's top.
    if (m_showText)
        DrawCaption(dc, CRect(corner.x + cell.cx + kCaptionGap, 0, client.right, client.bottom - corner.y),
                    DT_SINGLELINE);
}

bool CImageButton::IsUnderCursor() const
{
    CPoint cursor;
    return GetCursorPos(&cursor) && GetWindowRect().PtInRect(cursor);
}

// A disabled button under the cursor shows the hot face too.
void CImageButton::PaintFace(CDC& dc) const
{
    using enum CButtonBar::Face;
    m_bar->PaintButtonFace(dc, GetClientRect(),
                           GetCheck() != BST_UNCHECKED ? Checked
                           : IsUnderCursor()           ? Hot
                                                       : Normal);
}

void CImageButton::OnSetFocus(CWnd* previous)
{
    if (m_restoreFocus && previous && previous != this)
        m_previousFocus = previous->m_hWnd;
    Default();
}

void CImageButton::OnLButtonUp(UINT flags, CPoint point)
{
    // The click's command may open a dialog, from which the focus then comes back to this button.
    const HWND previous = m_restoreFocus ? m_previousFocus : nullptr;
    CKWButton::OnLButtonUp(flags, point);
    if (IsWindow(previous))
        ::SetFocus(previous);
}

void CMenuButton::MapMessages(MessageMap& map)
{
    map.On<WM_LBUTTONDOWN>(&CMenuButton::OnLButtonDown);
    map.On<WM_LBUTTONUP>(&CMenuButton::OnLButtonUp);
    CImageButton::MapMessages(map);
}

void CMenuButton::OnLButtonDown(UINT, CPoint)
{
    if (m_bar)
        m_bar->ShowOverflowMenu();
}

void CMenuButton::Paint(CDC& dc)
{
    constexpr int kGlyphMargin = 3;
    const CRect client = GetClientRect();
    const CRect cap(client.left + 2, client.top, client.right - 4, client.bottom + 1);
    PaintBackground(dc);
    PaintFace(dc);
    PaintCap(dc, cap);

    const CExtPaintManager::Glyph& down = CExtPaintManager::g_glyph_btn_expand_bottom;
    PaintEmbossedGlyph(dc, cap.CenterPoint().x - 1, client.bottom - down.size.cy - kGlyphMargin - 1, down);
    if (!m_bar->DoAllButtonsFit())
        PaintEmbossedGlyph(dc, cap.CenterPoint().x, kGlyphMargin,
                           CExtPaintManager::g_glyph_btn_expand_right2);
}

// The upper third is plain, and the rest darkens towards the bottom.
void CMenuButton::PaintBackground(CDC& dc) const
{
    const COLORREF light = g_PaintManager->GetColor(kSkinBarLight);
    const COLORREF dark = g_PaintManager->GetColor(kSkinBarDark);
    const CRect client = GetClientRect();
    const int shadedLines = client.Height() - client.Height() / 3;
    CRect plain = client;
    if (IsUnderCursor())
        plain.OffsetRect(0, 1);
    dc.FillSolidRect(plain, light);
    for (int line = 1; line <= shadedLines; ++line)
        dc.FillSolidRect(0, client.bottom - line, client.Width(), 1,
                         MixColors(dark, light, line, shadedLines + 1));
}

// The cap closes the bar: it is rounded on the right, and hollowed on the left by the bar's rounded end.
void CMenuButton::PaintCap(CDC& dc, CRect area) const
{
    const CSize corner = CExtPaintManager::kChevronCornerSize;
    const auto roundedUpTo = [&](int right)
    {
        return UniqueRegion(CreateRoundRectRgn(area.left - 2 * corner.cx, area.top, right + 1, area.bottom,
                                               corner.cx, corner.cy));
    };
    const UniqueRegion cap = roundedUpTo(area.right);
    CombineRgn(cap.Get(), cap.Get(), roundedUpTo(area.left).Get(), RGN_DIFF);

    const ScopedDCState state(dc);
    ExtSelectClipRgn(dc, cap.Get(), RGN_AND);
    const bool hot = IsUnderCursor();
    if (hot)
        area.InflateRect(1, 1);
    CExtPaintManager::stat_PaintGradientRect(
        dc, area, g_PaintManager->GetColor(hot ? kSkinChevronHotBottom : kSkinChevronBottom),
        g_PaintManager->GetColor(hot ? kSkinChevronHotTop : kSkinChevronTop), true);
}
