#include "skin/Edit.h"

#include "skin/PaintManager.h"

namespace
{

constexpr int kMargin = 2;

} // namespace

COLORREF CExtEdit::GetBkColor() const
{
    const bool editable = IsWindowEnabled() && !(GetStyle() & ES_READONLY);
    return editable ? g_PaintManager->GetColor(COLOR_WINDOW) : g_PaintManager->GetColor(kSkinBackground);
}

void CExtEdit::_DrawEditImpl(const CRect& textArea, CDC& dc)
{
    CRect margin = textArea;
    margin.InflateRect(kMargin, kMargin);
    const ScopedDCState state(dc);
    dc.ExcludeClipRect(textArea);
    dc.FillSolidRect(margin, GetBkColor());
}

void CExtEdit::MapMessages(MessageMap& map)
{
    map.OnReflectedColor(&CExtEdit::OnColor);
    CEdit::MapMessages(map);
}

HBRUSH CExtEdit::OnColor(HDC dc, UINT)
{
    const COLORREF color = GetBkColor();
    LOGBRUSH present{};
    if (!GetObjectA(m_background.Get(), sizeof present, &present) || present.lbColor != color)
        m_background.Reset(CreateSolidBrush(color));
    SetBkColor(dc, color);
    SetTextColor(dc, g_PaintManager->GetColor(COLOR_WINDOWTEXT));
    return m_background.Get();
}
