#pragma once

#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "skin/PaintManager.h"

// A push button in the skin's look. It makes its window owner-drawn, and keeps for it what such a
// window loses: the check state, and its part as a dialog's default button. The cursor over it is
// the resource "HAND_CURSOR", when the resource chain has one.
class CExtButton : public CButton
{
protected:
    // Paints the whole button.
    virtual void _DrawImpl(CDC& dc);

    // Draws the window text in the button's font, centred vertically, and yields the area it takes.
    CRect DrawCaption(CDC& dc, const CRect& area, UINT format) const;
    // Marks the area when the button has the focus and the keyboard is in use.
    void DrawFocusMark(CDC& dc, const CRect& area) const;
    bool IsHovered() const { return m_hovered; }

    void PreSubclassWindow() override;
    void DrawItem(DRAWITEMSTRUCT* item) override;
    void MapMessages(MessageMap& map) override;
    // The part of the map that every kind of button shares.
    void MapAppearanceMessages(MessageMap& map);

    BOOL OnSetCursor(CWnd* window, UINT hitCode, UINT message);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);

private:
    BOOL OnEraseBkgnd(HDC dc);
    void OnMouseLeave();
    UINT OnGetDlgCode();
    LRESULT OnSetStyle(WPARAM style, LPARAM);
    LRESULT OnGetCheck(WPARAM, LPARAM);
    LRESULT OnSetCheck(WPARAM state, LPARAM);

    int m_check = BST_UNCHECKED;
    bool m_hovered = false;
    bool m_default = false;
};

// A check box in the skin's look. Its window keeps its style and its behaviour.
class CExtCheckBox : public CExtButton
{
protected:
    // Paints the box, before the caption is read. True when it was painted.
    virtual bool OnPaintBox(CDC& dc, CRect& box, CExtPaintManager::eBoxState_t state);

    void _DrawImpl(CDC& dc) override;
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT id, WPARAM wParam, LPARAM lParam) override;
    void MapMessages(MessageMap& map) override;

private:
    void OnPaint();
    CExtPaintManager::eBoxState_t GetBoxState() const;
};
