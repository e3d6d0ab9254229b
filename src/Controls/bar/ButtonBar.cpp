#include "Controls/bar/ButtonBar.h"

#include "framework/Application.h"
#include "framework/Modules.h"
#include "resources/SaveDialogIds.h"
#include "skin/MemoryDC.h"
#include "skin/Menu.h"
#include "skin/PaintManager.h"

#include <algorithm>
#include <iterator>
#include <ranges>

namespace
{

constexpr UINT kMenuButtonId = 108;
constexpr int kMenuButtonWidth = 16;
constexpr int kGap = 2;
constexpr int kFaceHeight = 22;
constexpr CRect kFaceBorders(3, 3, 3, 3);
constexpr COLORREF kTransparent = 0xC0C0C0;
constexpr COLORREF kSeparatorShade = 0xA0A0A0;
constexpr COLORREF kSeparatorLight = 0xFFFFFF;
constexpr BYTE kDisabledOpacity = 80;

void SetWidth(CWnd& window, int width)
{
    window.SetWindowPos(nullptr, 0, 0, width, CImageButton::kHeight,
                        SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

int WidthOf(const CWnd& window)
{
    return window.GetWindowRect().Width();
}

void MoveToEnd(std::vector<CWnd*>& windows, CWnd* window)
{
    std::erase(windows, window);
    windows.push_back(window);
}

bool Replace(std::vector<CWnd*>& windows, CWnd* oldWindow, CWnd* newWindow)
{
    const auto found = std::ranges::find(windows, oldWindow);
    if (found == windows.end())
        return false;
    *found = newWindow;
    return true;
}

} // namespace

void CButtonBar::Init(UINT glyphStrip, int cellWidth)
{
    ModifyStyle(0, WS_CLIPSIBLINGS); // The buttons lie on top of the bar and paint themselves.
    m_faces.LoadBMP_Resource(MAKEINTRESOURCEA(IDB_BAR_FACES));

    const char* const name = MAKEINTRESOURCEA(glyphStrip);
    m_glyphBitmap.Reset(static_cast<HBITMAP>(
        LoadImageA(AfxFindResourceHandle(name, RT_BITMAP), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!m_glyphs.FromBitmap(m_glyphBitmap, CRect(CPoint(), m_glyphBitmap.GetSize())))
        return;
    m_glyphs.Make32(kTransparent);
    m_cellWidth = cellWidth;
    m_menuButton.m_bar = this;
    m_menuButton.Create("MenuButton", WS_VISIBLE | BS_OWNERDRAW,
                        CRect(0, 0, kMenuButtonWidth, CImageButton::kHeight), GetParent(), kMenuButtonId);
}

int CButtonBar::AddButton(CImageButton* button, int glyph, int width, bool show, int hotGlyph)
{
    if (show)
        MoveToEnd(m_leftGroup, button);
    Adopt(button, glyph, width, show, hotGlyph, HotCell::Narrow);
    return show ? static_cast<int>(m_leftGroup.size()) - 1 : -1;
}

void CButtonBar::AddRightButton(CImageButton* button, int glyph, int width, bool show, int hotGlyph,
                                CWnd* before)
{
    if (show)
    {
        std::erase(m_rightGroup, button);
        m_rightGroup.insert(std::ranges::find(m_rightGroup, before), button);
    }
    Adopt(button, glyph, width > 0 ? width : WidthOf(*button), show, hotGlyph, HotCell::Full);
}

void CButtonBar::Adopt(CImageButton* button, int glyph, int width, bool show, int hotGlyph, HotCell hotCell)
{
    if (!show)
    {
        button->ShowWindow(SW_HIDE);
        for (Windows* const windows : {&m_leftGroup, &m_rightGroup, &m_allButtons})
            std::erase(*windows, button);
    }
    if (!CutButtonImages(button, glyph, hotGlyph, hotCell))
        return;
    button->m_bar = this;
    button->m_width = width;
    SetWidth(*button, width);
    if (show)
        MoveToEnd(m_allButtons, button);
    RecalcLayout();
}

int CButtonBar::AddWindow(CWnd* window, int width)
{
    m_leftGroup.push_back(window);
    SetWidth(*window, width);
    RecalcLayout();
    return static_cast<int>(m_leftGroup.size()) - 1;
}

void CButtonBar::InsertButton(CWnd* button, int position)
{
    for (Windows* const windows : {&m_leftGroup, &m_allButtons})
    {
        if (position >= 0)
            std::erase(*windows, button);
        const bool inside = position >= 0 && position < std::ssize(*windows);
        windows->insert(inside ? windows->begin() + position : windows->end(), button);
    }
    button->ShowWindow(SW_SHOW);
    RecalcLayout();
}

void CButtonBar::ReplaceButton(CWnd* oldButton, CImageButton* newButton)
{
    oldButton->ShowWindow(SW_HIDE);
    newButton->m_bar = this;
    if (!Replace(m_leftGroup, oldButton, newButton) || !Replace(m_allButtons, oldButton, newButton))
        return;
    newButton->Invalidate();
    newButton->UpdateWindow();
    RecalcLayout();
}

void CButtonBar::RemoveButton(CWnd* button)
{
    std::erase(m_leftGroup, button);
    RemoveRightButton(button);
}

void CButtonBar::RemoveRightButton(CWnd* button)
{
    button->ShowWindow(SW_HIDE);
    std::erase(m_rightGroup, button);
    std::erase(m_allButtons, button);
    RecalcLayout();
}

bool CButtonBar::SetButtonImages(CImageButton* button, int glyph, int hotGlyph)
{
    button->m_glyph = glyph;
    button->Invalidate(false);
    return CutButtonImages(button, glyph, hotGlyph, HotCell::Narrow);
}

bool CButtonBar::CutButtonImages(CImageButton* button, int glyph, int hotGlyph, HotCell hotCell)
{
    if (glyph == CImageButton::kNoGlyph)
        return true;
    const CExtCmdIcon icon = CutIcon(GetCell(glyph));
    if (icon.IsEmpty())
        return false;
    // The hot image is shown nowhere; only a strip that lacks it stops the button.
    if (hotGlyph != CImageButton::kNoGlyph)
    {
        CRect hot = GetCell(hotGlyph);
        if (hotCell == HotCell::Narrow)
            --hot.right;
        if (CutIcon(hot).IsEmpty())
            return false;
    }
    button->m_glyph = glyph;
    button->m_menuIcon = icon;
    button->Invalidate(false);
    return true;
}

bool CButtonBar::Contains(CWnd* window) const
{
    return std::ranges::count(m_leftGroup, window) != 0 || std::ranges::count(m_rightGroup, window) != 0;
}

void CButtonBar::RecalcLayout()
{
    if (!HasWindow())
        return;

    int limit = GetClientRect().Width();
    const auto placeAtRight = [&](CWnd& window, UINT flags)
    {
        if (!window.HasWindow())
            return;
        Place(window, limit - WidthOf(window), flags);
        limit -= WidthOf(window) + kGap;
    };
    placeAtRight(m_menuButton, 0);
    for (CWnd* const window : m_rightGroup | std::views::reverse)
        placeAtRight(*window, SWP_SHOWWINDOW);

    m_allFit = true;
    int x = 1;
    for (CWnd* const window : m_leftGroup)
    {
        if (!window->HasWindow())
            continue;
        const int next = x + WidthOf(*window) + kGap;
        m_allFit = next <= limit;
        Place(*window, x, m_allFit ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
        x = next;
    }
    Invalidate(false);
    UpdateWindow();
}

// On top of the bar, at a distance from its left edge.
void CButtonBar::Place(CWnd& window, int x, UINT flags)
{
    const CRect bar = GetRectIn(*GetParent());
    window.SetWindowPos(nullptr, bar.left + x, bar.top, WidthOf(window), GetClientRect().Height(),
                        flags | SWP_NOACTIVATE);
    window.Invalidate(false);
}

void CButtonBar::ShowOverflowMenu()
{
    if (std::ranges::none_of(m_allButtons, &CWnd::IsWindowEnabled))
        return;

    CExtPopupMenuWnd menu;
    menu.CreatePopupMenu(HandleOf(GetParent()));
    for (const CWnd* const button : m_allButtons)
    {
        if (!button->IsWindowEnabled())
            continue;
        const auto* const imageButton = dynamic_cast<const CImageButton*>(button);
        menu.ItemInsertCommand(button->GetDlgCtrlID(),
                               button->GetWindowTextA().SpanExcluding("\a\b\f\n\r\t\v"),
                               imageButton ? imageButton->m_menuIcon : CExtCmdIcon());
    }
    CPoint cursor;
    GetCursorPos(&cursor);
    menu.TrackPopupMenu(cursor.x, cursor.y);
}

CRect CButtonBar::GetCell(int glyph) const
{
    return CRect(CPoint(glyph * m_cellWidth, 0), GetCellSize());
}

CExtCmdIcon CButtonBar::CutIcon(const CRect& cell) const
{
    CExtCmdIcon icon;
    icon.AssignFromHBITMAP(m_glyphBitmap, kTransparent, cell);
    return icon;
}

void CButtonBar::PaintGlyph(CDC& dc, CPoint corner, int glyph, bool enabled) const
{
    m_glyphs.AlphaBlend(dc, CRect(corner, GetCellSize()), GetCell(glyph),
                        enabled ? CExtBitmap::kOpaque : kDisabledOpacity);
}

void CButtonBar::PaintButtonFace(CDC& dc, const CRect& area, Face face) const
{
    PaintFace(dc, area, face, 2, 4);
}

void CButtonBar::PaintFace(CDC& dc, const CRect& area, Face face, int leftInset, int rightInset) const
{
    if (m_faces.IsEmpty())
        return dc.FillSolidRect(
            area, g_PaintManager->GetColor(face == Face::Normal ? kSkinBarLight : kSkinHotBottom));
    const int top = static_cast<int>(face) * kFaceHeight;
    const CRect row(leftInset, top, m_faces.GetSize().cx - rightInset, top + kFaceHeight);
    m_faces.AlphaBlendSkinParts(dc, area, row, kFaceBorders);
}

void CButtonBar::PaintSeparators(CDC& dc) const
{
    const int count = static_cast<int>(m_leftGroup.size());
    for (const int position : m_separators)
    {
        if (count == 0 || position < 0 || position > count)
            continue;
        const CRect button = m_leftGroup[std::min(position, count - 1)]->GetRectIn(*this);
        const int x = position < count ? button.left - kGap : button.right;
        dc.DrawLines({{x, kGap}, {x, button.Height() - kGap}}, kSeparatorShade);
        dc.DrawLines({{x + 1, kGap}, {x + 1, button.Height() - kGap}}, kSeparatorLight);
    }
}

void CButtonBar::MapMessages(MessageMap& map)
{
    map.On<WM_PAINT>(&CButtonBar::OnPaint);
    map.On<WM_SIZE>(&CButtonBar::OnSize);
    map.On<WM_SHOWWINDOW>(&CButtonBar::OnShowWindow);
    map.On<WM_SETFOCUS>(&CButtonBar::OnSetFocus);
    CStatic::MapMessages(map);
}

void CButtonBar::OnPaint()
{
    CPaintDC target(m_hWnd);
    CExtMemoryDC dc(target, GetClientRect());
    PaintFace(dc, GetClientRect(), Face::Normal, 1, 2);
    PaintSeparators(dc);
}

void CButtonBar::OnSize(UINT, int, int)
{
    Default();
    RecalcLayout();
}

void CButtonBar::OnShowWindow(BOOL show, UINT)
{
    Default();
    m_menuButton.ShowWindow(show ? SW_SHOW : SW_HIDE);
    for (CWnd* const button : m_allButtons)
        button->ShowWindow(show ? SW_SHOW : SW_HIDE);
    if (show)
        RecalcLayout(); // Hides again what does not fit.
}

void CButtonBar::OnSetFocus(CWnd*)
{
    if (CWnd* const main = AfxGetMainWnd())
        main->SetFocus();
}
