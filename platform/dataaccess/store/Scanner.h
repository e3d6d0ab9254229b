#pragma once

#include "dataaccess/store/Table.h"

#include <algorithm>
#include <cwctype>
#include <optional>
#include <string>
#include <string_view>

namespace dataaccess
{

// Takes a text apart from the front. Every operation first skips blanks, and takes nothing when
// what it looks for is not there.
class Scanner
{
public:
    explicit Scanner(std::wstring_view text) : m_rest(text) {}

    bool AtEnd() { return Rest().empty(); }

    // A sign, or a whole word in any case.
    bool Take(std::wstring_view token)
    {
        const std::size_t length = IsWordCharacter(token.front()) ? WordLength() : token.size();
        if (!SameName(Rest().substr(0, length), token))
            return false;
        m_rest.remove_prefix(length);
        return true;
    }

    std::wstring TakeWord() { return TakeFront(WordLength()); }

    // All up to one of the given characters or the end, without trailing blanks.
    std::wstring TakeUntil(std::wstring_view stops)
    {
        std::wstring text = TakeFront(std::min(Rest().find_first_of(stops), Rest().size()));
        text.erase(text.find_last_not_of(kBlanks) + 1);
        return text;
    }

    // A text between two marks, in which the closing mark stands doubled for itself.
    std::optional<std::wstring> TakeQuoted(wchar_t open, wchar_t close)
    {
        if (!Rest().starts_with(open))
            return std::nullopt;
        std::wstring text;
        for (std::size_t at = 1; at < m_rest.size(); ++at)
        {
            const bool closing = m_rest[at] == close;
            if (closing)
                ++at;
            if (closing && !m_rest.substr(at).starts_with(close))
            {
                m_rest.remove_prefix(at);
                return text;
            }
            text += m_rest[at];
        }
        return std::nullopt;
    }

private:
    static constexpr std::wstring_view kBlanks = L" \t\r\n";

    static bool IsWordCharacter(wchar_t character) { return std::iswalnum(character) || character == L'_'; }

    std::wstring_view Rest()
    {
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(kBlanks), m_rest.size()));
        return m_rest;
    }

    std::size_t WordLength()
    {
        const std::wstring_view rest = Rest();
        return std::ranges::find_if_not(rest, IsWordCharacter) - rest.begin();
    }

    std::wstring TakeFront(std::size_t length)
    {
        std::wstring text(m_rest.substr(0, length));
        m_rest.remove_prefix(length);
        return text;
    }

    std::wstring_view m_rest;
};

} // namespace dataaccess
