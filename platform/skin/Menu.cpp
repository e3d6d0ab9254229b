#include "skin/Menu.h"

#include "framework/ScopeGuard.h"
#include "skin/MemoryDC.h"
#include "skin/PaintManager.h"

#include <commctrl.h>

#include <algorithm>

namespace
{

constexpr int kLeastGutterWidth = 22;
constexpr int kLeastItemHeight = 22;
constexpr int kSeparatorHeight = 5;
constexpr int kTextMargin = 8;
constexpr int kPadding = 2;
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER;

CPoint CenteredIn(const CRect& area, CSize size)
{
    return area.TopLeft() + CSize((area.Width() - size.cx) / 2, (area.Height() - size.cy) / 2);
}

void PaintItemBackground(CDC& dc, const CRect& rect, const CRect& gutter, bool highlighted)
{
    if (highlighted)
    {
        const COLORREF frame = g_PaintManager->GetColor(kSkinHotFrame);
        dc.FillSolidRect(rect, g_PaintManager->GetColor(kSkinHotBottom));
        dc.Draw3dRect(rect, frame, frame);
        return;
    }
    dc.FillSolidRect(rect, g_PaintManager->GetColor(COLOR_MENU));
    CExtPaintManager::stat_PaintGradientRect(dc, gutter, g_PaintManager->GetColor(kSkinBarLight),
                                             g_PaintManager->GetColor(kSkinFaceBottom), false);
}

} // namespace

bool CNewMenu::CreatePopupMenu()
{
    m_menu.Reset(::CreatePopupMenu());
    m_items.clear();
    return static_cast<bool>(m_menu);
}

bool CNewMenu::InsertMenu(UINT position, UINT flags, UINT id, const CString& text, const CExtCmdIcon& icon)
{
    const Item& item = m_items.emplace_back(Item{text, icon, (flags & MF_SEPARATOR) != 0});

    // The menu gets the text as well, for screen readers.
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_DATA | (item.separator ? 0 : MIIM_STRING);
    info.fType = MFT_OWNERDRAW | (flags & MF_SEPARATOR);
    info.fState = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
    info.wID = id;
    info.dwItemData = reinterpret_cast<ULONG_PTR>(&item);
    info.dwTypeData = const_cast<char*>(item.text.GetString());
    return InsertMenuItemA(m_menu.Get(), position, (flags & MF_BYPOSITION) != 0, &info);
}

bool CNewMenu::AppendMenu(UINT flags, UINT id, const CString& text, const CExtCmdIcon& icon)
{
    return InsertMenu(kAtEnd, flags | MF_BYPOSITION, id, text, icon);
}

UINT CNewMenu::TrackPopupMenu(UINT flags, int x, int y, HWND owner)
{
    // Windows asks the owner to measure and draw the items, so the menu listens in while it is open.
    const auto self = reinterpret_cast<UINT_PTR>(this);
    SetWindowSubclass(owner, OwnerProcedure, self, self);
    const ScopeGuard stopListening([&] { RemoveWindowSubclass(owner, OwnerProcedure, self); });
    return ::TrackPopupMenu(m_menu.Get(), flags, x, y, 0, owner, nullptr);
}

LRESULT CALLBACK CNewMenu::OwnerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR menu)
{
    const auto& self = *reinterpret_cast<const CNewMenu*>(menu);
    if (message == WM_MEASUREITEM && self.MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)))
        return TRUE;
    if (message == WM_DRAWITEM && self.DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)))
        return TRUE;
    return DefSubclassProc(window, message, wParam, lParam);
}

const CNewMenu::Item* CNewMenu::FindItem(UINT type, ULONG_PTR data) const
{
    const auto item =
        std::ranges::find(m_items, data, [](const Item& own) { return reinterpret_cast<ULONG_PTR>(&own); });
    return type == ODT_MENU && item != m_items.end() ? &*item : nullptr;
}

int CNewMenu::GetGutterWidth() const
{
    int width = kLeastGutterWidth;
    for (const Item& item : m_items)
        width = std::max<int>(width, item.icon.GetSize().cx + 2 * kPadding);
    return width;
}

bool CNewMenu::MeasureItem(MEASUREITEMSTRUCT& request) const
{
    const Item* item = FindItem(request.CtlType, request.itemData);
    if (!item)
        return false;

    const CClientDC screen(nullptr);
    const ScopedSelection font(screen, g_PaintManager->GetNormalFont());
    const CSize text = screen.MeasureText(item->text, CRect(), kTextFormat).Size();
    const int contentHeight = std::max(text.cy, item->icon.GetSize().cy) + 2 * kPadding;
    request.itemWidth = GetGutterWidth() + kTextMargin + text.cx;
    request.itemHeight = item->separator ? kSeparatorHeight : std::max(kLeastItemHeight, contentHeight);
    return true;
}

bool CNewMenu::DrawItem(const DRAWITEMSTRUCT& request) const
{
    const Item* item = FindItem(request.CtlType, request.itemData);
    if (!item)
        return false;

    const CRect rect = request.rcItem;
    const CRect gutter(rect.TopLeft(), CSize(GetGutterWidth(), rect.Height()));
    const CRect label(gutter.right + kTextMargin, rect.top, rect.right, rect.bottom);
    const bool enabled = !item->separator && !(request.itemState & (ODS_GRAYED | ODS_DISABLED));
    const COLORREF ink = g_PaintManager->GetColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);

    CDC target(request.hDC);
    CExtMemoryDC dc(target, rect);
    PaintItemBackground(dc, rect, gutter, enabled && (request.itemState & ODS_SELECTED));
    if (item->separator)
    {
        dc.FillSolidRect(label.left, label.CenterPoint().y, label.Width(), 1,
                         g_PaintManager->GetColor(kSkinBarDark));
        return true;
    }

    const CExtPaintManager::Glyph& mark = CExtPaintManager::g_glyph_check_mark;
    if (request.itemState & ODS_CHECKED)
        CExtPaintManager::stat_PaintGlyph(dc, CenteredIn(gutter, mark.size), mark, ink);
    else
        item->icon.Paint(dc, CenteredIn(gutter, item->icon.GetSize()));

    const ScopedSelection font(dc, g_PaintManager->GetNormalFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(ink);
    dc.DrawText(item->text, label, kTextFormat);
    return true;
}

bool CExtPopupMenuWnd::CreatePopupMenu(HWND owner)
{
    m_owner = owner;
    return m_menu.CreatePopupMenu();
}

bool CExtPopupMenuWnd::ItemInsertCommand(UINT id, const CString& text, const CExtCmdIcon& icon)
{
    return m_menu.AppendMenu(MF_STRING, id, text, icon);
}

void CExtPopupMenuWnd::TrackPopupMenu(int x, int y)
{
    if (const UINT id = m_menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, x, y, m_owner))
        SendMessageA(m_owner, WM_COMMAND, id, 0);
}
