#pragma once

#include "Controls/KWButton.h"
#include "skin/Bitmap.h"

#include <windows.h>

class CButtonBar;

// A button of a CButtonBar, which shows one glyph of the bar's strip. Without a bar it paints nothing.
class CImageButton : public CKWButton
{
public:
    static constexpr int kHeight = 21;
    static constexpr int kNoGlyph = -1;

    // Widens the button for its caption, which then stands beside the glyph.
    void ShowText();
    // Adds to the width that the bar gave the button.
    void SetExtraWidth(int left, int right);
    // Whether a click leaves the keyboard focus where it was; at first it does.
    void SetRestoreFocus(bool restore) { m_restoreFocus = restore; }

protected:
    void DrawItem(DRAWITEMSTRUCT* item) override;
    void MapMessages(MessageMap& map) override;

    // Paints the whole button; only called when it has a bar.
    virtual void Paint(CDC& dc);
    void PaintFace(CDC& dc) const;
    // The look of a hot button follows the cursor itself, which a disabled button does not track.
    bool IsUnderCursor() const;

    void OnPaint();
    void OnSetFocus(CWnd* previous);
    void OnLButtonUp(UINT flags, CPoint point);

    CButtonBar* m_bar = nullptr;

private:
    friend class CButtonBar;

    CExtCmdIcon m_menuIcon;
    bool m_restoreFocus = true;
    int m_glyph = kNoGlyph;
    int m_width = 0;
    bool m_showText = false;
    HWND m_previousFocus = nullptr;
};

// The button at a bar's right end, which opens the menu of all its buttons.
class CMenuButton : public CImageButton
{
protected:
    void DrawItem(DRAWITEMSTRUCT*) override {}
    void MapMessages(MessageMap& map) override;
    void Paint(CDC& dc) override;

    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT, CPoint) {}

private:
    void PaintBackground(CDC& dc) const;
    void PaintCap(CDC& dc, CRect area) const;
};
