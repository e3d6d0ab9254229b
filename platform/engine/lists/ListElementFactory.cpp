#include "engine/lists/ListElementFactory.h"

#include "engine/Page.h"
#include "engine/lists/COStandardList.h"

namespace
{

// On both sides of a row's text.
constexpr int kTextMargin = 3;

const Picture* IconOf(const ListElementData& row, const COStandardList& list)
{
    return row.HasIcon() ? list.GetPage()->GetProject()->Pic(row.GetIconName(false)) : nullptr;
}

} // namespace

int ListElementFactory::GetIndex(const ListElementData* row) const
{
    return m_list.GetElements().GetIndex(row);
}

bool ListElementFactory::Refresh(int index, bool scrollIntoView)
{
    m_list.RedrawList();
    if (index == kNoRow)
        index = m_list.GetSelectedIndex();
    if (scrollIntoView)
        m_list.ScrollIntoView(index);
    return m_list.GetNthElement(index) != nullptr;
}

const Font& ListElementFactory::GetFont() const
{
    Project& project = *m_list.GetPage()->GetProject();
    const Font* const font = project.SearchFont(m_fontName);
    return font ? *font : project.GetDefaultFont();
}

int ListElementStandardFactory::GetTextOffset(const ListElementData& row) const
{
    const Picture* const icon = IconOf(row, m_list);
    return GetIndent(row) + (icon ? icon->GetXSize() : 0) + kTextMargin;
}

int ListElementStandardFactory::GetRowWidth(const ListElementData& row) const
{
    return m_shortenAsPath ? 0 : GetTextOffset(row) + GetFont().GetLength(row.GetText()) + kTextMargin;
}

void ListElementStandardFactory::DrawRow(LiveScreen& screen, ListElementData& row, const CRect2& box,
                                         COLORREF textColour) const
{
    if (const Picture* const icon = IconOf(row, m_list))
    {
        const CPoint corner(box.left + GetIndent(row), box.bottom + (box.Height() - icon->GetYSize()) / 2);
        screen.Draw(*icon, CRect2::At(corner, icon->GetSize()));
    }

    const CRect2 textBox = Insets{GetTextOffset(row), 0, kTextMargin, 0}.Shrink(box);
    CString text = row.GetText();
    const bool shortened = m_shortenAsPath && GetFont().ShortenWithEllipsisAsPath(text, textBox.Width());
    if (auto* const standard = dynamic_cast<ListElementStandardData*>(&row))
        standard->SetTextWasShortened(shortened);
    screen.Write(text, {.font = &GetFont(), .colour = textColour, .verticalAlignment = TextObjectNS::Middle},
                 textBox);
}

int ListElementTreeViewFactory::GetIndent(const ListElementData& row) const
{
    const auto* const node = dynamic_cast<const ListElementTreeViewData*>(&row);
    return node && node != m_header ? node->GetLevel() * m_levelSpacing : 0;
}
