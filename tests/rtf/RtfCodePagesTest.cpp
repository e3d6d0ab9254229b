/*
 * Compares the tables of code pages, character sets and letters behind the RTF layout with the
 * answers of Windows, and checks that the fonts chosen for the layout can show its letters. The
 * table tests walk through bytes, letters or character sets and put the same question to the
 * system and to our functions. The font tests go through RtfFonts, select the font into a memory
 * DC and look at the character set or the glyphs that come out; two documents are laid out in full
 * for this. The tests share no state.
 */
#include "rtf/RtfCharacters.h"
#include "rtf/RtfFonts.h"
#include "rtf/RtfLetters.h"
#include "rtf/reader/RtfCodePages.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace
{

// The system's own tables stand beside ours, which the layout uses without Windows.

TEST(RtfCodePages, KnowTheLeadBytesOfDoubleByteCodePages)
{
    // The last two are single-byte code pages, for which the answer has to be no for all 256
    // values.
    for (const UINT codePage : {932u, 936u, 949u, 950u, 1252u, 1251u})
    {
        for (int byte = 0; byte < 256; ++byte)
            EXPECT_EQ(RtfIsLeadByte(codePage, byte), IsDBCSLeadByteEx(codePage, byte) != FALSE)
                << codePage << ' ' << byte;
    }
}

TEST(RtfCodePages, PairCharacterSetsWithTheirCodePages)
{
    for (const int charSet :
         {ANSI_CHARSET, SHIFTJIS_CHARSET, HANGEUL_CHARSET, JOHAB_CHARSET, GB2312_CHARSET, CHINESEBIG5_CHARSET,
          GREEK_CHARSET, TURKISH_CHARSET, VIETNAMESE_CHARSET, HEBREW_CHARSET, ARABIC_CHARSET, BALTIC_CHARSET,
          RUSSIAN_CHARSET, THAI_CHARSET, EASTEUROPE_CHARSET})
    {
        CHARSETINFO info{};
        // With TCI_SRCCHARSET the first argument is the number of the character set itself in the
        // place of a pointer, hence the casts.
        ASSERT_TRUE(TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<UINT_PTR>(charSet)), &info,
                                         TCI_SRCCHARSET))
            << charSet;
        EXPECT_EQ(RtfCodePageOf(charSet), static_cast<int>(info.ciACP)) << charSet;
        // The way back has to give the same set, as with RUSSIAN_CHARSET and 1251, so no two sets
        // in the list may share a code page.
        EXPECT_EQ(RtfCharSetOf(info.ciACP), charSet) << info.ciACP;
    }
    EXPECT_EQ(RtfCodePageOf(SYMBOL_CHARSET), 0);
    EXPECT_EQ(RtfCharSetOf(kRtfMacRomanCodePage), MAC_CHARSET);
    // 65001 is UTF-8, to which no character set belongs.
    EXPECT_EQ(RtfCharSetOf(65001), kRtfNoCharSet);
}

TEST(RtfCodePages, ShowMacRomanAsWindows1252)
{
    constexpr UINT kMacRoman = 10000;
    for (int byte = 0x20; byte < 256; ++byte)
    {
        const char mac = static_cast<char>(byte);
        wchar_t wide = 0;
        ASSERT_EQ(MultiByteToWideChar(kMacRoman, 0, &mac, 1, &wide, 1), 1);
        char expected = '?';
        BOOL unmapped = FALSE;
        // The flag keeps Windows from picking a look-alike, so a letter that 1252 lacks gives the
        // question mark. Byte 0x8E is é in Mac Roman, which is U+00E9, and so becomes 0xE9.
        WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, &wide, 1, &expected, 1, "?", &unmapped);
        EXPECT_EQ(RtfWindows1252OfMacRoman(byte), expected) << byte;
    }
}

