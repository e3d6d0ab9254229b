#pragma once

#include "engine/Rect2.h"
#include "engine/lists/ListElementData.h"

class COStandardList;
class Font;
class LiveScreen;

struct ListColours
{
    COLORREF text = RGB(0, 0, 0);

    // The ground of the selected row with and without the focus, and of the row under the mouse.
    COLORREF selected = RGB(175, 178, 246);
    COLORREF selectedInactive = RGB(180, 180, 180);
    COLORREF hover = RGB(200, 210, 255);
};

// Gives a list's rows their look.
class ListElementFactory
{
public:
    explicit ListElementFactory(COStandardList& list) : m_list(list) {}
    virtual ~ListElementFactory() = default;

    // The name of a project font. An unknown one stands for the default font.
    KINORA_INLINE void SetFont(const char* name) { m_fontName = name; }
    KINORA_INLINE const char* GetGurrentFont() const { return m_fontName; }
    KINORA_INLINE virtual bool IsTreeView() const { return false; }

    // kNoRow when the list has no such row.
    int GetIndex(const ListElementData* row) const;

    // Shows the rows anew and, if asked, scrolls one into view: that of the index or, for kNoRow, the
    // selected one. False when there is no such row.
    bool Refresh(int index, bool scrollIntoView);

protected:
    const Font& GetFont() const;

    COStandardList& m_list;

private:
    CString m_fontName;
};

// Draws a row as its icon and its text.
class ListElementStandardFactory : public ListElementFactory
{
public:
    using ListElementFactory::ListElementFactory;

    // A text that is wider than the view is shortened in place of being scrolled to.
    KINORA_INLINE void ShortenAsPath(bool shorten) { m_shortenAsPath = shorten; }

    // Null while nothing is selected.
    KINORA_INLINE ListElementData* GetLastSelectedElement() const { return m_selected; }
    void SetSelectedElement(ListElementData* row) { m_selected = row; }

    // The width that the row asks of the list's content.
    int GetRowWidth(const ListElementData& row) const;

    void DrawRow(LiveScreen& screen, ListElementData& row, const CRect2& box, COLORREF textColour) const;

protected:
    virtual int GetIndent(const ListElementData& /*row*/) const { return 0; }

private:
    int GetTextOffset(const ListElementData& row) const;

    ListElementData* m_selected = nullptr;
    bool m_shortenAsPath = false;
};

// Also indents a row by its level.
class ListElementTreeViewFactory : public ListElementStandardFactory
{
public:
    using ListElementStandardFactory::ListElementStandardFactory;

    KINORA_INLINE bool IsTreeView() const override { return true; }
    KINORA_INLINE void SetLevelSpacing(int pixels) { m_levelSpacing = pixels; }

    // The one row that is not indented, whatever its level.
    KINORA_INLINE void SetHeaderElement(ListElementData* row) { m_header = row; }

protected:
    int GetIndent(const ListElementData& row) const override;

private:
    static constexpr int kDefaultLevelSpacing = 16;

    int m_levelSpacing = kDefaultLevelSpacing;
    const ListElementData* m_header = nullptr;
};
