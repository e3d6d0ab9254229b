#pragma once

#include <compare>
#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// Lets the compiler check a printf-style function; the positions count from 1, "this" included.
#define KW_PRINTF(formatPosition, firstArgument) \
    __attribute__((format(gnu_printf, formatPosition, firstArgument)))

// What stands in front of a string's characters.
struct CStringData
{
    std::int32_t references;
    std::int32_t length;
    std::int32_t allocLength;
};
static_assert(sizeof(CStringData) == 12);

// A text in the ANSI code page: one pointer to the characters of a reference-counted buffer that is
// copied on the first change. Copies may be used from different threads. A null pointer is taken as
// the empty text, and positions and counts are clamped to the text.
class CString
{
public:
    CString() noexcept;
    CString(const char* text);
    CString(const char* text, int length);
    explicit CString(std::string_view text);
    explicit CString(char character, int count = 1);
    explicit CString(const wchar_t* text);
    CString(const CString& other) noexcept;
    CString(CString&& other) noexcept : CString() { std::swap(m_text, other.m_text); }
    ~CString();

    CString& operator=(CString other) noexcept
    {
        std::swap(m_text, other.m_text);
        return *this;
    }

    operator const char*() const { return m_text; }
    const char* GetString() const { return m_text; }
    std::string_view View() const { return {m_text, static_cast<std::size_t>(GetLength())}; }
    std::wstring ToWide() const;

    const CStringData* GetData() const { return reinterpret_cast<const CStringData*>(m_text) - 1; }
    int GetLength() const { return GetData()->length; }
    bool IsEmpty() const { return GetLength() == 0; }
    char GetAt(int index) const { return View()[index]; }

    // Byte-wise, as unsigned bytes: -1, 0 or 1.
    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const;

    // The position found, or -1.
    int Find(char character, int start = 0) const;
    int Find(const char* text, int start = 0) const;
    int FindOneOf(const char* set) const;
    int ReverseFind(char character) const;

    CString Left(int count) const { return Mid(0, count); }
    CString Mid(int first) const { return Mid(first, GetLength()); }
    CString Mid(int first, int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* set) const;
    CString SpanExcluding(const char* set) const;

    void Empty() { *this = CString(); }
    CString& operator+=(const char* text);
    CString& operator+=(char character);
    void SetAt(int index, char character);
    void MakeUpper();
    void MakeLower();
    void TrimLeft(const char* set = kWhiteSpace);
    void TrimRight(const char* set = kWhiteSpace);

    // The number of replacements made.
    int Replace(char from, char to);
    int Replace(const char* from, const char* to);

    // For formats written in the source only; the arguments may point into this string.
    void Format(const char* format, ...) KW_PRINTF(2, 3);
    void FormatV(const char* format, va_list arguments) KW_PRINTF(2, 0);

    // A writable buffer that holds the text and has room for minLength characters and a terminator.
    // ReleaseBuffer takes the new length, or with -1 looks for the terminator.
    char* GetBuffer(int minLength);
    void ReleaseBuffer(int length = -1);

    friend bool operator==(const CString& a, const CString& b) { return a.View() == b.View(); }
    friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b)
    {
        return a.View() <=> b.View();
    }
    friend std::strong_ordering operator<=>(const CString& a, const char* b) { return a.Compare(b) <=> 0; }
    // Without this, std::ranges::less and std::less<> would convert both sides and order the pointers.
    friend bool operator<(const CString& a, const CString& b) { return a.View() < b.View(); }

    friend CString operator+(CString a, const CString& b) { return std::move(a += b); }
    friend CString operator+(CString a, const char* b) { return std::move(a += b); }
    friend CString operator+(CString a, char b) { return std::move(a += b); }
    friend CString operator+(const char* a, const CString& b) { return CString(a) + b; }
    friend CString operator+(char a, const CString& b) { return CString(a) + b; }

private:
    static constexpr const char* kWhiteSpace = " \t\r\n\v\f";

    CStringData* Header() { return reinterpret_cast<CStringData*>(m_text) - 1; }
    void Append(std::string_view text);

    char* m_text;
};

// CString::Format as an expression.
CString Formatted(const char* format, ...) KW_PRINTF(1, 2);

// The text without the white space at its ends.
CString Trimmed(CString text);

// The ANSI form of a wide text, which need not be terminated.
CString ToAnsi(std::wstring_view text);
