#pragma once

// The character sets that a font table names and the code pages of their bytes, as Windows numbers
// both. Nothing here needs Windows.

// A font entry without "\fcharset", whose family keeps its own character set.
inline constexpr int kRtfNoCharSet = -1;

inline constexpr int kRtfAnsiCharSet = 0;
inline constexpr int kRtfSymbolCharSet = 2;
inline constexpr int kRtfMacCharSet = 77;

inline constexpr int kRtfMacRomanCodePage = 10000;

// The code page of a character set's bytes; zero for none (symbols, unknown numbers).
int RtfCodePageOf(int charSet);

// The character set whose bytes are of that code page; kRtfNoCharSet for none.
int RtfCharSetOf(int codePage);

// Whether the byte starts a character of two bytes in that code page.
bool RtfIsLeadByte(int codePage, unsigned char byte);
