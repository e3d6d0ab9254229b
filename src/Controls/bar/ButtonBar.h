#pragma once

#include "Controls/bar/ImageButton.h"
#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "skin/Bitmap.h"

#include <windows.h>

#include <set>
#include <vector>

// Lays out buttons as a toolbar does: one group from the left, one from the right, and a menu button at
// the far end that also offers those which do not fit. The buttons are siblings of the bar and stay
// their dialog's. Their faces are the application's bitmap IDB_BAR_FACES.
class CButtonBar : public CStatic
{
public:
    // The rows of the face strip.
    enum class Face
    {
        Checked = 1,
        Normal = 4,
        Hot = 5,
    };

    // Loads the strip of glyphs and makes the menu button.
    void Init(UINT glyphStrip, int cellWidth);

    // Yields the position in the left group, or -1 for a button that is not to be shown. With a glyph or
    // a hot glyph that the strip lacks, the bar neither paints nor sizes the button.
    int AddButton(CImageButton* button, int glyph, int width, bool show,
                  int hotGlyph = CImageButton::kNoGlyph);
    // A width of 0 or less keeps the button's size.
    void AddRightButton(CImageButton* button, int glyph, int width, bool show, int hotGlyph, CWnd* before);
    // Any window can stand in the left group; the menu does not offer it.
    int AddWindow(CWnd* window, int width);
    // A negative position appends.
    void InsertButton(CWnd* button, int position);
    void ReplaceButton(CWnd* oldButton, CImageButton* newButton);
    void RemoveButton(CWnd* button);
    void RemoveRightButton(CWnd* button);
    // Keeps the glyph, and false when the strip lacks one of the glyphs, which leaves the menu icon.
    bool SetButtonImages(CImageButton* button, int glyph, int hotGlyph);
    bool Contains(CWnd* window) const;
    // Draws a line before a position of the left group.
    void SetSeparator(int position) { m_separators.insert(position); }

    void RecalcLayout();
    // The chosen button's command goes to the bar's parent.
    void ShowOverflowMenu();

    // For the buttons.
    bool DoAllButtonsFit() const { return m_allFit; }
    CSize GetCellSize() const { return CSize(m_cellWidth, m_glyphs.GetSize().cy); }
    void PaintButtonFace(CDC& dc, const CRect& area, Face face) const;
    void PaintGlyph(CDC& dc, CPoint corner, int glyph, bool enabled) const;

protected:
    void MapMessages(MessageMap& map) override;

    void OnPaint();
    void OnSize(UINT type, int width, int height);
    void OnShowWindow(BOOL show, UINT status);
    void OnSetFocus(CWnd* previous);

private:
    using Windows = std::vector<CWnd*>;

    // The left group tests a hot glyph on a cell one pixel narrower than the right group does.
    enum class HotCell
    {
        Narrow,
        Full,
    };

    CRect GetCell(int glyph) const;
    CExtCmdIcon CutIcon(const CRect& cell) const;
    // Stores the glyph and the menu icon only when both glyphs are in the strip.
    bool CutButtonImages(CImageButton* button, int glyph, int hotGlyph, HotCell hotCell);
    void Adopt(CImageButton* button, int glyph, int width, bool show, int hotGlyph, HotCell hotCell);
    void Place(CWnd& window, int x, UINT flags);
    void PaintFace(CDC& dc, const CRect& area, Face face, int leftInset, int rightInset) const;
    void PaintSeparators(CDC& dc) const;

    CBitmap m_glyphBitmap;
    int m_cellWidth = 0;
    Windows m_leftGroup;
    Windows m_rightGroup;
    Windows m_allButtons;
    CMenuButton m_menuButton;
    bool m_allFit = true;
    std::set<int> m_separators;
    CExtBitmapCache m_faces;
    CExtBitmap m_glyphs;
};
