#pragma once

#include "engine/lists/ListElementData.h"

#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

// The index that stands for no row; the first row has index 1.
constexpr int kNoRow = 0;

// Owns the rows of a list and keeps them sorted. Rows of which neither is less keep their order of
// arrival. Adding a row takes logarithmic time, and constant time when it belongs at the end.
class ListElementContainer
{
public:
    ListElementData* Add(std::unique_ptr<ListElementData> row);
    bool Remove(const ListElementData* row);
    void Clear();

    int GetCount() const { return static_cast<int>(m_rows.size()); }

    // Null when there is no such row. Of several rows the first is found.
    ListElementData* GetNthElement(int index) const;
    ListElementData* GetElementByID(int id) const { return GetNthElement(GetIndexOfID(id)); }

    // kNoRow when there is no such row. Texts are compared without regard to case.
    int GetIndex(const ListElementData* row) const;
    int GetIndexOfID(int id) const;
    int GetIndexOfText(const char* text) const;

    // The next row after the given index, going round at the end, whose text begins so.
    int FindPrefix(std::string_view prefix, int after) const;

private:
    struct Less
    {
        bool operator()(const std::unique_ptr<ListElementData>& added,
                        const std::unique_ptr<ListElementData>& present) const
        {
            return added->IsLess(present.get());
        }
    };

    int Find(const std::function<bool(const ListElementData&)>& matches, int after = kNoRow) const;

    std::multiset<std::unique_ptr<ListElementData>, Less> m_rows;

    // The rows by index, built when first asked for after a change.
    mutable std::vector<ListElementData*> m_byIndex;
};
