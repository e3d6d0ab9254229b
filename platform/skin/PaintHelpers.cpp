// The paint manager's static members, which depend on no look.

#include "skin/PaintManager.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr double kHueSectors = 6;
constexpr double kFullChannel = 255;

// The hue counts sixths of the colour circle; the others run from 0 to 1.
struct Hls
{
    double hue;
    double luminance;
    double saturation;
};

// The greatest spread of the channels that a luminance allows.
double FullChroma(double luminance)
{
    return 1 - std::abs(2 * luminance - 1);
}

Hls ToHls(COLORREF color)
{
    const double red = GetRValue(color) / kFullChannel;
    const double green = GetGValue(color) / kFullChannel;
    const double blue = GetBValue(color) / kFullChannel;
    const auto [least, greatest] = std::minmax({red, green, blue});
    const double chroma = greatest - least;
    const double luminance = (greatest + least) / 2;
    if (GetRValue(color) == GetGValue(color) && GetGValue(color) == GetBValue(color))
        return {0, luminance, 0};

    const double hue = red >= green && red >= blue ? (green - blue) / chroma
                       : green >= blue             ? (blue - red) / chroma + 2
                                                   : (red - green) / chroma + 4;
    return {hue, luminance, chroma / FullChroma(luminance)};
}

COLORREF FromHls(const Hls& color)
{
    const double chroma = color.saturation * FullChroma(color.luminance);
    const auto channel = [&](double ownHue)
    {
        // A channel is full within one sector of its own hue and gone beyond two.
        const double distance = std::abs(std::remainder(color.hue - ownHue, kHueSectors));
        const double share = std::clamp(2 - distance, 0.0, 1.0);
        return std::lround((color.luminance + chroma * (share - 0.5)) * kFullChannel);
    };
    return RGB(channel(0), channel(2), channel(4));
}

double MoveTowardsLimit(double value, double amount)
{
    return std::clamp(value + amount * (amount < 0 ? value : 1 - value), 0.0, 1.0);
}

bool IsGroupBox(HWND window)
{
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    return lstrcmpiA(className, "Button") == 0 &&
           (GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

} // namespace

void CExtPaintManager::stat_PaintGradientRect(CDC& dc, const CRect& rect, COLORREF first, COLORREF last,
                                              bool vertical, int steps)
{
    if (rect.IsRectEmpty())
        return;
    const int length = vertical ? rect.Height() : rect.Width();
    const int bands = std::clamp(steps, 1, length);
    for (int band = 0; band < bands; ++band)
    {
        const int start = length * band / bands;
        const int end = length * (band + 1) / bands;
        dc.FillSolidRect(vertical ? CRect(rect.left, rect.bottom - end, rect.right, rect.bottom - start)
                                  : CRect(rect.left + start, rect.top, rect.left + end, rect.bottom),
                         MixColors(first, last, band, bands - 1));
    }
}

COLORREF CExtPaintManager::stat_HLS_Adjust(COLORREF color, double hue, double luminance, double saturation)
{
    const Hls old = ToHls(color);
    return FromHls({old.hue + hue, MoveTowardsLimit(old.luminance, luminance),
                    MoveTowardsLimit(old.saturation, saturation)});
}

void CExtPaintManager::stat_PaintCorners(CDC& dc, const CRect& rect, COLORREF color)
{
    for (const int x : {rect.left, rect.right - 1})
    {
        for (const int y : {rect.top, rect.bottom - 1})
            dc.SetPixelV(x, y, color);
    }
}

void CExtPaintManager::stat_PaintGlyph(CDC& dc, CPoint corner, const Glyph& glyph, COLORREF color)
{
    for (int y = 0; y < glyph.size.cy; ++y)
    {
        for (int x = 0; x < glyph.size.cx; ++x)
        {
            if (glyph.rows[y] >> (glyph.size.cx - 1 - x) & 1)
                dc.SetPixelV(corner.x + x, corner.y + y, color);
        }
    }
}

void CExtPaintManager::stat_ExcludeChildAreas(HDC dc, HWND window, ExcludeChildAreaCallback covers)
{
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        if (!covers(child))
            continue;
        CRect area;
        GetWindowRect(child, &area);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&area), 2);
        CDC(dc).ExcludeClipRect(area);
    }
}

bool CExtPaintManager::stat_DefExcludeChildAreaCallback(HWND child)
{
    return (GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE) &&
           !(GetWindowLongA(child, GWL_EXSTYLE) & WS_EX_TRANSPARENT) && !IsGroupBox(child);
}

CExtPaintManager::MonitorParms CExtPaintManager::stat_GetMonitorParms(HWND window)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
    return {info.rcMonitor, info.rcWork};
}
