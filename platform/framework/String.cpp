#include "framework/String.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace
{

// The buffer of every empty string. It is neither counted nor written.
struct EmptyBuffer
{
    CStringData header{-1, 0, 0};
    char terminator = '\0';
};
constinit EmptyBuffer g_emptyBuffer;

char* EmptyText()
{
    return reinterpret_cast<char*>(&g_emptyBuffer) + sizeof(CStringData);
}

std::string_view ViewOf(const char* text)
{
    return text ? text : "";
}

int ToLength(std::size_t size)
{
    if (size > INT_MAX / 2)
        throw std::length_error("text too long");
    return static_cast<int>(size);
}

int ToPosition(std::size_t position)
{
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

} // namespace

CString::CString() noexcept : m_text(EmptyText()) {}

CString::CString(const char* text) : CString(ViewOf(text)) {}

CString::CString(const char* text, int length) : CString()
{
    if (text && length > 0)
        Append({text, static_cast<std::size_t>(length)});
}

CString::CString(std::string_view text) : CString()
{
    Append(text);
}

CString::CString(char character, int count) : CString(std::string(std::max(count, 0), character)) {}

CString::CString(const wchar_t* text) : CString(ToAnsi(text ? text : L"")) {}

CString::CString(const CString& other) noexcept : m_text(other.m_text)
{
    if (m_text != EmptyText())
        ++std::atomic_ref(Header()->references);
}

CString::~CString()
{
    if (m_text != EmptyText() && --std::atomic_ref(Header()->references) == 0)
        ::operator delete(Header());
}

std::wstring CString::ToWide() const
{
    std::wstring wide(GetLength(), L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, m_text, GetLength(), wide.data(), GetLength()));
    return wide;
}

int CString::Compare(const char* other) const
{
    return std::clamp(ViewOf(m_text).compare(ViewOf(other)), -1, 1);
}

int CString::CompareNoCase(const char* other) const
{
    return _stricmp(m_text, other ? other : "");
}

int CString::Find(char character, int start) const
{
    return ToPosition(View().find(character, std::max(start, 0)));
}

int CString::Find(const char* text, int start) const
{
    return ToPosition(View().find(ViewOf(text), std::max(start, 0)));
}

int CString::FindOneOf(const char* set) const
{
    return ToPosition(View().find_first_of(ViewOf(set)));
}

int CString::ReverseFind(char character) const
{
    return ToPosition(View().rfind(character));
}

CString CString::Mid(int first, int count) const
{
    return CString(View().substr(std::clamp(first, 0, GetLength()), std::max(count, 0)));
}

CString CString::Right(int count) const
{
    return Mid(GetLength() - std::clamp(count, 0, GetLength()));
}

CString CString::SpanIncluding(const char* set) const
{
    return CString(View().substr(0, View().find_first_not_of(ViewOf(set))));
}

CString CString::SpanExcluding(const char* set) const
{
    return CString(View().substr(0, View().find_first_of(ViewOf(set))));
}

CString& CString::operator+=(const char* text)
{
    Append(ViewOf(text));
    return *this;
}

CString& CString::operator+=(char character)
{
    Append({&character, 1});
    return *this;
}

void CString::SetAt(int index, char character)
{
    if (index >= 0 && index < GetLength())
        GetBuffer(0)[index] = character;
}

void CString::MakeUpper()
{
    CharUpperBuffA(GetBuffer(0), GetLength());
}

void CString::MakeLower()
{
    CharLowerBuffA(GetBuffer(0), GetLength());
}

void CString::TrimLeft(const char* set)
{
    *this = Mid(SpanIncluding(set).GetLength());
}

void CString::TrimRight(const char* set)
{
    *this = Left(ToPosition(View().find_last_not_of(ViewOf(set))) + 1);
}

int CString::Replace(char from, char to)
{
    const auto count = std::ranges::count(View(), from);
    char* text = GetBuffer(0);
    std::replace(text, text + GetLength(), from, to);
    return static_cast<int>(count);
}

int CString::Replace(const char* from, const char* to)
{
    const std::string_view pattern = ViewOf(from);
    if (pattern.empty())
        return 0;

    CString result;
    int count = 0;
    std::string_view rest = View();
    for (auto at = rest.find(pattern); at != std::string_view::npos; at = rest.find(pattern))
    {
        result.Append(rest.substr(0, at));
        result += to;
        rest.remove_prefix(at + pattern.size());
        ++count;
    }
    result.Append(rest);
    *this = std::move(result);
    return count;
}

void CString::Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    FormatV(format, arguments);
    va_end(arguments);
}

void CString::FormatV(const char* format, va_list arguments)
{
    va_list forMeasuring;
    va_copy(forMeasuring, arguments);
    const int length = std::max(std::vsnprintf(nullptr, 0, format, forMeasuring), 0);
    va_end(forMeasuring);

    CString result;
    std::vsnprintf(result.GetBuffer(length), length + 1, format, arguments);
    result.ReleaseBuffer(length);
    *this = std::move(result);
}

char* CString::GetBuffer(int minLength)
{
    if (std::atomic_ref(Header()->references) == 1 && minLength <= Header()->allocLength)
        return m_text;

    const int length = GetLength();
    const int capacity = std::max(minLength, length);
    void* block = ::operator new(sizeof(CStringData) + capacity + 1);

    CString own;
    own.m_text = reinterpret_cast<char*>(new (block) CStringData{1, length, capacity} + 1);
    std::memcpy(own.m_text, m_text, length);
    std::memset(own.m_text + length, 0, capacity - length + 1);
    std::swap(m_text, own.m_text);
    return m_text;
}

void CString::ReleaseBuffer(int length)
{
    char* text = GetBuffer(0);
    const int capacity = Header()->allocLength;
    Header()->length = length < 0 ? ToLength(strnlen(text, capacity)) : std::min(length, capacity);
    text[Header()->length] = '\0';
}

void CString::Append(std::string_view text)
{
    if (text.empty())
        return;

    // The text may lie in this string's own buffer, which growing would free.
    const int oldLength = GetLength();
    const int newLength = ToLength(oldLength + text.size());
    const bool grows = newLength > Header()->allocLength;
    const CString keepAlive = grows ? *this : CString();

    char* buffer = GetBuffer(grows ? std::max(newLength, 2 * oldLength) : newLength);
    std::memcpy(buffer + oldLength, text.data(), text.size());
    ReleaseBuffer(newLength);
}

CString Formatted(const char* format, ...)
{
    CString text;
    va_list arguments;
    va_start(arguments, format);
    text.FormatV(format, arguments);
    va_end(arguments);
    return text;
}

CString Trimmed(CString text)
{
    text.TrimLeft();
    text.TrimRight();
    return text;
}

CString ToAnsi(std::wstring_view text)
{
    const auto convert = [&](char* buffer, int size)
    {
        // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the size goes with it.
        return WideCharToMultiByte(CP_ACP, 0, text.data(), ToLength(text.size()), buffer, size, nullptr,
                                   nullptr);
    };

    CString result;
    if (const int length = convert(nullptr, 0))
        result.ReleaseBuffer(convert(result.GetBuffer(length), length));
    return result;
}
