#pragma once

#include "framework/Inline.h"
#include "framework/String.h"

#include <cstring>

// The engine's string. It has the layout of a CString, converts to and from one without loss, and
// is the type in which the engine and the host pass texts.
class BtString
{
public:
    BtString() = default;
    BtString(const char* text) : m_text(text) {}
    KINORA_INLINE BtString(const unsigned char* text) : m_text(reinterpret_cast<const char*>(text)) {}
    KINORA_INLINE BtString(const CString& text) : m_text(text) {}

    BtString& operator=(const char* text) { return *this = BtString(text); }
    KINORA_INLINE BtString& operator=(const unsigned char* text) { return *this = BtString(text); }
    KINORA_INLINE BtString& operator=(const CString& text) { return *this = BtString(text); }

    KINORA_INLINE operator const char*() const { return m_text; }
    KINORA_INLINE operator CString() const { return m_text; }
    const char* GetString() const { return m_text; }

    KINORA_INLINE const CStringData* GetData() const { return m_text.GetData(); }
    KINORA_INLINE int GetLength() const { return GetData()->length; }
    KINORA_INLINE int GetAllocLength() const { return GetData()->allocLength; }
    KINORA_INLINE bool IsEmpty() const { return GetLength() == 0; }
    KINORA_INLINE char GetAt(int index) const { return m_text.GetAt(index); }
    KINORA_INLINE char operator[](int index) const { return GetAt(index); }

    // Byte-wise, as unsigned bytes: -1, 0 or 1.
    KINORA_INLINE int Compare(const char* other) const { return m_text.Compare(other); }
    KINORA_INLINE int CompareNoCase(const char* other) const { return m_text.CompareNoCase(other); }
    KINORA_INLINE int Collate(const char* other) const { return std::strcoll(m_text, other); }
    KINORA_INLINE int CollateNoCase(const char* other) const { return _stricoll(m_text, other); }

    // Makes this the shared empty string.
    KINORA_INLINE void Init() { m_text.Empty(); }

    KINORA_INLINE static int SafeStrlen(const char* text)
    {
        return text ? static_cast<int>(std::strlen(text)) : 0;
    }

private:
    CString m_text;
};
static_assert(sizeof(BtString) == sizeof(char*));

// The string whose buffer every empty BtString shares.
const BtString& BtGetEmptyString();

// Programs link to each comparison by name, so none is left for the compiler to derive.
// clang-format off
#define KINORA_COMPARISON(op) \
    KINORA_INLINE inline bool operator op(const BtString& a, const BtString& b) { return a.Compare(b) op 0; } \
    KINORA_INLINE inline bool operator op(const BtString& a, const char* b) { return a.Compare(b) op 0; } \
    KINORA_INLINE inline bool operator op(const char* a, const BtString& b) { return 0 op b.Compare(a); }
KINORA_COMPARISON(==)
KINORA_COMPARISON(!=)
KINORA_COMPARISON(<)
KINORA_COMPARISON(>)
KINORA_COMPARISON(<=)
KINORA_COMPARISON(>=)
#undef KINORA_COMPARISON
// clang-format on
