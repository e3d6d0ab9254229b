#pragma once

#include "engine/Inline.h"
#include "framework/String.h"

class CloneHandler;
class Page;

// A text of a project.
class SimpString
{
public:
    KINORA_INLINE SimpString() : SimpString(nullptr) {}
    explicit SimpString(const char* text) : m_text(text) {}

    // The text as it is shown. With a page, "#KEY" stands for that entry of the string table and
    // "@Callback argument" for what that text callback of the page returns.
    CString Char(Page* page, CloneHandler* cloneHandler) const;

    bool IsEmpty() const { return m_text.IsEmpty(); }

private:
    CString m_text;
};

// An entry of a string table.
class LocString : public SimpString
{
public:
    KINORA_INLINE LocString() : LocString(nullptr) {}
    explicit LocString(const char* text) : SimpString(text) {}
};
