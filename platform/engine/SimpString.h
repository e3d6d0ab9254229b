#pragma once

#include "framework/Inline.h"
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

protected:
    SimpString(const char* text, bool literal) : m_text(text), m_literal(literal) {}

private:
    CString m_text;
    bool m_literal = false;
};

// An entry of a string table. It stands for itself, whatever it starts with.
class LocString : public SimpString
{
public:
    KINORA_INLINE LocString() : LocString(nullptr) {}
    explicit LocString(const char* text) : SimpString(text, true) {}
};