TEST(RtfCodePages, WriteCapitalsAsWindowsDoes)
{
    for (const UINT codePage : {1252u, 1250u, 1251u, 1253u, 1254u, 1257u, 1258u, 1256u, 1255u, 874u})
    {
        for (int byte = 0x20; byte < 256; ++byte)
        {
            const char small = static_cast<char>(byte);
            wchar_t wide = 0;
            // Bytes to which the code page assigns no character fail under MB_ERR_INVALID_CHARS
            // and are skipped.
            if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, &small, 1, &wide, 1) != 1)
                continue;
            // In 1252, for example, byte 0xFF is ÿ. Its capital Ÿ is U+0178, which goes back to
            // the byte 0x9F.
            CharUpperBuffW(&wide, 1);
            char expected = small;
            BOOL unmapped = FALSE;
            // A capital that the code page lacks cannot be written, so the small letter stands. It
            // has to be put back, because the call may have stored its default character in
            // expected.
            if (WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, &wide, 1, &expected, 1, nullptr,
                                    &unmapped) != 1 ||
                unmapped)
                expected = small;
            EXPECT_EQ(RtfCapitalOf(small, codePage), expected) << codePage << ' ' << byte;
        }
    }
}

// The font that the layout asks for in a character set is realised in it; a symbol font and a
// request without a set keep the family's own.
TEST(RtfCodePages, GiveTheLayoutsFontItsCharacterSet)
{
    RtfFonts fonts(96);
    // Declared after fonts and so destroyed first, while the font that is still selected into it
    // exists.
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    // Returns the set of the font that the system really selected, which can differ from the one
    // asked for.
    const auto realised = [&](const char* family, int charSet)
    {
        SelectObject(dc.Get(), fonts.GetHandle(fonts.SelectFont(family, charSet, 10, {}, false)));
        return GetTextCharset(dc.Get());
    };
    EXPECT_EQ(realised("Arial", RUSSIAN_CHARSET), RUSSIAN_CHARSET);
    EXPECT_EQ(realised("Times New Roman", EASTEUROPE_CHARSET), EASTEUROPE_CHARSET);
    EXPECT_EQ(realised("Arial", GREEK_CHARSET), GREEK_CHARSET);
    EXPECT_EQ(realised("Arial", kRtfNoCharSet), ANSI_CHARSET);
    EXPECT_EQ(realised("Arial", SYMBOL_CHARSET), ANSI_CHARSET);
}

// Exactly for the single-byte code pages; for the double-byte ones no letter that Windows lacks.
TEST(RtfCodePages, HoldTheLettersThatWindowsHolds)
{
    for (const UINT codePage :
         {1252u, 1250u, 1251u, 1253u, 1254u, 1257u, 1258u, 1255u, 1256u, 874u, 932u, 936u, 949u, 950u})
    {
        // 0x81 is a lead byte in the four double-byte code pages of this list and in none of the
        // single-byte ones.
        const bool doubleByte = IsDBCSLeadByteEx(codePage, 0x81);
        for (char32_t letter = 0x20; letter <= 0xFFFF; ++letter)
        {
            // Leaves out the control characters, the surrogates, which are no letters by
            // themselves, and the private use area.
            if ((letter >= 0x7F && letter < 0xA0) || (letter >= 0xD800 && letter <= 0xF8FF))
                continue;
            const wchar_t wide = static_cast<wchar_t>(letter);
            char bytes[2] = {};
            BOOL unmapped = FALSE;
            // Two bytes are enough for one letter in these code pages. A letter counts as held if
            // bytes came out and no default character was put in its place.
            const bool held = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, &wide, 1, bytes, 2, nullptr,
                                                  &unmapped) > 0 &&
                              !unmapped;
            if (doubleByte ? RtfCodePageHolds(codePage, letter) && !held
                           : RtfCodePageHolds(codePage, letter) != held)
                ADD_FAILURE() << codePage << " U+" << std::hex << static_cast<unsigned>(letter);
        }
    }
}

