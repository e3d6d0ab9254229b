#include "Controls/FlatBorderEdit.h"

#include "framework/Gdi.h"

#include <cstring>

namespace
{

constexpr COLORREF kFrameColor = 0x808080;
constexpr COLORREF kLightFrameColor = 0xC0C0C0;
constexpr int kTextInset = 4;

// Only a window of the system's edit class has the background under its frame filled; the first five
// characters of the class name decide.
bool IsOfEditClass(HWND window)
{
    char name[6] = "";
    GetClassNameA(window, name, sizeof name);
    return _stricmp(name, "EDIT") == 0;
}

} // namespace

void CFlatBorderEdit::MapMessages(MessageMap& map)
{
    map.On<WM_NCPAINT>(&CFlatBorderEdit::OnNcPaint);
    CExtEdit::MapMessages(map);
}

void CFlatBorderEdit::OnNcPaint()
{
    CRect window = GetWindowRect();
    CRect client = GetClientRect();
    ClientToScreen(&client);
    if (window == client)
    {
        Default();
        return;
    }
    client.OffsetRect(-window.left, -window.top);
    window.OffsetRect(-window.left, -window.top);

    const auto barWithin = [](int room, int metric)
    { return room >= GetSystemMetrics(metric) ? GetSystemMetrics(metric) : 0; };
    const CSize bars(barWithin(window.Width() - client.Width(), SM_CXVSCROLL),
                     barWithin(window.Height() - client.Height(), SM_CYHSCROLL));
    if (bars != CSize())
        Default();

    // The corner between two scroll bars comes after them, since Windows paints it with them.
    CWindowDC dc(m_hWnd);
    dc.FillSolidRect(client.right, client.bottom, bars.cx, bars.cy, kFrameColor);
    dc.ExcludeClipRect(CRect(client.left, client.top, client.right + bars.cx, client.bottom + bars.cy));
    if (IsOfEditClass(m_hWnd))
        dc.FillSolidRect(window, GetBkColor());

    CRect textArea = window;
    textArea.DeflateRect(kTextInset, kTextInset);
    _DrawEditImpl(textArea, dc);

    dc.Draw3dRect(window, kLightFrameColor, kFrameColor);
    window.DeflateRect(1, 1);
    dc.Draw3dRect(window, kFrameColor, kLightFrameColor);
}
