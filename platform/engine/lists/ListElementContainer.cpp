#include "engine/lists/ListElementContainer.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <numeric>

namespace
{

// A call of the system for each comparison would cost more than all the rest of adding a row.
const std::array<unsigned char, 256> kUpperCase = []
{
    std::array<unsigned char, 256> table{};
    std::iota(table.begin(), table.end(), 0);
    CharUpperBuffA(reinterpret_cast<char*>(table.data()), table.size());
    return table;
}();

unsigned char Upper(char character)
{
    return kUpperCase[static_cast<unsigned char>(character)];
}

bool SameText(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, Upper, Upper);
}

} // namespace

bool ListElementData::IsLess(const ListElementData* other) const
{
    return std::ranges::lexicographical_compare(m_text.View(), other->m_text.View(), {}, Upper, Upper);
}

ListElementData* ListElementContainer::Add(std::unique_ptr<ListElementData> row)
{
    ListElementData* const added = row.get();
    const bool isLast = m_rows.empty() || !added->IsLess(m_rows.rbegin()->get());
    const auto place = isLast ? m_rows.insert(m_rows.end(), std::move(row)) : m_rows.insert(std::move(row));

    added->SetPrev(place == m_rows.begin() ? nullptr : std::prev(place)->get());
    added->SetNext(isLast || std::next(place) == m_rows.end() ? nullptr : std::next(place)->get());
    if (added->GetPrev())
        added->GetPrev()->SetNext(added);
    if (added->GetNext())
        added->GetNext()->SetPrev(added);
    m_byIndex.clear();
    return added;
}

bool ListElementContainer::Remove(const ListElementData* row)
{
    const auto place = std::ranges::find(m_rows, row, &std::unique_ptr<ListElementData>::get);
    if (place == m_rows.end())
        return false;
    if (row->GetPrev())
        row->GetPrev()->SetNext(row->GetNext());
    if (row->GetNext())
        row->GetNext()->SetPrev(row->GetPrev());
    m_rows.erase(place);
    m_byIndex.clear();
    return true;
}

void ListElementContainer::Clear()
{
    m_rows.clear();
    m_byIndex.clear();
}

ListElementData* ListElementContainer::GetNthElement(int index) const
{
    if (index < 1 || index > GetCount())
        return nullptr;
    if (m_byIndex.empty())
    {
        for (const auto& row : m_rows)
            m_byIndex.push_back(row.get());
    }
    return m_byIndex[index - 1];
}

int ListElementContainer::GetIndex(const ListElementData* row) const
{
    return Find([row](const ListElementData& other) { return &other == row; });
}

int ListElementContainer::GetIndexOfID(int id) const
{
    return Find([id](const ListElementData& row) { return row.GetID() == id; });
}

int ListElementContainer::GetIndexOfText(const char* text) const
{
    return Find([text](const ListElementData& row) { return SameText(row.GetText(), text); });
}

int ListElementContainer::FindPrefix(std::string_view prefix, int after) const
{
    return Find([prefix](const ListElementData& row)
                { return SameText(std::string_view(row.GetText()).substr(0, prefix.size()), prefix); },
                after);
}

int ListElementContainer::Find(const std::function<bool(const ListElementData&)>& matches, int after) const
{
    for (int step = 0; step < GetCount(); ++step)
    {
        const int index = (after + step) % GetCount() + 1;
        if (matches(*GetNthElement(index)))
            return index;
    }
    return kNoRow;
}
