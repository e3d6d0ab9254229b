/*
 * Maps controls, Unicode code points and Mac Roman bytes to single bytes of Windows-1252, and
 * small letters to capitals within it. The functions share no state, but Mac Roman takes two
 * steps: a table gives the code point, and the general Unicode lookup gives the byte. A failed
 * lookup is zero there and becomes a question mark for Mac Roman.
 */
#include "rtf/RtfCharacters.h"

#include "rtf/reader/RtfKeywords.h"

#include <algorithm>
#include <iterator>
#include <utility>

char RtfCharacterOf(int control)
{
    // clang-format off
    switch (control)
    {
    case RtfControlId("~"): return '\xA0';
    // Windows-1252 has no spaces of other widths, so both become the ordinary one.
    case RtfControlId("enspace"):
    case RtfControlId("emspace"): return ' ';
    case RtfControlId("_"): return '-';
    case RtfControlId("endash"): return '\x96';
    case RtfControlId("emdash"): return '\x97';
    case RtfControlId("bullet"): return '\x95';
    case RtfControlId("lquote"): return '\x91';
    case RtfControlId("rquote"): return '\x92';
    case RtfControlId("ldblquote"): return '\x93';
    case RtfControlId("rdblquote"): return '\x94';
    default: return '\0';
    }
    // clang-format on
}

char RtfWindows1252Of(int code)
{
    constexpr int kFirstPlain = 0x20;
    constexpr int kLastAscii = 0x7E;
    constexpr int kFirstLatin1 = 0xA0;
    constexpr int kLastLatin1 = 0xFF;
    // Pairs of code point and byte for the range 0x80 to 0x9F, where Windows-1252 departs from
    // Unicode. Bytes missing here, such as 0x81, have no character.
    constexpr std::pair<int, unsigned char> kSpecials[] = {
        {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
        {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
        {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
        {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
        {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F}};
    // In these ranges code point and byte are equal. Control characters, negative codes and the
    // code points 0x7F to 0x9F fall through to the search and give zero.
    if ((code >= kFirstPlain && code <= kLastAscii) || (code >= kFirstLatin1 && code <= kLastLatin1))
        return static_cast<char>(code);
    const auto special = std::ranges::find(kSpecials, code, &std::pair<int, unsigned char>::first);
    return special == std::end(kSpecials) ? '\0' : static_cast<char>(special->second);
}

char RtfWindows1252OfMacRoman(unsigned char byte)
{
    constexpr unsigned char kFirstBeyondAscii = 0x80;

    // The code points of the bytes from 0x80 on.
    constexpr char16_t kMacRoman[] = {
        0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3,
        0x00E5, 0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
        0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3,
        0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
        0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA,
        0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
        0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D,
        0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
        0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE,
        0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
        0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7};
    static_assert(std::size(kMacRoman) == 128);
    // Returned without the lookup, which would turn control characters such as a tab into zero.
    if (byte < kFirstBeyondAscii)
        return static_cast<char>(byte);
    // Byte 0xA5 is entry 37, code point 0x2022, and comes out as 0x95. Byte 0xAD is 0x2260, which
    // Windows-1252 lacks, so it becomes a question mark.
    const char character = RtfWindows1252Of(kMacRoman[byte - kFirstBeyondAscii]);
    return character ? character : '?';
}

char RtfCapitalOf(char character)
{
    // The small letters that are not 32 places after their capitals, and those that have none.
    constexpr std::pair<unsigned char, unsigned char> kOthers[] = {{0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E},
                                                                   {0xFF, 0x9F}, {0xDF, 0xDF}, {0xF7, 0xF7}};
    constexpr int kCaseDistance = 'a' - 'A';
    // Where char is signed, codes from 0x80 on would be negative and miss every comparison below.
    const unsigned char code = static_cast<unsigned char>(character);
    // The exceptions must come before the general rule, which would turn 0xF7, the division sign,
    // into 0xD7, the multiplication sign.
    const auto other = std::ranges::find(kOthers, code, &std::pair<unsigned char, unsigned char>::first);
    if (other != std::end(kOthers))
        return static_cast<char>(other->second);
    // For example, 0xE9 becomes 0xC9.
    if ((code >= 'a' && code <= 'z') || code >= 0xE0)
        return static_cast<char>(code - kCaseDistance);
    return character;
}
