#pragma once

#include "framework/Controls.h"

#include <windows.h>

// The base of the labels that paint themselves in the skin's colours. It holds their background colour
// and type style, and keeps the standard control from painting over them.
class CExtLabel : public CStatic
{
public:
    // CLR_INVALID, as at first, stands for the background of dialogs.
    COLORREF GetBkColor() const { return m_background; }
    void SetBkColor(COLORREF color) { m_background = color; }

    bool GetFontBold() const { return m_bold; }
    bool GetFontItalic() const { return m_italic; }
    bool GetFontUnderline() const { return m_underline; }
    bool GetFontStrikeOut() const { return m_strikeOut; }
    void SetFontBold(bool bold) { m_bold = bold; }
    void SetFontItalic(bool italic) { m_italic = italic; }
    void SetFontUnderline(bool underline) { m_underline = underline; }
    void SetFontStrikeOut(bool strikeOut) { m_strikeOut = strikeOut; }

protected:
    virtual COLORREF OnQueryTextColor(bool enabled) const;

    LRESULT WindowProc(UINT id, WPARAM wParam, LPARAM lParam) override;

private:
    COLORREF m_background = CLR_INVALID;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikeOut = false;
};