TEST(RtfCodePages, ShowEachLetterInACharacterSetThatHoldsIt)
{
    struct Case
    {
        char32_t letter;
        int fontCharSet;
        // The set named for Han letters. It is used where the font's own set lacks the letter, as
        // 许 in a Russian font, and gives way to a font that has it, as 日 under HANGEUL_CHARSET.
        // Kana do not follow it: あ goes to SHIFTJIS_CHARSET although CHINESEBIG5_CHARSET is named.
        int namedHanCharSet;
        int charSet;
    };
    // The font's own set comes first if it holds the letter, so あ stays in GB2312_CHARSET and the
    // quotation mark in SHIFTJIS_CHARSET. The Russian code page has no é, which therefore moves to
    // ANSI_CHARSET. For ❄ and Ӓ no set is found, and the result is kRtfNoCharSet.
    const Case cases[] = {
        {U'Л', ANSI_CHARSET, kRtfNoCharSet, RUSSIAN_CHARSET},
        {U'Л', RUSSIAN_CHARSET, kRtfNoCharSet, RUSSIAN_CHARSET},
        {U'λ', kRtfNoCharSet, kRtfNoCharSet, GREEK_CHARSET},
        {U'ł', ANSI_CHARSET, kRtfNoCharSet, EASTEUROPE_CHARSET},
        {U'ğ', ANSI_CHARSET, kRtfNoCharSet, TURKISH_CHARSET},
        {U'é', RUSSIAN_CHARSET, kRtfNoCharSet, ANSI_CHARSET},
        {U'许', ANSI_CHARSET, kRtfNoCharSet, GB2312_CHARSET},
        {U'许', ANSI_CHARSET, CHINESEBIG5_CHARSET, CHINESEBIG5_CHARSET},
        {U'许', RUSSIAN_CHARSET, SHIFTJIS_CHARSET, SHIFTJIS_CHARSET},
        {U'日', HANGEUL_CHARSET, SHIFTJIS_CHARSET, HANGEUL_CHARSET},
        {U'。', ANSI_CHARSET, SHIFTJIS_CHARSET, SHIFTJIS_CHARSET},
        {U'あ', ANSI_CHARSET, CHINESEBIG5_CHARSET, SHIFTJIS_CHARSET},
        {U'あ', GB2312_CHARSET, kRtfNoCharSet, GB2312_CHARSET},
        {U'한', ANSI_CHARSET, kRtfNoCharSet, HANGEUL_CHARSET},
        {U'“', SHIFTJIS_CHARSET, kRtfNoCharSet, SHIFTJIS_CHARSET},
        {U'•', SHIFTJIS_CHARSET, kRtfNoCharSet, ANSI_CHARSET},
        {U'ש', ANSI_CHARSET, kRtfNoCharSet, HEBREW_CHARSET},
        {U'ก', ANSI_CHARSET, kRtfNoCharSet, THAI_CHARSET},
        {U'❄', ANSI_CHARSET, kRtfNoCharSet, kRtfNoCharSet},
        {U'Ӓ', RUSSIAN_CHARSET, kRtfNoCharSet, kRtfNoCharSet},
    };
    for (const Case& test : cases)
    {
        EXPECT_EQ(RtfCharSetOfLetter(test.letter, test.fontCharSet, test.namedHanCharSet), test.charSet)
            << std::hex << static_cast<unsigned>(test.letter);
    }

    // A language names the set of its system's code page.
    for (const LCID language : {1041u, 1042u, 2052u, 1028u, 3076u, 4100u, 5124u, 1033u, 1049u, 1031u})
    {
        char codePage[8] = {};
        // The code page is delivered as text, "932" for language 1041, so it is read with atoi
        // below.
        ASSERT_GT(GetLocaleInfoA(language, LOCALE_IDEFAULTANSICODEPAGE, codePage, sizeof(codePage)), 0);
        const int charSet = RtfCharSetOf(std::atoi(codePage));
        // Just the languages with a double-byte code page name a set: 1041 leads to 932 and
        // SHIFTJIS_CHARSET, while 1049 leads to 1251 and so to kRtfNoCharSet.
        EXPECT_EQ(RtfCharSetOfLanguage(static_cast<int>(language)),
                  IsDBCSLeadByteEx(std::atoi(codePage), 0x81) ? charSet : kRtfNoCharSet)
            << language;
    }
}

