#pragma once

#include "framework/Gdi.h"
#include "framework/Geometry.h"
#include "framework/Object.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>

// The skin's own colours. CExtPaintManager::GetColor takes them besides the system's colour indexes.
enum SkinColor : int
{
    kSkinBackground = 1000,
    kSkinBarLight = 3000,
    kSkinBarDark = 3001,
    kSkinChevronTop = 3004,
    kSkinChevronBottom = 3005,
    kSkinChevronHotTop = 3006,
    kSkinChevronHotBottom = 3007,
    kSkinGlyphShadow = 3012,
    kSkinGlyph = 3013,
    kSkinHotFrame = 3025,
    kSkinFrame,
    kSkinFaceTop,
    kSkinFaceBottom,
    kSkinHotTop,
    kSkinHotBottom,
    kSkinPressedTop,
    kSkinPressedBottom,
};

// Knows the colours and fonts of the skin and paints the faces of its controls. This class takes the
// system's colours; a derived one brings its own.
class CExtPaintManager : public CObject
{
public:
    struct ButtonState
    {
        bool enabled = true;
        bool hot = false;
        bool pushed = false;
        bool checked = false;
        bool emphasized = false; // Enter would press it.
    };

    enum eBoxState_t
    {
        BOX_UNCHECKED,
        BOX_CHECKED,
        BOX_HOT_UNCHECKED,
        BOX_HOT_CHECKED,
        BOX_PRESSED_UNCHECKED,
        BOX_PRESSED_CHECKED,
        BOX_DISABLED_UNCHECKED,
        BOX_DISABLED_CHECKED,
    };

    // A small one-colour sign: a byte for each row, whose bit (width - 1) is the leftmost pixel.
    struct Glyph
    {
        CSize size;
        std::array<std::uint8_t, 8> rows;
    };

    struct MonitorParms
    {
        CRect monitor;
        CRect workArea;
    };

    // Says whether a child window paints the whole of its own area.
    using ExcludeChildAreaCallback = bool (*)(HWND child);

    static const Glyph g_glyph_btn_expand_bottom;
    static const Glyph g_glyph_btn_expand_right2;
    static const Glyph g_glyph_check_mark;

    static constexpr CSize kBoxSize{13, 13};
    static constexpr CSize kChevronCornerSize{4, 4};

    CExtPaintManager();

    // The colour of a system colour index or a SkinColor.
    virtual COLORREF GetColor(int index) const;

    HFONT GetNormalFont() const { return m_normalFont; }
    HFONT GetBoldFont() const { return m_boldFont; }

    // Fills the window's client area, or else all of the window, with the background of dialogs.
    void PaintDockerBkgnd(bool clientMapping, CDC& dc, HWND window) const;

    void PaintPushButton(CDC& dc, const CRect& rect, const ButtonState& state) const;
    void PaintCheckBox(CDC& dc, const CRect& box, eBoxState_t state) const;

    // A gradient from left to right or, when vertical, from the bottom up.
    static void stat_PaintGradientRect(CDC& dc, const CRect& rect, COLORREF first, COLORREF last,
                                       bool vertical, int steps = 256);

    // Each amount lies between -1 and 1. Luminance and saturation move that part of the way to their
    // least or greatest value; the hue turns by that part of a sixth of the colour circle.
    static COLORREF stat_HLS_Adjust(COLORREF color, double hue, double luminance, double saturation);

    // Sets the four corner pixels just inside a rectangle.
    static void stat_PaintCorners(CDC& dc, const CRect& rect, COLORREF color);

    static void stat_PaintGlyph(CDC& dc, CPoint corner, const Glyph& glyph, COLORREF color);

    // Takes the areas of the window's children out of the clipping of its client context.
    static void stat_ExcludeChildAreas(HDC dc, HWND window,
                                       ExcludeChildAreaCallback covers = stat_DefExcludeChildAreaCallback);
    static bool stat_DefExcludeChildAreaCallback(HWND child);

    // Of the monitor nearest to the window.
    static MonitorParms stat_GetMonitorParms(HWND window);

private:
    void PaintFace(CDC& dc, const CRect& rect, const ButtonState& state) const;
    COLORREF GetFrameColor(const ButtonState& state) const;

    CFont m_normalFont;
    CFont m_boldFont;
};

// The silver look.
class CExtPaintManagerStudio2005 : public CExtPaintManager
{
public:
    COLORREF GetColor(int index) const override;
};

// Holds the paint manager in use, which is the plain one until another is installed.
class PaintManagerSlot
{
public:
    const CExtPaintManager* operator->() const { return m_manager.get(); }

    // Call it before skinned windows exist: they may keep the manager's fonts.
    void InstallPaintManager(std::unique_ptr<CExtPaintManager> manager);

private:
    std::unique_ptr<CExtPaintManager> m_manager = std::make_unique<CExtPaintManager>();
};

extern PaintManagerSlot g_PaintManager;
