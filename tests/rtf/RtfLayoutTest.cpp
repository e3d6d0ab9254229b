#include "rtf/RtfLayout.h"

#include "rtf/reader/RtfError.h"

#include <gmock/gmock.h>

#include <memory>
#include <random>

namespace
{

// Every character is as wide as the font has points, and a line is 5 pixels higher.
struct FixedPitch : RtfTypesetter
{
    int SelectFont(const std::string& family, int size, RtfFontStyle style) override
    {
        points = size;
        fonts.push_back(family + std::to_string(size) + (style.bold ? "b" : "") + (style.italic ? "i" : "") +
                        (style.strike ? "s" : "") + (style.underline ? "u" : ""));
        return fonts.size() - 1;
    }
    int GetLineHeight() override { return points + 5; }
    int GetTextWidth(std::string_view text) override { return text.size() * points; }

    int points = 0;
    std::vector<std::string> fonts;
};

constexpr RtfWindow kWindow{.width = 100, .height = 200, .pixelsPerInch = 96};

// Each line as "baseline:word@x,word@x,".
std::string Places(const std::string& text)
{
    FixedPitch typesetter;
    std::string out;
    for (const RtfLine& line : LayOutRtf(text.c_str(), kWindow, typesetter))
    {
        out += std::to_string(line.baseline) + ':';
        for (const RtfWord& word : line.words)
            out += word.text + '@' + std::to_string(word.x) + ',';
    }
    return out;
}

std::string Repeated(const std::string& piece, int count)
{
    std::string text;
    while (count-- > 0)
        text += piece;
    return text;
}

TEST(RtfLayout, PlacesWords)
{
    const std::pair<std::string, const char*> cases[] = {
        {"{}", ""},
        {R"(ab  cd\par e\line)", "15:ab  @0,cd@40,35:e@0,55:"},
        {R"(\li300 abcd efghi jk)", "15:abcd @20,30:efghi @20,jk@80,"},
        {R"(\li600\fi-300 \bullet\tab aaa bbb ccc)", "15:\x95@20,aaa @40,30:bbb @40,45:ccc@40,"},
        {R"({\listtext\pard\plain \u8226\'95\tab}\li600\fi-300 aaa bbb)", "17:\x95@20,aaa @40,32:bbb@40,"},
        {R"({\pntext\tab}ab{\listtext}\par{\listtext x})", "15:ab@0,35:x@0,"},
        {R"(a\qc b\par c)", "15:a@40,b@50,35:c@45,"},
        {R"({\fs40 a}b c)", "25:a@0,b @20,c@40,"},
        {R"({\fs40 ab}\par c\par{\fs40 d\par}e)", "25:ab@0,65:c@0,90:d@0,130:e@0,"},
        {R"(\u8364?\uc0\u8212 x\u1234?{\uc2\u233 ab}c\u-3913 ?)", "15:\x80\x97x?@0,\xE9@40,c?@50,"},
        {R"(\u8220\ldblquote g{\uc3\u233 h}k\uc1\u8217\'92m)", "15:\x93g@0,\xE9@20,k\x92m@30,"},
        {R"({\footer\pard\qc 1\par}{\header 2}a{\field{\*\fldinst PAGE}{\fldrslt 7}})", "15:a@0,7@10,"},
        {R"(\li300\fi-150\par a\tab b\pard\par c)", "0:20:a@10,b@48,40:c@0,"},
        {R"(\qc abcd\par\pard e)", "15:abcd@30,35:e@0,"},
        {R"(a\fs40 b)", "25:a@0,b@10,"},
        {R"(\tx450 a\tab b\tab c)", "15:a@0,b@30,c@48,"},
        {R"(\deftab300\pard a\tab b)", "15:a@0,b@20,"},
        {R"(a\page b\par c)", "15:a@0,210:b@0,230:c@0,"},
        {R"(\lquote\_\~\'zz\bullet\')", "15:\x91- @0,?\x95?@30,"},
        {R"(a{\title x{y}}{\pntxtb z}b)", "15:a@0,b@10,"},
        {R"(}}\deftab0\deftab-9\pard\tx0\fs0 a\tab\fs-8 b)", "6:a@0,b@48,"},
        {Repeated("\\tx75", 40) + R"(\tx900 a\tab b)", "15:a@0,b@10,"},
    };
    for (const auto& [text, places] : cases)
        EXPECT_EQ(Places(text), places) << text;
}

TEST(RtfLayout, FollowsTheCharacterFormatThroughGroups)
{
    FixedPitch typesetter;
    const auto lines = LayOutRtf(R"({\fonttbl\f0\fnil A;\f1\fnil B;}{\colortbl;\red1\green2\blue3;})"
                                 R"(a{\f1\b\cf1 b{\b0\i\ul\strike1 c}d\cf9 e}f\b1\cf1\plain g)",
                                 kWindow, typesetter);
    std::vector<std::pair<std::string, int>> formats;
    for (const RtfWord& word : lines.at(0).words)
        formats.emplace_back(typesetter.fonts[word.font], word.colour);
    const decltype(formats) expected = {{"Arial10", 0},     {"B10b", 0x030201}, {"B10isu", 0x030201},
                                        {"B10b", 0x030201}, {"B10b", 0},        {"A10", 0},
                                        {"B12", 0}};
    EXPECT_EQ(formats, expected);
}

TEST(RtfLayout, EndsUnderliningAndRestoresTheSize)
{
    FixedPitch typesetter;
    const auto lines = LayOutRtf(R"(\ul a\ul0 b\ul c\ulnone d{\fs40\uldb e}f)", kWindow, typesetter);
    std::vector<std::string> fonts;
    for (const RtfWord& word : lines.at(0).words)
        fonts.push_back(typesetter.fonts[word.font]);
    EXPECT_THAT(fonts,
                testing::ElementsAre("Arial10u", "Arial10", "Arial10u", "Arial10", "Arial20u", "Arial10"));
}

TEST(RtfLayout, HasNoLimitOnLinesRunsOrWords)
{
    FixedPitch typesetter;
    const std::string longWord(5000, 'w');
    const auto lines = LayOutRtf((Repeated("ten chars ", 2000) + longWord).c_str(), kWindow, typesetter);
    ASSERT_EQ(lines.size(), 2001u);
    EXPECT_EQ(lines.back().words.at(0).text, longWord);
}

TEST(RtfLayout, GivesOrderedLinesOrAnErrorForAnyText)
{
    const char* const pieces[] = {
        "{",      "}",          "\\",   "\\'",    "\\fs",       "\\li",       "\\fi",    "\\tx",
        "\\tab ", "\\par ",     "\\qc", "\\page", "\\deftab",   "\\pard",     "\\cf",    "\\f",
        "\\fnil", "\\red",      "-",    "0",      "2147483647", "\\fonttbl",  "ab ",     ";",
        "\\pict", "\\colortbl", "\\*",  "\\u",    "\\uc",       "\\listtext", "\\footer"};
    std::minstd_rand random(1);
    for (int round = 0; round < 2000; ++round)
    {
        std::string text;
        for (int count = 0; count < 30; ++count)
            text += pieces[random() % std::size(pieces)];
        try
        {
            FixedPitch typesetter;
            ASSERT_TRUE(
                std::ranges::is_sorted(LayOutRtf(text.c_str(), kWindow, typesetter), {}, &RtfLine::baseline))
                << text;
        }
        catch (CRTFError* caught)
        {
            EXPECT_THAT(std::unique_ptr<CRTFError>(caught)->GetText(), testing::HasSubstr("TErr - "));
        }
    }
}

} // namespace
