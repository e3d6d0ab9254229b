// The four drawing styles of CKWButton.

#include "Controls/KWButton.h"

#include "Controls/CaptionFitting.h"
#include "skin/MemoryDC.h"
#include "skin/PaintManager.h"

namespace
{

constexpr COLORREF kPale = 0xEDEDED;
constexpr COLORREF kGrey = 0x808080;
constexpr COLORREF kBorderColor = 0x743C00;
constexpr COLORREF kOuterShadow = 0xD3D3D6;
constexpr COLORREF kOuterLight = 0xF8F7F8;
constexpr COLORREF kFlatLight = 0xCFCFCF;
constexpr COLORREF kFlatCaptionColor = 0x800000;

constexpr int kIconLeft = 4;
constexpr int kDefaultIconSize = 16;

// The colours of the glow inside the border of a hot or focused button.
struct Glow
{
    COLORREF top;
    COLORREF middle;
    COLORREF bottom;
};

constexpr Glow kHotGlow{0xCFF0FF, 0x30B2F8, 0x0097E5};
constexpr Glow kFocusGlow{0xFFE7CE, 0xF6D4BC, 0xEE8269};

CRect Inset(CRect rect, int distance)
{
    rect.DeflateRect(distance, distance);
    return rect;
}

// Sets a pixel near the top-left corner and its mirror images near the three other corners.
void SetCornerPixels(CDC& dc, CSize size, CPoint pixel, COLORREF color)
{
    CExtPaintManager::stat_PaintCorners(dc, CRect(pixel.x, pixel.y, size.cx - pixel.x, size.cy - pixel.y),
                                        color);
}

void DrawRoundedCorners(CDC& dc, CSize size)
{
    struct Pixel
    {
        CPoint position;
        COLORREF color;
    };
    static constexpr Pixel kCorner[] = {{{1, 1}, kOuterShadow}, {{2, 2}, 0xA27D55}, {{1, 2}, 0xA99478},
                                        {{2, 1}, 0xA99478},     {{2, 3}, 0xDDCFC0}, {{3, 2}, 0xDDCFC0}};
    for (const Pixel& pixel : kCorner)
        SetCornerPixels(dc, size, pixel.position, pixel.color);
    dc.SetPixelV(size.cx - 2, size.cy - 2, RGB(255, 255, 255));
}

void DrawVerticalGradientLine(CDC& dc, int x, int y, int length, COLORREF top, COLORREF bottom)
{
    const int end = y + length;
    for (int above = 1; above < end; ++above)
        dc.SetPixelV(x, end - above, MixColors(bottom, top, above, end));
}

void DrawGlow(CDC& dc, CSize size, const Glow& glow)
{
    const auto [width, height] = static_cast<SIZE>(size);
    dc.Draw3dRect(2, 2, width - 4, 2, glow.top, glow.top);
    dc.Draw3dRect(3, 3, width - 6, height - 6, glow.middle, glow.middle);
    DrawVerticalGradientLine(dc, 2, 3, height - 6, glow.top, glow.bottom);
    DrawVerticalGradientLine(dc, width - 3, 3, height - 6, glow.top, glow.bottom);
    dc.Draw3dRect(3, height - 3, width - 6, 1, glow.bottom, glow.bottom);
}

void DrawBorder(CDC& dc, CSize size, COLORREF color)
{
    const int right = size.cx - 2;
    const int bottom = size.cy - 2;
    dc.DrawLines({{2, 1}, {right, 1}}, color);
    dc.DrawLines({{1, 2}, {1, bottom}}, color);
    dc.DrawLines({{2, bottom}, {right, bottom}}, color);
    dc.DrawLines({{right, 2}, {right, bottom}}, color);
}

void DrawSideHighlights(CDC& dc, CSize size, int inset, COLORREF color)
{
    for (const int x : {inset, static_cast<int>(size.cx) - 1 - inset})
        dc.DrawLines({CPoint(x, 4), CPoint(x, size.cy - 4)}, color);
}

void DrawDottedRect(CDC& dc, const CRect& rect, COLORREF color)
{
    for (int x = rect.left; x < rect.right; x += 2)
    {
        dc.SetPixelV(x, rect.top, color);
        dc.SetPixelV(x, rect.bottom, color);
    }
    for (int y = rect.top; y < rect.bottom; y += 2)
    {
        dc.SetPixelV(rect.left, y, color);
        dc.SetPixelV(rect.right, y, color);
    }
}

// The height that was recorded for the icon's colour bitmap, which most icons lack.
int DrawnSizeOf(HICON icon)
{
    ICONINFO info{};
    GetIconInfo(icon, &info);
    const UniqueBitmap color(info.hbmColor);
    const UniqueBitmap mask(info.hbmMask);
    CSize size;
    GetBitmapDimensionEx(color.Get(), &size);
    return size.cy != 0 ? size.cy : kDefaultIconSize;
}

} // namespace

void CKWButton::DrawItem(DRAWITEMSTRUCT* item)
{
    if (m_drawStyle == DrawStyle::Nothing)
        return;

    CDC target(item->hDC);
    CExtMemoryDC dc(target, GetClientRect());
    if (m_drawStyle == DrawStyle::Skinned)
        DrawSkinnedStyle(dc);
    else if (m_drawStyle == DrawStyle::Flat)
        DrawFlatStyle(dc);
    else
        DrawImageStripStyle(dc);
}

