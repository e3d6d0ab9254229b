#include "rtf/reader/RtfScanner.h"

#include "rtf/reader/RtfKeywords.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace
{

bool IsLetter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool IsDigit(int character)
{
    return character >= '0' && character <= '9';
}

int HexDigit(int character)
{
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    return IsDigit(character) ? character - '0' : -1;
}

void Classify(RtfToken& token, int tokenClass, int major, int minor = 0)
{
    token.tokenClass = tokenClass;
    token.major = major;
    token.minor = minor;
}

// Looks up what follows the token's backslash.
void LookUp(RtfToken& token)
{
    if (const RtfKeyword* keyword = RtfFindKeyword(std::string_view(token.text).substr(1)))
        Classify(token, kRtfControl, keyword->major, keyword->minor);
}

} // namespace

int RtfHexValue(int high, int low)
{
    return HexDigit(high) < 0 || HexDigit(low) < 0 ? -1 : HexDigit(high) * 16 + HexDigit(low);
}

RtfToken RtfScanner::Next()
{
    RtfToken token;
    if (AtEnd())
    {
        m_rest = {};
        token.tokenClass = kRtfEnd;
        return token;
    }

    token.tokenClass = kRtfUnknown;
    const char first = Take(token);
    if (first == '{' || first == '}')
        Classify(token, kRtfGroup, first == '{' ? kRtfBeginGroup : kRtfEndGroup);
    else if (first == '\t')
        Classify(token, kRtfControl, kRtfSpecialCharacter, RtfKeywordOf("tab").minor);
    else if (first != '\\')
        Classify(token, kRtfText, static_cast<unsigned char>(first));
    else if (IsLetter(Peek()))
        ReadControlWord(token);
    else if (!AtEnd())
        ReadControlSymbol(token);
    return token;
}

char RtfScanner::Take(RtfToken& token)
{
    token.text += m_rest.front();
    m_rest.remove_prefix(1);
    return token.text.back();
}

void RtfScanner::ReadControlWord(RtfToken& token)
{
    while (IsLetter(Peek()))
        Take(token);
    LookUp(token);
    ReadParameter(token);
    if (Peek() == ' ')
        Take(token);

    // The bytes of a "\binN" are data, whatever they hold: braces, backslashes and zeros too.
    if (token.tokenClass == kRtfControl && RtfControlId(token.major, token.minor) == RtfControlId("bin") &&
        token.parameter > 0)
        m_rest.remove_prefix(std::min<size_t>(token.parameter, m_rest.size()));
}

void RtfScanner::ReadParameter(RtfToken& token)
{
    const bool negative = Peek() == '-';
    if (negative)
        Take(token);
    if (!IsDigit(Peek()))
        return;

    std::int64_t value = 0;
    while (IsDigit(Peek()))
        value = std::min<std::int64_t>(value * 10 + (Take(token) - '0'), INT_MAX);
    token.parameter = static_cast<int>(negative ? -value : value);
}

void RtfScanner::ReadControlSymbol(RtfToken& token)
{
    const char symbol = Take(token);
    const int code = symbol == '\'' ? RtfHexValue(Peek(), Peek(1)) : -1;
    if (code >= 0)
    {
        Take(token);
        Take(token);
        Classify(token, kRtfText, code);
    }
    else if (symbol == ':' || symbol == '{' || symbol == '}' || symbol == '\\')
        Classify(token, kRtfText, symbol);
    else
        LookUp(token);
}
