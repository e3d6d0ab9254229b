#pragma once

#include "rtf/reader/RtfToken.h"

#include <string_view>

// Splits a text into raw tokens. The text ends at its first zero byte outside the data of a "\bin";
// from there on it yields end tokens for ever. A byte above 127 is a character of the document's
// code page, as "\'hh" would be.
class RtfScanner
{
public:
    RtfScanner() = default;
    explicit RtfScanner(std::string_view text) : m_rest(text) {}

    RtfToken Next();

private:
    // A character ahead, or zero beyond the end.
    char Peek(size_t ahead = 0) const { return ahead < m_rest.size() ? m_rest[ahead] : '\0'; }
    bool AtEnd() const { return Peek() == '\0'; }

    // Moves the next character, which must exist, into the token's text.
    char Take(RtfToken& token);

    void ReadControlWord(RtfToken& token);
    void ReadParameter(RtfToken& token);
    void ReadControlSymbol(RtfToken& token);

    std::string_view m_rest;
};

// The number that two hexadecimal digits stand for; -1 when they are not both such digits.
int RtfHexValue(int high, int low);
