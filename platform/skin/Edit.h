#pragma once

#include "framework/Controls.h"
#include "framework/Gdi.h"

// An edit field in the skin's colours.
class CExtEdit : public CEdit
{
public:
    // That of a window while the text can be changed, else that of dialogs.
    COLORREF GetBkColor() const;

protected:
    // Paints the margin that parts the text area from the frame.
    virtual void _DrawEditImpl(const CRect& textArea, CDC& dc);

    void MapMessages(MessageMap& map) override;

private:
    HBRUSH OnColor(HDC dc, UINT message);

    UniqueBrush m_background;
};
