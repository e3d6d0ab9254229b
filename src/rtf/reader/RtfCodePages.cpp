/*
 * Maps character sets to code pages and back through one table, and tells which bytes open a
 * two-byte character. Each number stands once on its side of the table, so a conversion there and
 * back returns the number it began with.
 */
#include "rtf/reader/RtfCodePages.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace
{

// clang-format off
constexpr std::pair<int, int> kCodePages[] = {
    {kRtfAnsiCharSet, 1252}, {kRtfMacCharSet, kRtfMacRomanCodePage},
    {128, 932},  {129, 949},  {130, 1361}, {134, 936},  {136, 950},  {161, 1253}, {162, 1254},
    {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {222, 874},  {238, 1250},
    {255, 437},
};
// clang-format on

} // namespace

int RtfCodePageOf(int charSet)
{
    const auto entry = std::ranges::find(kCodePages, charSet, &std::pair<int, int>::first);
    return entry == std::end(kCodePages) ? 0 : entry->second;
}

int RtfCharSetOf(int codePage)
{
    // The result for no match cannot be 0 here, because 0 is the ANSI character set.
    const auto entry = std::ranges::find(kCodePages, codePage, &std::pair<int, int>::second);
    return entry == std::end(kCodePages) ? kRtfNoCharSet : entry->first;
}

// Ask this only at the start of a character, since second bytes can fall in the same ranges.
bool RtfIsLeadByte(int codePage, unsigned char byte)
{
    switch (codePage)
    {
    case 932:
        // The gap from 0xA0 to 0xDF holds single-byte characters, the half-width katakana: 0xB1
        // stands alone here but leads a pair in 936, 949 and 950.
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950:
        return byte >= 0x81 && byte <= 0xFE;
    default:
        return false;
    }
}
