#pragma once

#include "framework/Inline.h"
#include "framework/Object.h"
#include "framework/String.h"

// A text as an element of the engine's object lists.
class CObString : public CObject
{
public:
    CObString() = default;
    explicit CObString(CString text) : m_text(std::move(text)) {}
    CObString(const CObString& other) : CObject(), m_text(other.m_text) {}
    KINORA_INLINE ~CObString() override {}

    operator const char*() const { return m_text; }
    const CString& GetText() const { return m_text; }

    KINORA_INLINE CObString& operator=(const CObString& other) { return Assign(other.m_text); }
    KINORA_INLINE CObString& operator=(const char* text) { return Assign(text); }
    KINORA_INLINE CObString& operator=(char character) { return Assign(CString(character)); }
    KINORA_INLINE CObString& operator=(const unsigned char* text)
    {
        return Assign(reinterpret_cast<const char*>(text));
    }
    KINORA_INLINE CObString& operator=(const unsigned short* text)
    {
        return Assign(CString(reinterpret_cast<const wchar_t*>(text)));
    }

    KINORA_INLINE CObString& operator+=(const CObString& other) { return Assign(m_text + other.m_text); }
    KINORA_INLINE CObString& operator+=(const char* text) { return Assign(m_text + text); }
    KINORA_INLINE CObString& operator+=(char character) { return Assign(m_text + character); }

    KINORA_INLINE CObString Left(int count) const { return CObString(m_text.Left(count)); }
    KINORA_INLINE CObString Mid(int first) const { return CObString(m_text.Mid(first)); }
    KINORA_INLINE CObString Mid(int first, int count) const { return CObString(m_text.Mid(first, count)); }
    KINORA_INLINE CObString Right(int count) const { return CObString(m_text.Right(count)); }
    KINORA_INLINE CObString SpanIncluding(const char* set) const
    {
        return CObString(m_text.SpanIncluding(set));
    }
    KINORA_INLINE CObString SpanExcluding(const char* set) const
    {
        return CObString(m_text.SpanExcluding(set));
    }

private:
    CObString& Assign(CString text)
    {
        m_text = std::move(text);
        return *this;
    }

    CString m_text;
};
