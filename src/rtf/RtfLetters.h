#pragma once

#include <string>

// Which Windows character set shows a Unicode letter that the font's own code page lacks. Nothing
// here needs Windows.

// Whether the code page has a character for the letter: every letter of the single-byte pages, and of
// the double-byte ones those of the blocks that they hold whole (kana, Hangul, the common Han, their
// punctuation and full-width forms, quotes).
bool RtfCodePageHolds(int codePage, char32_t letter);

// The character set that shows the letter, kRtfNoCharSet where none holds it. The font's own comes
// first where it holds the letter, and for the Han that Chinese, Japanese and Korean share wherever it
// is one of theirs; then for those Han the set that the document names, if any; then the first of
// Western, Central European, Cyrillic, Greek, Turkish, Baltic, Vietnamese, Hebrew, Arabic, Thai,
// Japanese, Korean, Simplified and Traditional Chinese that holds it.
int RtfCharSetOfLetter(char32_t letter, int fontCharSet, int namedHanCharSet);

// The Chinese, Japanese or Korean character set of a language number; kRtfNoCharSet for the others.
int RtfCharSetOfLanguage(int language);

std::string RtfUtf8Of(char32_t letter);
