#include "rtf/RtfCharacters.h"

#include "rtf/reader/RtfKeywords.h"

#include <algorithm>
#include <utility>

char RtfCharacterOf(int control)
{
    // clang-format off
    switch (control)
    {
    case RtfControlId("~"):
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
    constexpr std::pair<int, unsigned char> kSpecials[] = {
        {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
        {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
        {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
        {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
        {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F}};
    if ((code >= kFirstPlain && code <= kLastAscii) || (code >= kFirstLatin1 && code <= kLastLatin1))
        return static_cast<char>(code);
    const auto special = std::ranges::find(kSpecials, code, &std::pair<int, unsigned char>::first);
    return special == std::end(kSpecials) ? '\0' : static_cast<char>(special->second);
}

char RtfCapitalOf(char character)
{
    // The small letters that are not 32 places after their capitals, and those that have none.
    constexpr std::pair<unsigned char, unsigned char> kOthers[] = {{0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E},
                                                                   {0xFF, 0x9F}, {0xDF, 0xDF}, {0xF7, 0xF7}};
    constexpr int kCaseDistance = 'a' - 'A';
    const unsigned char code = static_cast<unsigned char>(character);
    const auto other = std::ranges::find(kOthers, code, &std::pair<unsigned char, unsigned char>::first);
    if (other != std::end(kOthers))
        return static_cast<char>(other->second);
    if ((code >= 'a' && code <= 'z') || code >= 0xE0)
        return static_cast<char>(code - kCaseDistance);
    return character;
}
