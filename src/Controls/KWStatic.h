#pragma once

#include "foundation/Export.h"
#include "framework/Gdi.h"
#include "framework/String.h"
#include "skin/Label.h"

#include <windows.h>

#include <optional>

// The text label of the library's dialogs. One that is taken over from a template shows the template's
// text as a localization key; a text that the program sets is shown as it is.
class KW_API CKWStatic : public CExtLabel
{
public:
    // The flags of SetTextAlign.
    enum Alignment : UINT
    {
        kLeft = 0x01,
        kCenter = 0x02,
        kRight = 0x04,
        kWordBreak = 0x08,
        kVerticalCenter = 0x10,
        kSingleLine = 0x20,
        kGreyField = 0x40,
        kWhiteField = 0x80,
    };

    CKWStatic();
    ~CKWStatic() override;

    // Repaints at once.
    void SetWindowTextA(const char* text);

    // These take effect with the next paint.
    void SetTextAlign(UINT flags);
    void AddTextAlign(UINT flags);
    void SetTextLeftAlign();
    void SetTextCenterAlign();
    void SetTextRightAlign();
    void SetTextVCenterAlign();
    void SetBold(bool bold);
    void SetBorder(int width, COLORREF topLeft, COLORREF bottomRight, bool threeD);
    void SetTextOffset(int x, int y);

    // A text that is too long gets an ellipsis: in the middle of a path, else at its end.
    void SetShortenText(bool path);

    // The first form gives the label a background of its own. The second only changes such a
    // background, and black takes the change back.
    void SetBkColor(int red, int green, int blue);
    void SetBkColor(COLORREF color);

    // The height that a text, or else the label's own, needs in the label's width. Without keepStyle
    // it is wrapped where it would be shortened.
    int CalcHeight(const char* text, bool keepStyle, int* width);

    // Whether the text needs more room than the label has.
    bool IsShortened();

protected:
    // The flags for DrawText.
    UINT GetTextStyle() const;

    void DoDataExchange(CDataExchange* exchange) override;
    void MapMessages(MessageMap& map) override;

    int OnCreate(CREATESTRUCTA* create);
    void OnPaint();
    void OnEnable(BOOL enabled);

private:
    struct Border
    {
        int width = 0;
        COLORREF topLeft = 0;
        COLORREF bottomRight = 0;
        bool threeD = false;
    };

    CString GetText() const;

    // Each of the two yields the area that it leaves for the next step.
    CRect PaintBackground(CDC& dc, CRect area);
    CRect PaintBorder(CDC& dc, CRect area) const;
    void PaintText(CDC& dc, CRect area) const;

    std::optional<CString> m_text; // Nothing until the text is set or taken over.
    UINT m_alignment = kLeft | kWordBreak;
    UINT m_ellipsis = 0;
    bool m_boldText = false;
    COLORREF m_fill = 0; // Black stands for the label's background colour.
    Border m_border;
    CSize m_textOffset;
};
