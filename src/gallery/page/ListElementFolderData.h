#pragma once

#include "engine/lists/ListElementData.h"

// A row of the save page's list, which holds no other kind. Folders come before files.
class ListElementFolderData : public ListElementTreeViewData
{
public:
    // A folder, which is ordered by its text or else by its key.
    ListElementFolderData(const char* text, const char* iconName, long key, bool sortByText)
        : ListElementTreeViewData(nullptr, false, true, text, iconName, key),
          IsFolder(true),
          SortByText(sortByText)
    {
    }

    // A file.
    ListElementFolderData(const char* text, const char* iconName, long key)
        : ListElementTreeViewData(nullptr, false, false, text, iconName, key),
          IsFolder(false),
          SortByText(true)
    {
    }

    bool IsLess(const ListElementData* other) const override
    {
        if (IsFolder != static_cast<const ListElementFolderData*>(other)->IsFolder)
            return IsFolder;
        return SortByText ? ListElementData::IsLess(other) : GetID() < other->GetID();
    }

    const bool IsFolder;
    const bool SortByText;
};