// What the page draws of the agreements whose letters lie beyond their fonts' code page: each word read
// as Windows reads it in its font gives the agreement's letters, and the font has a glyph for each.
TEST(RtfCodePages, DrawEveryLetterInAFontThatHasIt)
{
    const std::pair<const char*, std::wstring_view> documents[] = {
        {"textedit-russian.rtf", L"Лицензионное соглашение"},
        {"libreoffice-chinese.rtf", L"许可协议"},
    };
    for (const auto& [file, title] : documents)
    {
        SCOPED_TRACE(file);
        RtfFonts fonts(96);
        const UniqueDC dc(CreateCompatibleDC(nullptr));
        // Turns the bytes of a word back into UTF-16 by the code page of the font that was really
        // selected, and leaves that font selected in dc.
        const auto readBack = [&](const RtfWord& word)
        {
            SelectObject(dc.Get(), fonts.GetHandle(word.font));
            if (fonts.IsUtf8(word.font))
                return RtfWideOf(word.text);
            CHARSETINFO info{};
            TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<UINT_PTR>(GetTextCharset(dc.Get()))),
                                 &info, TCI_SRCCHARSET);
            // No code page used here yields more UTF-16 units than it has bytes, so the byte count
            // is room enough; the string is then cut to the number written.
            std::wstring wide(word.text.size(), L'\0');
            wide.resize(MultiByteToWideChar(info.ciACP, 0, word.text.data(),
                                            static_cast<int>(word.text.size()), wide.data(),
                                            static_cast<int>(wide.size())));
            return wide;
        };

        const std::vector<RtfLine> lines =
            LayOutRtf(ReadWholeFile(BesideTestProgram("RtfDocuments\\") + file), {474, 267, 96}, fonts);
        // Ends the test on an empty layout, as front() below needs a line.
        ASSERT_FALSE(lines.empty());
        std::wstring first;
        for (const RtfLine& line : lines)
        {
            for (const RtfWord& word : line.words)
            {
                // Has to come before the glyph query, which looks into whichever font is selected
                // in dc.
                const std::wstring wide = readBack(word);
                std::vector<WORD> glyphs(wide.size());
                GetGlyphIndicesW(dc.Get(), wide.data(), static_cast<int>(wide.size()), glyphs.data(),
                                 GGI_MARK_NONEXISTING_GLYPHS);
                for (size_t index = 0; index < wide.size(); ++index)
                {
                    // GGI_MARK_NONEXISTING_GLYPHS puts 0xFFFF where the font has no glyph. A space
                    // draws nothing, so it may lack one.
                    EXPECT_TRUE(wide[index] == L' ' || glyphs[index] != 0xFFFF)
                        << "U+" << std::hex << static_cast<unsigned>(wide[index]);
                }
                // Compares addresses, so just the words of the first line are joined for the
                // title.
                if (&line == &lines.front())
                    first += wide;
            }
        }
        // Cuts the spaces at the end. If the line holds nothing else, find_last_not_of returns
        // npos, npos + 1 wraps to 0, and the empty string fails the comparison.
        EXPECT_EQ(first.substr(0, first.find_last_not_of(L' ') + 1), title);
    }
}

// The layout learns which families the system lacks, and stands in for them. Wine has no symbol face
// of its own, and lists no Arial, which its font mapper supplies.
TEST(RtfCodePages, TellTheLayoutWhichFacesAreMissing)
{
    RtfFonts fonts(96);
    EXPECT_EQ(fonts.FindFace("Liberation Sans"), RtfFace::text);
    EXPECT_EQ(fonts.FindFace("Calibri"), RtfFace::missing);
    // LF_FACESIZE is 32 and counts the closing null, so a name of 32 letters is one too long for a
    // LOGFONT and has to be reported as missing.
    EXPECT_EQ(fonts.FindFace(std::string(LF_FACESIZE, 'A')), RtfFace::missing);
}

} // namespace
