#include "rtf/RtfCharacters.h"
#include "rtf/RtfFonts.h"
#include "rtf/reader/RtfCodePages.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace
{

// The system's own tables stand beside ours, which the layout uses without Windows.

TEST(RtfCodePages, KnowTheLeadBytesOfDoubleByteCodePages)
{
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
        ASSERT_TRUE(TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<UINT_PTR>(charSet)), &info,
                                         TCI_SRCCHARSET))
            << charSet;
        EXPECT_EQ(RtfCodePageOf(charSet), static_cast<int>(info.ciACP)) << charSet;
        EXPECT_EQ(RtfCharSetOf(info.ciACP), charSet) << info.ciACP;
    }
    EXPECT_EQ(RtfCodePageOf(SYMBOL_CHARSET), 0);
    EXPECT_EQ(RtfCharSetOf(kRtfMacRomanCodePage), MAC_CHARSET);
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
            if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, &small, 1, &wide, 1) != 1)
                continue;
            CharUpperBuffW(&wide, 1);
            char expected = small;
            BOOL unmapped = FALSE;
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
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const auto realised = [&](const char* family, int charSet)
    {
        SelectObject(dc.Get(), fonts.GetHandle(fonts.SelectFont(family, charSet, 10, {})));
        return GetTextCharset(dc.Get());
    };
    EXPECT_EQ(realised("Arial", RUSSIAN_CHARSET), RUSSIAN_CHARSET);
    EXPECT_EQ(realised("Times New Roman", EASTEUROPE_CHARSET), EASTEUROPE_CHARSET);
    EXPECT_EQ(realised("Arial", GREEK_CHARSET), GREEK_CHARSET);
    EXPECT_EQ(realised("Arial", kRtfNoCharSet), ANSI_CHARSET);
    EXPECT_EQ(realised("Arial", SYMBOL_CHARSET), ANSI_CHARSET);
}

// The layout learns which families the system lacks, and stands in for them. Wine has no symbol face
// of its own, and lists no Arial, which its font mapper supplies.
TEST(RtfCodePages, TellTheLayoutWhichFacesAreMissing)
{
    RtfFonts fonts(96);
    EXPECT_EQ(fonts.FindFace("Liberation Sans"), RtfFace::text);
    EXPECT_EQ(fonts.FindFace("Calibri"), RtfFace::missing);
    EXPECT_EQ(fonts.FindFace(std::string(LF_FACESIZE, 'A')), RtfFace::missing);
}

} // namespace
