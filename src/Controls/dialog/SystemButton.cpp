#include "Controls/dialog/SystemButton.h"

#include "Controls/KWDialog.h"
#include "Controls/dialog/FrameArtwork.h"
#include "skin/PaintManager.h"

namespace
{

constexpr CSize kImageSize(14, 14);
constexpr double kBorderShade = -0.32;

struct Face
{
    COLORREF top;
    COLORREF bottom;
};

constexpr Face kActiveFace{0xFFFFFF, 0xD7C5C6};
constexpr Face kActivePressedFace{0xB4C8FF, 0x1964FF};
constexpr Face kInactivePressedFace{0x8296CD, 0x004BDC};
constexpr Face kHotFace{0xDCDCDC, 0xA0A0A0};

Face ChooseFace(bool active, bool pressed, bool hot)
{
    if (hot)
        return kHotFace;
    if (pressed)
        return active ? kActivePressedFace : kInactivePressedFace;
    if (active)
        return kActiveFace;
    return {g_PaintManager->GetColor(COLOR_GRADIENTINACTIVECAPTION),
            g_PaintManager->GetColor(COLOR_INACTIVECAPTION)};
}

void DrawBorderWithCutCorners(CDC& dc, const CRect& rect, COLORREF color)
{
    const int left = rect.left;
    const int top = rect.top;
    const int right = rect.right - 1;
    const int bottom = rect.bottom - 1;
    dc.DrawLines({{left, top + 1},
                  {left, bottom - 1},
                  {left + 1, bottom},
                  {right - 1, bottom},
                  {right, bottom - 1},
                  {right, top + 1},
                  {right - 1, top},
                  {left + 1, top},
                  {left, top + 1}},
                 color);
    CExtPaintManager::stat_PaintCorners(dc, CRect(left + 1, top + 1, right, bottom), color);
}

} // namespace

SystemButton::SystemButton(SysBtnID id, int image, int pressedImage, CString tooltipKey,
                           const CKWDialog* owner)
    : m_owner(owner), m_id(id), m_image(image), m_pressedImage(pressedImage), m_tooltipKey(tooltipKey)
{
}

SystemButton::SystemButton(SysBtnID id, int image, CString tooltipKey, const CKWDialog* owner)
    : SystemButton(id, image, kNoImage, tooltipKey, owner)
{
}

void SystemButton::Draw(CDC* dc, int x, int y, bool forceActive) const
{
    const CRect rect(CPoint(x, y), m_rect.Size());
    const bool hot = m_state == Hot;
    const Face face = ChooseFace(forceActive || m_owner->IsActive(), m_pressed, hot);

    CRect inside = rect;
    inside.DeflateRect(1, 1);
    dc->FillSolidRect(inside, face.top);
    if (!hot && !m_pressed)
        inside.top += inside.Height() / 3;
    CExtPaintManager::stat_PaintGradientRect(*dc, inside, face.bottom, face.top, true);
    DrawBorderWithCutCorners(
        *dc, rect, CExtPaintManager::stat_HLS_Adjust(face.bottom, kBorderShade, kBorderShade, kBorderShade));

    const int image = m_pressed && m_pressedImage != kNoImage ? m_pressedImage : m_image;
    const CPoint corner(x + (rect.Width() - kImageSize.cx) / 2, y + (rect.Height() - kImageSize.cy) / 2);
    GetFrameArtwork().titleButtons.AlphaBlend(*dc, CRect(corner, kImageSize),
                                              CRect(CPoint(image * kImageSize.cx, 0), kImageSize));
}