void CKWButton::DrawImageStripStyle(CDC& dc) const
{
    const CImageList& images = m_checkState == BST_CHECKED && m_checkedImages ? m_checkedImages : m_images;
    const int image = !IsWindowEnabled() ? kDisabledImage
                      : m_leftButtonDown ? kPressedImage
                      : m_hot            ? kHotImage
                                         : kNormalImage;
    g_PaintManager->PaintDockerBkgnd(true, dc, m_hWnd);
    images.Draw(dc, image < images.GetImageCount() ? image : kNormalImage, CPoint());
    DrawFittedCaption(dc);
    DrawFrame(dc);
}

void CKWButton::DrawFlatStyle(CDC& dc) const
{
    const CRect client = GetClientRect();
    const auto drawRing = [&](int inset, COLORREF color, COLORREF corners)
    {
        dc.Draw3dRect(Inset(client, inset), color, color);
        SetCornerPixels(dc, client.Size(), CPoint(inset, inset), corners);
    };

    dc.FillSolidRect(Inset(client, 3), m_hot ? m_hotColor : m_normalColor);
    drawRing(2, m_innerFrameColor, m_innerFrameColor);
    drawRing(1, m_hot ? 0xA1A1A1 : 0xB5B5B5, 0xCDCDCD);
    drawRing(0, m_hot ? 0xB9B9B9 : 0xCDCDCD, kPale);
    DrawFittedCaption(dc);
    DrawFrame(dc);
}

void CKWButton::DrawSkinnedStyle(CDC& dc)
{
    // The skin can draw a caption or the face under an image, but it cannot combine them.
    if (!m_icon && (!HasImage() || GetWindowTextA().IsEmpty()))
    {
        _DrawImpl(dc);
        DrawImage(dc);
        return;
    }

    const bool flat = GetStyle() & BS_FLAT;
    DrawOwnFace(dc, flat);
    DrawImage(dc);
    DrawIconBeforeCaption(dc);

    if (!IsWindowEnabled())
        dc.SetTextColor(kGrey);
    else if (flat)
        dc.SetTextColor(kFlatCaptionColor);
    const ScopedSelection font(dc, GetFont());
    DrawFittedCaption(dc);
    DrawFrame(dc);
}

void CKWButton::DrawOwnFace(CDC& dc, bool flat) const
{
    const CRect client = GetClientRect();
    const CSize size = client.Size();
    const bool enabled = IsWindowEnabled();
    const bool focused = GetState() & BST_FOCUS;

    FillGradient(dc, client, flat);
    if (flat)
    {
        dc.Draw3dRect(client, kFlatLight, kGrey);
    }
    else
    {
        dc.Draw3dRect(client, kOuterShadow, kOuterLight);
        DrawBorder(dc, size, enabled ? kBorderColor : kGrey);
        if (m_hot || focused)
            DrawGlow(dc, size, m_hot ? kHotGlow : kFocusGlow);
        if (!m_hot)
            DrawSideHighlights(dc, size, focused ? 3 : 2, enabled ? kWhite : kPale);
        DrawRoundedCorners(dc, size);
    }
    if (focused)
        DrawDottedRect(dc, CRect(3, 3, size.cx - 4, size.cy - 4), RGB(0, 0, 0));
}

void CKWButton::FillGradient(CDC& dc, const CRect& rect, bool flat) const
{
    const bool pushed = GetState() & BST_PUSHED;
    const Gradient colors = flat           ? Gradient{kPale, kPale}
                            : pushed       ? Gradient{kWhite, kSilver}
                            : m_checkState ? Gradient{kSilver, m_hotGradient.bottom}
                            : m_hot        ? m_hotGradient
                                           : m_normalGradient;
    const int height = rect.Height();
    const int band = pushed ? 0 : height / (m_hot ? 4 : 3);
    const bool enabled = IsWindowEnabled();

    dc.FillSolidRect(0, 0, rect.Width(), band, colors.top);
    for (int row = band; row < height - 1; ++row)
    {
        dc.FillSolidRect(
            0, row, rect.Width(), 1,
            enabled ? MixColors(colors.bottom, colors.top, height - 1 - row, height - band) : kPale);
    }
}

void CKWButton::DrawImage(CDC& dc) const
{
    if (!HasImage())
        return;
    const CSize size = GetClientRect().Size();
    const CPoint centered((size.cx - m_imageSize.cx) / 2, (size.cy - m_imageSize.cy) / 2);
    m_images.Draw(dc, 0, m_imageOffset.x < 0 || m_imageOffset.y < 0 ? centered : m_imageOffset);
}

void CKWButton::DrawIconBeforeCaption(CDC& dc)
{
    if (!m_icon && !m_secondIcon)
        return;
    const int size = DrawnSizeOf(m_icon);
    DrawIconEx(dc, kIconLeft, (GetClientRect().Height() - size) / 2, m_icon, size, size, 0, nullptr,
               DI_NORMAL);
    m_textOffset = size + 2 * kIconLeft;
}

void CKWButton::DrawFittedCaption(CDC& dc) const
{
    constexpr UINT kFormat = DT_VCENTER | DT_SINGLELINE;
    const bool centered = m_textOffset == kCentered;
    CRect area = GetClientRect();
    if (!centered)
        area.left += m_textOffset;

    const auto measure = [&](const CString& text) { return dc.MeasureText(text, area, kFormat).Width(); };
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(FitCaption(GetWindowTextA(), area.Width(), measure), area,
                centered ? kFormat | DT_CENTER : kFormat);
}

void CKWButton::DrawFrame(CDC& dc) const
{
    if (m_framed)
        dc.Draw3dRect(GetClientRect(), m_frameColor, m_frameColor);
}

bool CKWButton::HasImage() const
{
    return m_images && m_imageSize.cx != 0 && m_imageSize.cy != 0;
}
