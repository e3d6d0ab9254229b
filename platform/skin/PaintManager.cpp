#include "skin/PaintManager.h"

#include <algorithm>
#include <utility>

PaintManagerSlot g_PaintManager;

namespace
{

struct PaletteEntry
{
    int index;
    int systemIndex;
    COLORREF silver;
};

constexpr PaletteEntry kPalette[] = {
    {COLOR_3DFACE, COLOR_3DFACE, RGB(241, 241, 245)},
    {COLOR_BTNTEXT, COLOR_BTNTEXT, RGB(24, 26, 34)},
    {COLOR_GRAYTEXT, COLOR_GRAYTEXT, RGB(141, 141, 150)},
    {COLOR_INACTIVECAPTION, COLOR_INACTIVECAPTION, RGB(216, 216, 224)},
    {COLOR_GRADIENTINACTIVECAPTION, COLOR_GRADIENTINACTIVECAPTION, RGB(247, 247, 250)},
    {COLOR_MENU, COLOR_MENU, RGB(252, 252, 254)},
    {kSkinBackground, COLOR_3DFACE, RGB(241, 241, 245)},
    {kSkinBarLight, COLOR_3DHILIGHT, RGB(249, 249, 252)},
    {kSkinBarDark, COLOR_3DFACE, RGB(208, 208, 217)},
    {kSkinChevronTop, COLOR_3DFACE, RGB(222, 222, 231)},
    {kSkinChevronBottom, COLOR_3DSHADOW, RGB(172, 172, 190)},
    {kSkinChevronHotTop, COLOR_3DHILIGHT, RGB(232, 241, 252)},
    {kSkinChevronHotBottom, COLOR_3DFACE, RGB(168, 196, 232)},
    {kSkinGlyphShadow, COLOR_3DHILIGHT, RGB(255, 255, 255)},
    {kSkinGlyph, COLOR_BTNTEXT, RGB(44, 62, 96)},
    {kSkinHotFrame, COLOR_HIGHLIGHT, RGB(74, 118, 178)},
    {kSkinFrame, COLOR_3DSHADOW, RGB(140, 141, 158)},
    {kSkinFaceTop, COLOR_3DHILIGHT, RGB(255, 255, 255)},
    {kSkinFaceBottom, COLOR_3DFACE, RGB(219, 219, 230)},
    {kSkinHotTop, COLOR_3DHILIGHT, RGB(250, 253, 255)},
    {kSkinHotBottom, COLOR_3DLIGHT, RGB(203, 222, 246)},
    {kSkinPressedTop, COLOR_3DSHADOW, RGB(176, 197, 226)},
    {kSkinPressedBottom, COLOR_3DFACE, RGB(214, 227, 245)},
};

const PaletteEntry* FindInPalette(int index)
{
    const auto entry = std::ranges::find(kPalette, index, &PaletteEntry::index);
    return entry == std::end(kPalette) ? nullptr : entry;
}

CFont MakeDialogFont(int weight)
{
    NONCLIENTMETRICSA metrics{};
    // Windows before Vista refuses the record with its last field.
    metrics.cbSize = offsetof(NONCLIENTMETRICSA, iPaddedBorderWidth);
    const bool known = SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
    LOGFONTA description =
        known ? metrics.lfMessageFont : GetLogFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    description.lfWeight = weight;
    return CFont(description);
}

} // namespace

const CExtPaintManager::Glyph CExtPaintManager::g_glyph_btn_expand_bottom = {
    {5, 6},
    {0b11111, 0b00000, 0b00000, 0b11111, 0b01110, 0b00100}};

const CExtPaintManager::Glyph CExtPaintManager::g_glyph_btn_expand_right2 = {{6, 3},
                                                                             {0b100010, 0b110011, 0b100010}};

const CExtPaintManager::Glyph CExtPaintManager::g_glyph_check_mark = {
    {7, 7},
    {0b0000001, 0b0000011, 0b1000111, 0b1101110, 0b1111100, 0b0111000, 0b0010000}};

