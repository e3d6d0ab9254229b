#pragma once

#include "framework/Gdi.h"
#include "framework/ImageList.h"
#include "framework/String.h"
#include "skin/Button.h"

#include <windows.h>

// Sent to a button's parent on the first mouse move of a press: the control id, and the cursor in the
// button's client coordinates.
constexpr UINT WM_BUTTON_DRAG = WM_USER + 0x500;

// The push button of the library's dialogs. Without a picture or an icon it looks like any button of
// the skin. It can repeat a message while it is held, and passes right clicks on to its parent.
class CKWButton : public CExtButton
{
public:
    enum class DrawStyle
    {
        ImageStrip,
        Nothing,
        Skinned,
        Flat,
    };

    // As a text offset or a coordinate of the image.
    static constexpr int kCentered = -1;
    static constexpr CSize kStandardSize{80, 24};

    // A child window of the button shows its control id as a tooltip.
    CKWButton() { EnableToolTips(TRUE); }

    // The types "ok", "cancel" and "back" get the standard size.
    void SetButtonType(int, const char* type, bool);

    // With an offset the caption is left-aligned, that many pixels from the edge.
    void SetText(const char* text, int textOffset);

    // The button becomes wider when its caption needs it.
    void SetStandardSize(int width, int height);

    // Shows a bitmap resource, at the pair of coordinates when one is given. The id 0 loads nothing.
    void SetBitmap(UINT id, const int* offset);

    // The strip holds the images side by side: normal, hot, pressed, then the disabled and the checked
    // one when it has them. The button takes the size of one image.
    void SetImageStrip(UINT id, bool withDisabled, bool withChecked);
    void SetImageStrip(const char* name, bool withDisabled, bool withChecked);
    void SetImageStrip(const CBitmap* strip, bool withDisabled, bool withChecked);

    // A strip of the same kind, for the time in which the button is checked.
    void SetCheckedImageStrip(UINT id, bool withDisabled);
    void SetCheckedImageStrip(const char* name, bool withDisabled);
    void SetCheckedImageStrip(const CBitmap* strip, bool withDisabled);

    void SetColors(COLORREF normal, COLORREF hot, COLORREF innerFrame);
    void SetFrame(bool show, COLORREF color);
    void SetCheck(int state);

    // The first icon is drawn left of the caption. Both stay the caller's.
    void SetIcons(HICON icon, HICON secondIcon);

    void SetTooltipText(CString text);

    // While the button is held, posts the message with the control id to the parent: first after the
    // delay, then once in each period. A delay of 0 switches this off.
    void SetAutoRepeat(UINT delay, UINT period, UINT message);

    DrawStyle m_drawStyle = DrawStyle::Skinned;

protected:
    void PostNcDestroy() override;
    void DrawItem(DRAWITEMSTRUCT* item) override;
    void MapMessages(MessageMap& map) override;

    void OnToolTipNotify(NMHDR* header, LRESULT* result);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnTimer(UINT id);

private:
    enum StripImage
    {
        kNormalImage,
        kHotImage,
        kPressedImage,
        kDisabledImage,
    };

    struct Gradient
    {
        COLORREF top;
        COLORREF bottom;
    };

    static constexpr COLORREF kSilver = 0xD7C5C6;
    static constexpr COLORREF kWhite = 0xFFFFFF;

    void MakeOwnerDrawn();
    void NoteCursorLeaving();
    void Repeat(UINT timer);
    void StopRepeating();

    void DrawImageStripStyle(CDC& dc) const;
    void DrawFlatStyle(CDC& dc) const;
    void DrawSkinnedStyle(CDC& dc);
    void DrawOwnFace(CDC& dc, bool flat) const;
    void FillGradient(CDC& dc, const CRect& rect, bool flat) const;
    void DrawImage(CDC& dc) const;
    void DrawIconBeforeCaption(CDC& dc);
    void DrawFittedCaption(CDC& dc) const;
    void DrawFrame(CDC& dc) const;
    bool HasImage() const;

    CImageList m_images;
    CImageList m_checkedImages;
    CSize m_imageSize;
    CPoint m_imageOffset{kCentered, kCentered};
    HICON m_icon = nullptr;
    HICON m_secondIcon = nullptr;
    int m_textOffset = kCentered;
    CString m_tooltipText;

    COLORREF m_normalColor = kSilver;
    COLORREF m_hotColor = kSilver;
    COLORREF m_innerFrameColor = kWhite;
    Gradient m_normalGradient{kWhite, kSilver};
    Gradient m_hotGradient{kWhite, 0xE1CFD0};
    bool m_framed = false;
    COLORREF m_frameColor = 0;

    int m_checkState = BST_UNCHECKED;
    bool m_hot = false;
    bool m_leftButtonDown = false;
    bool m_dragNotified = false;

    UINT m_repeatTimer = 0;
    UINT m_repeatDelay = 0;
    UINT m_repeatPeriod = 0;
    UINT m_repeatMessage = 0;
};
