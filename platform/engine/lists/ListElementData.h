#pragma once

#include "framework/Inline.h"
#include "framework/String.h"

// One row of a list. Its icon is the name of a project picture, which is looked up whenever the row
// is drawn: the picture may come and go while the row lives.
class ListElementData
{
public:
    explicit ListElementData(const char* text, const char* iconName = "", int id = 0, bool checked = false)
        : m_text(text), m_iconName(iconName), m_id(id), m_checked(checked)
    {
    }
    ListElementData(const ListElementData&) = delete;
    ListElementData& operator=(const ListElementData&) = delete;
    virtual ~ListElementData() = default;

    // Asked of a row that is being added: whether it belongs before the other one. This compares the
    // texts in upper case.
    virtual bool IsLess(const ListElementData* other) const;

    KINORA_INLINE const char* GetText() const { return m_text; }
    KINORA_INLINE const char* GetIconName(bool /*selected*/) const { return m_iconName; }
    KINORA_INLINE bool HasIcon() const { return !m_iconName.IsEmpty(); }

    // The key that the row's maker gave it. It need not be unique.
    int GetID() const { return m_id; }

    // The neighbours in the list's order.
    KINORA_INLINE ListElementData* GetPrev() const { return m_prev; }
    KINORA_INLINE ListElementData* GetNext() const { return m_next; }
    KINORA_INLINE void SetPrev(ListElementData* row) { m_prev = row; }
    KINORA_INLINE void SetNext(ListElementData* row) { m_next = row; }

    KINORA_INLINE bool GetChecked() const { return m_checked; }
    KINORA_INLINE void ToggleCheck() { m_checked = !m_checked; }
    KINORA_INLINE int GetMaskID() const { return m_maskId; }
    KINORA_INLINE void SetMaskID(int id) { m_maskId = id; }

private:
    CString m_text;
    CString m_iconName;
    int m_id;
    bool m_checked;
    int m_maskId = 0;
    ListElementData* m_prev = nullptr;
    ListElementData* m_next = nullptr;
};

class ListElementStandardData : public ListElementData
{
public:
    explicit ListElementStandardData(const char* text, const char* iconName = "", int id = 0,
                                     bool checked = false, const char* info = "")
        : ListElementData(text, iconName, id, checked), m_info(info)
    {
    }

    KINORA_INLINE const char* GetInfo() const { return m_info; }
    KINORA_INLINE void* GetUserData() const { return m_userData; }
    KINORA_INLINE void SetUserData(void* data) { m_userData = data; }
    KINORA_INLINE bool GetTextWasShortened() const { return m_textWasShortened; }
    KINORA_INLINE void SetTextWasShortened(bool shortened) { m_textWasShortened = shortened; }

private:
    CString m_info;
    void* m_userData = nullptr;
    bool m_textWasShortened = false;
};

class ListElementTreeViewData : public ListElementStandardData
{
public:
    // The parent is null for a row of level 0.
    ListElementTreeViewData(ListElementTreeViewData* parent, bool hasNextSameLevel, bool hasChilds,
                            const char* text, const char* iconName, int id, bool checked = false)
        : ListElementStandardData(text, iconName, id, checked),
          m_parent(parent),
          m_level(parent ? parent->GetLevel() + 1 : 0),
          m_hasNextSameLevel(hasNextSameLevel),
          m_hasChilds(hasChilds)
    {
    }

    KINORA_INLINE ListElementTreeViewData* GetParent() const { return m_parent; }
    KINORA_INLINE int GetLevel() const { return m_level; }
    KINORA_INLINE bool HasChilds() const { return m_hasChilds; }
    KINORA_INLINE void SetHasChilds(bool has) { m_hasChilds = has; }
    KINORA_INLINE bool HasNextSameLevel() const { return m_hasNextSameLevel; }
    KINORA_INLINE void SetHasNextSameLevel(bool has) { m_hasNextSameLevel = has; }
    KINORA_INLINE int GetTreeButtonID() const { return m_treeButtonId; }
    KINORA_INLINE void SetTreeButtonID(int id) { m_treeButtonId = id; }

private:
    ListElementTreeViewData* m_parent;
    int m_level;
    bool m_hasNextSameLevel;
    bool m_hasChilds;
    int m_treeButtonId = 0;
};

class ListElementDirData : public ListElementStandardData
{
public:
    ListElementDirData(const char* text, const char* iconName, bool isDir)
        : ListElementStandardData(text, iconName), m_isDir(isDir)
    {
    }

    KINORA_INLINE bool IsDir() const { return m_isDir; }

private:
    bool m_isDir;
};