CExtPaintManager::CExtPaintManager()
    : m_normalFont(MakeDialogFont(FW_NORMAL)), m_boldFont(MakeDialogFont(FW_BOLD))
{
}

COLORREF CExtPaintManager::GetColor(int index) const
{
    const PaletteEntry* entry = FindInPalette(index);
    return GetSysColor(entry ? entry->systemIndex : index);
}

void CExtPaintManager::PaintDockerBkgnd(bool clientMapping, CDC& dc, HWND window) const
{
    CRect rect;
    (clientMapping ? GetClientRect : GetWindowRect)(window, &rect);
    dc.FillSolidRect(CRect(CPoint(), rect.Size()), GetColor(kSkinBackground));
}

void CExtPaintManager::PaintPushButton(CDC& dc, const CRect& rect, const ButtonState& state) const
{
    CRect inside = rect;
    inside.DeflateRect(1, 1);
    PaintFace(dc, inside, state);

    const COLORREF frame = GetFrameColor(state);
    dc.Draw3dRect(rect, frame, frame);
    if (state.emphasized && state.enabled && !state.pushed)
        dc.Draw3dRect(inside, GetColor(kSkinHotBottom), GetColor(kSkinPressedTop));

    // This tone rounds the corners on the dialog's background and on its darker button band alike.
    stat_PaintCorners(dc, rect, GetColor(kSkinBarDark));
    stat_PaintCorners(dc, inside, MixColors(frame, GetColor(kSkinFaceBottom), 2, 3));
}

void CExtPaintManager::PaintCheckBox(CDC& dc, const CRect& box, eBoxState_t boxState) const
{
    const bool checked = boxState & BOX_CHECKED;
    const int look = boxState & ~BOX_CHECKED;
    const ButtonState state{.enabled = look != BOX_DISABLED_UNCHECKED,
                            .hot = look == BOX_HOT_UNCHECKED,
                            .pushed = look == BOX_PRESSED_UNCHECKED};
    PaintFace(dc, box, state);
    dc.Draw3dRect(box, GetFrameColor(state), GetFrameColor(state));
    if (!checked)
        return;

    const Glyph& mark = g_glyph_check_mark;
    const CSize margin((box.Width() - mark.size.cx) / 2, (box.Height() - mark.size.cy) / 2);
    stat_PaintGlyph(dc, box.TopLeft() + margin, mark,
                    state.enabled ? GetColor(kSkinGlyph) : GetColor(COLOR_GRAYTEXT));
}

void CExtPaintManager::PaintFace(CDC& dc, const CRect& rect, const ButtonState& state) const
{
    const auto paint = [&](SkinColor top, SkinColor bottom)
    { stat_PaintGradientRect(dc, rect, GetColor(bottom), GetColor(top), true); };

    if (!state.enabled)
        dc.FillSolidRect(rect, GetColor(kSkinBackground));
    else if (state.pushed || state.checked)
        paint(kSkinPressedTop, kSkinPressedBottom);
    else if (state.hot)
        paint(kSkinHotTop, kSkinHotBottom);
    else
        paint(kSkinFaceTop, kSkinFaceBottom);
}

COLORREF CExtPaintManager::GetFrameColor(const ButtonState& state) const
{
    if (!state.enabled)
        return MixColors(GetColor(kSkinFrame), GetColor(kSkinBackground), 1, 2);
    return GetColor(state.hot || state.pushed || state.checked || state.emphasized ? kSkinHotFrame
                                                                                   : kSkinFrame);
}

COLORREF CExtPaintManagerStudio2005::GetColor(int index) const
{
    const PaletteEntry* entry = FindInPalette(index);
    return entry ? entry->silver : GetSysColor(index);
}

void PaintManagerSlot::InstallPaintManager(std::unique_ptr<CExtPaintManager> manager)
{
    if (manager)
        m_manager = std::move(manager);
}
