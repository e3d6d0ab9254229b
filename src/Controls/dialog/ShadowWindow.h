#pragma once

#include "framework/Gdi.h"
#include "framework/Window.h"

// The opacity of a pixel of a shadow of the given size; rows count from the bottom. It rises from the
// edges inwards, around rounded corners, and is 0 in the middle, which the dialog covers.
BYTE ShadowAlpha(CSize size, int row, int column);

// A soft shadow: a layered window directly behind its owner, which never keeps activation or focus.
class ShadowWindow : public CWnd
{
public:
    ShadowWindow();

    // Puts the shadow behind the window, making it first when needed. False when there can be none.
    BOOL Update(CWnd* owner);

protected:
    BOOL PreCreateWindow(CREATESTRUCTA& create) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void MapMessages(MessageMap& map) override;

private:
    void OnActivate(UINT state, CWnd* other, BOOL minimized);
    void OnSetFocus(CWnd* previous);
    void Render(const CRect& rect);

    // Windows before 2000 has no layered windows.
    decltype(&::UpdateLayeredWindow) m_updateLayeredWindow;
    CWnd* m_owner = nullptr;
    CBitmap m_bitmap;
};
