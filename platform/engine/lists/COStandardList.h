#pragma once

#include "engine/lists/CommonObjectScroller.h"
#include "engine/lists/ListElementContainer.h"
#include "engine/lists/ListElementFactory.h"

// What a list tells of its user; what the program does to it raises nothing. The first three carry the
// row's index. The handler may change the rows, but must not destroy the list.
constexpr std::uint32_t kListRowClickedEvent = 0x3001;
constexpr std::uint32_t kListRowActivatedEvent = 0x3004;
constexpr std::uint32_t kListRowReachedByKeyEvent = 0x3009;
// Carries the code of a key that the list has no use for. Unless it is handled it goes on to the page.
constexpr std::uint32_t kListKeyEvent = 0x300A;
constexpr std::uint32_t kListFocusEvent = 0x300B;
constexpr std::uint32_t kListBlurEvent = 0x300C;

// A collection whose content are rows.
class CommonObjectList : public CommonObjectCollection
{
public:
    KINORA_INLINE ListElementStandardFactory* GetFactory() const { return m_factory.get(); }

protected:
    using CommonObjectCollection::CommonObjectCollection;

    std::unique_ptr<ListElementStandardFactory> m_factory;
};

// A sorted list of rows with icons, of which one can be selected by mouse, by keys or by typing its
// first letters. It has no ground of its own and draws only the rows in view. Give it a generic or
// fixed-width layout for its rectangle; further children, such as scroll bars, are anchored in that.
class COStandardList : public CommonObjectList
{
public:
    // Rails and knobs lie in the two depths above this; arrow buttons belong above those.
    static constexpr int kDepth = 10;

    explicit COStandardList(CommonObjectEventManager* manager);

    void Init(const char* fontName, int rowHeight, const ListColours& colours = {});
    void RequestListEvents(COId receiver) { m_receiver = receiver; }

    // Rows. They count from 1. After adding some, RedrawList brings the scroll bars up to date.

    ListElementData* AddData(std::unique_ptr<ListElementData> row) { return m_elements.Add(std::move(row)); }
    bool RemoveElement(const ListElementData* row);
    void RemoveAllData();
    void RedrawList();

    const ListElementContainer& GetElements() const { return m_elements; }
    KINORA_INLINE ListElementData* GetNthElement(int index) const { return m_elements.GetNthElement(index); }
    KINORA_INLINE ListElementData* GetElementByID(int id) const { return m_elements.GetElementByID(id); }
    int GetIndexFromText(const char* text) const { return m_elements.GetIndexOfText(text); }

    // An index without a row selects nothing.
    void SelectElement(int index);
    void DeselectAll() { SelectElement(kNoRow); }
    int GetSelectedIndex() const { return m_elements.GetIndex(m_factory->GetLastSelectedElement()); }

    // Scrolling. The list also takes kScrollXEvent and kScrollYEvent.

    void ScrollTo(int pixelsFromTop) { m_content->ScrollTo(COAxis::Y, pixelsFromTop); }
    void ScrollIntoView(int index);

    // Its first child is the clip, whose margins keep the rows from the list's edges.
    CommonObjectScrollCollection* GetContent() const { return m_content; }
    KINORA_INLINE CommonObjectClip* GetClip() const { return m_content->GetClip(); }
    KINORA_INLINE CommonObjectScroller* GetScrollerY() const { return m_scrollerY; }

    CommonObjectScroller* AddScroller(const char* name, COAxis axis, const PiecedFaces& faces,
                                      const char* anchor, Insets margins);
    void AddRail(const char* name, CommonObjectScroller& scroller, const PiecedFaces& faces, int initialDelay,
                 int delay, const char* anchor, Insets margins);

    // The keyboard. The list is a tab stop behind the page's described ones.

    void SetFocus();
    // The edits or buttons to which Tab and Shift+Tab lead instead.
    void SetNextEntryField(const char* name) { m_nextField = name; }
    void SetPrevEntryField(const char* name) { m_previousField = name; }
    // The letters that were last typed in one go.
    KINORA_INLINE CString GetKeyString() const { return m_keyString; }

    bool HandleEvent(COEvent* event) override;
    void Redraw() override;

private:
    class View;

    static constexpr int kDefaultRowHeight = 18;

    // The index of the row at a height of the page, whether there is such a row or not.
    int GetIndexAt(int y) const;
    int GetRowsPerView() const { return std::max(m_content->GetViewHeight() / m_rowHeight, 1); }
    void MeasureRowsInView();
    void DrawRows(LiveScreen& screen, const CRect2& view, bool hasFocus, int hoveredIndex) const;

    bool Notify(std::uint32_t number, int value) const
    {
        return SendEvent(m_receiver, number, EventValue(value));
    }
    void Choose(int index, std::uint32_t number);
    bool OnKeyDown(const KeyInput& key);
    bool MoveByKey(UINT code);
    void OnChar(char character);

    ListElementContainer m_elements;
    CommonObjectScrollCollection* m_content;
    CommonObjectScroller* m_scrollerY = nullptr;
    int m_rowHeight = kDefaultRowHeight;
    ListColours m_colours;
    COId m_receiver = 0;
    CString m_nextField;
    CString m_previousField;
    CString m_keyString;
    DWORD m_lastCharTime = 0;
};

// A list that indents its rows by their levels. Their order is still that of IsLess.
class COTreeViewList : public COStandardList
{
public:
    explicit COTreeViewList(CommonObjectEventManager* manager);
};
