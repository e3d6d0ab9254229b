#pragma once

#include "framework/Gdi.h"
#include "framework/Geometry.h"
#include "framework/String.h"

class CKWDialog;

// One button in the caption of a CKWDialog. Its rectangle is relative to the window's corner.
class SystemButton
{
public:
    // Copy and lock stand on the left. The others stand on the right, in this order from the edge inwards.
    enum SysBtnID : int
    {
        SysBtnCopy,
        SysBtnLock,
        SysBtnClose,
        SysBtnDock,
        SysBtnMaximize,
        SysBtnRestore,
        SysBtnMinimize,
    };

    enum State
    {
        Normal,
        Hot,  // under the cursor
        Held, // under the left mouse button
    };

    static constexpr int kNoImage = -1;

    // The images are cells of the strip "BMP_TITLEBUTTONS".
    SystemButton(SysBtnID id, int image, int pressedImage, CString tooltipKey, const CKWDialog* owner);
    SystemButton(SysBtnID id, int image, CString tooltipKey, const CKWDialog* owner);

    // Draws the button with its corner at x and y, in the colours of its owner's activation unless
    // the active ones are asked for.
    void Draw(CDC* dc, int x, int y, bool forceActive) const;

    SysBtnID GetID() const { return m_id; }
    bool IsOnLeft() const { return m_id == SysBtnCopy || m_id == SysBtnLock; }
    State GetState() const { return m_state; }
    void SetState(State state) { m_state = state; }
    // A pressed button is one that is switched on.
    bool IsPressed() const { return m_pressed; }
    void SetPressed(bool pressed) { m_pressed = pressed; }
    const CString& GetTooltip() const { return m_tooltipKey; }
    void SetTooltip(CString key) { m_tooltipKey = key; }
    const CRect& GetRect() const { return m_rect; }
    void SetRect(int x, int y, int width, int height) { m_rect = CRect(x, y, x + width, y + height); }
    bool HitTest(int x, int y) const { return m_rect.PtInRect(CPoint(x, y)); }
    // Where on the screen the button was last pressed.
    CPoint GetPressPoint() const { return m_pressPoint; }
    void SetPressPoint(CPoint point) { m_pressPoint = point; }

private:
    const CKWDialog* m_owner;
    SysBtnID m_id;
    int m_image;
    int m_pressedImage;
    CString m_tooltipKey;
    CRect m_rect;
    CPoint m_pressPoint;
    State m_state = Normal;
    bool m_pressed = false;
};
