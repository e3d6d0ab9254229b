/*
 * Lays out whole agreements, stored as RTF files beside the test program, with LayOutRtf and
 * compares the lines with fixed expectations about wording, fonts, positions and spacing. Recorder
 * takes the place of a real typesetter: it hands out font numbers and computes widths by simple
 * multiplication, so that positions are plain arithmetic. Layout runs LayOutRtf once with a
 * Recorder of its own and keeps both together, because the font number in a word means nothing
 * without the typesetter that issued it. TextOf and TextIn then turn lines back into strings that
 * can be compared.
 */
#include "rtf/RtfLayout.h"

#include "Utf8.h"

#include "support/Files.h"

#include <gmock/gmock.h>

namespace
{

// Every character is as wide as its font has points, and a line is 5 pixels higher.
struct Recorder : RtfTypesetter
{
    struct Font
    {
        std::string family;
        int charSet = kRtfNoCharSet;
        int points = 0;
        RtfFontStyle style;
    };

    // Adds an entry for every request, even a repeated one, and returns its index, which FontOf
    // later uses to find the entry again. The last argument is not recorded.
    int SelectFont(const std::string& family, int charSet, int points, RtfFontStyle style, bool) override
    {
        fonts.push_back({family, charSet, points, style});
        return static_cast<int>(fonts.size()) - 1;
    }
    // Measures with the font selected last, so one must have been selected before: back() on an
    // empty vector is undefined. At 12 points a line is 17 pixels high.
    int GetLineHeight() override { return fonts.back().points + 5; }
    // Counts bytes, not letters: three bytes at 10 points are 30 pixels, and a letter that takes
    // two bytes of UTF-8 counts twice.
    int GetTextWidth(std::string_view text) override
    {
        return static_cast<int>(text.size()) * fonts.back().points;
    }

    // Must only grow during a layout, since the words refer to its entries by index.
    std::vector<Font> fonts;
};

// One agreement, as each program wrote it (see documents/README.md).
struct Document
{
    const char* file;
    const char* bullet;
    // Whole points, as SelectFont receives them, not the half points in which \fs counts.
    int titlePoints, headingPoints, bodyPoints;
    const char* headingFamily;
    const char* bodyFamily;

    // Where a list item's bullet and its text begin, in pixels.
    int bulletX, textX;
};

// clang-format off
const Document kDocuments[] = {
    {"pandoc.rtf",      "\x95", 18, 16, 10, "Helvetica",       "Helvetica",        0, 24},
    {"libreoffice.rtf", "\x95", 16, 14, 12, "Arial",           "Times New Roman", 24, 48},
    {"abiword.rtf",     "\x95", 17, 14, 12, "Liberation Sans", "Liberation Serif", 20, 48},
    {"richedit.rtf",    "\xB7", 18, 16, 12, "Arial",           "Times New Roman",  0, 24},
    {"word.rtf",        "\xB7", 16, 13, 11, "Calibri Light",   "Calibri",         24, 48},
};
// clang-format on

constexpr int kPixelsPerInch = 96;

struct Layout
{
    // Has to stay declared before lines: members are initialised in the order of declaration, and
    // the initialiser of lines already passes this object to LayOutRtf.
    Recorder fonts;
    std::vector<RtfLine> lines;

    Layout(const std::string& text, int width)
        : lines(LayOutRtf(text.c_str(), {.width = width, .height = 267, .pixelsPerInch = kPixelsPerInch},
                          fonts))
    {
        // Without the empty lines an index counts visible lines only, so the same nine
        // expectations fit writers that space their paragraphs differently. The baselines of the
        // remaining lines are unchanged.
        std::erase_if(lines, [](const RtfLine& line) { return line.words.empty(); });
    }

    // The word must come from this layout; at() throws for a number that this Recorder did not
    // issue.
    const Recorder::Font& FontOf(const RtfWord& word) const { return fonts.fonts.at(word.font); }
};

std::string Trimmed(std::string text)
{
    // For a text of spaces only, find_first_not_of returns npos, which min turns into the whole
    // length, and everything goes. On the next line npos + 1 wraps round to 0, which is harmless
    // for the text that is then empty.
    text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Words keep the spaces that follow them, so joining them restores the line. A firstWord of 1
// leaves out a list item's bullet.
std::string TextOf(const RtfLine& line, size_t firstWord = 0)
{
    std::string text;
    for (size_t index = firstWord; index < line.words.size(); ++index)
        text += line.words[index].text;
    return Trimmed(text);
}

// The words of the line in that style, run together.
std::string TextIn(const Layout& layout, const RtfLine& line, bool RtfFontStyle::*style)
{
    std::string text;
    for (const RtfWord& word : line.words)
    {
        // The style is a pointer to member, so one function serves bold, italic, underline and
        // strike.
        if (layout.FontOf(word).style.*style)
            text += word.text;
    }
    return Trimmed(text);
}

TEST(RtfDocuments, LayOutAsTheirWritersMeantThem)
{
    for (const Document& document : kDocuments)
    {
        SCOPED_TRACE(document.file);
        const std::string text = ReadWholeFile(BesideTestProgram("RtfDocuments\\") + document.file);
        // An assertion leaves the whole test, so an empty file also ends the check of the
        // documents after it.
        ASSERT_FALSE(text.empty());
        const std::string bullet = document.bullet;

        // Wide enough that every paragraph stays on one line.
        const Layout wide(text, 100000);
        std::vector<std::string> texts;
        for (const RtfLine& line : wide.lines)
            texts.push_back(TextOf(line));
        // The \x80 and the 0 after it are separate literals because a hexadecimal escape takes in
        // every hexadecimal digit that follows.
        EXPECT_THAT(
            texts, testing::ElementsAre(
                       "Licence agreement",
                       "This agreement comes with the sample product. It binds nobody, it is only "
                       "a sample, and it asks you to read it to the end.",
                       "What you may do", bullet + "Install Kestwyn on every computer that you use yourself.",
                       bullet + "Keep copies of it, so that it stays safe.",
                       bullet + "Show your galleries to whoever you like, at home or at work, on a "
                                "screen or on paper, as often as you wish.",
                       "Who made it",
                       "The pictures are by Zo\xEB M\xFCller and Fran\xE7ois Se\xF1or of Caf\xE9 "
                       "\xC5ngstr\xF6m, for \x80"
                       "0.",
                       "Branthe, Postfach 12, Kestwyn"));
        // The code below indexes nine lines. The mismatch is already reported, so only this
        // document is given up and the next one is still checked.
        if (wide.lines.size() != 9)
            continue;

        // One size for each visible line: the title at 0, headings at 2 and 6, list items from 3
        // to 5, and body text elsewhere.
        const int points[] = {document.titlePoints,   document.bodyPoints, document.headingPoints,
                              document.bodyPoints,    document.bodyPoints, document.bodyPoints,
                              document.headingPoints, document.bodyPoints, document.bodyPoints};
        for (size_t index = 0; index < wide.lines.size(); ++index)
        {
            const RtfLine& line = wide.lines[index];
            const bool isItem = index >= 3 && index <= 5;
            const bool isHeading = index == 0 || index == 2 || index == 6;
            // Word 0 of an item is its bullet, whose font is left unchecked.
            for (size_t word = isItem ? 1 : 0; word < line.words.size(); ++word)
            {
                const Recorder::Font& font = wide.FontOf(line.words[word]);
                EXPECT_EQ(font.points, points[index]) << line.words[word].text;
                EXPECT_EQ(font.family, isHeading ? document.headingFamily : document.bodyFamily)
                    << line.words[word].text;
            }
            // However its writer closes the heading's group, it is followed by room for its size.
            if (isHeading)
            {
                EXPECT_EQ(wide.lines[index + 1].baseline - line.baseline, 2 * points[index]) << TextOf(line);
            }
            if (isItem)
            {
                EXPECT_EQ(line.words.at(0).x, document.bulletX);
                EXPECT_EQ(line.words.at(1).x, document.textX);
            }
            else
                EXPECT_EQ(line.words.at(0).x, 0) << TextOf(line);
        }

        const RtfLine& styled = wide.lines[1];
        EXPECT_EQ(TextIn(wide, styled, &RtfFontStyle::bold), "nobody");
        EXPECT_EQ(TextIn(wide, styled, &RtfFontStyle::italic), "only a sample");
        EXPECT_EQ(TextIn(wide, styled, &RtfFontStyle::underline), "read it to the end");
        // Nothing in the sentence is struck out, so this guards against a style that is set by
        // mistake.
        EXPECT_EQ(TextIn(wide, styled, &RtfFontStyle::strike), "");

        // As wide as the agreement page: the long item wraps, and its lines stay under its text.
        const Layout page(text, 474);
        const auto item = std::ranges::find_if(
            page.lines, [&](const RtfLine& line) { return TextOf(line).starts_with(bullet + "Show "); });
        ASSERT_NE(item, page.lines.end());
        const auto next = std::ranges::find_if(
            item, page.lines.end(), [](const RtfLine& line) { return TextOf(line) == "Who made it"; });
        // A distance of 1 would mean that the item did not wrap, and the loop below would check
        // nothing.
        ASSERT_GE(next - item, 2);
        std::string wrapped = TextOf(*item, 1);
        for (auto line = item + 1; line != next; ++line)
        {
            EXPECT_EQ(line->words.at(0).x, document.textX) << TextOf(*line);
            // TextOf trims the space at which a line was broken, so one is put back before the
            // next line is added. The result must equal the unwrapped item without its bullet.
            wrapped += ' ' + TextOf(*line);
        }
        EXPECT_EQ(wrapped, TextOf(wide.lines[5], 1));
    }
}

// WordPad's Russian, as a Western Windows writes it: a document of code page 1252 whose fonts are
// Cyrillic. Its letters stay the bytes of code page 1251, in fonts of that character set.
TEST(RtfDocuments, ShowRussianInTheCharacterSetOfTheirFonts)
{
    constexpr int kCyrillic = 204;
    const std::string text = ReadWholeFile(BesideTestProgram("RtfDocuments\\richedit-russian.rtf"));
    ASSERT_FALSE(text.empty());
    const Layout layout(text, 100000);
    // Asserted rather than expected, as both lines are indexed below.
    ASSERT_EQ(layout.lines.size(), 2u);

    // "Лицензионное соглашение", and "Это соглашение никого не связывает."
    EXPECT_EQ(TextOf(layout.lines[0]),
              "\xCB\xE8\xF6\xE5\xED\xE7\xE8\xEE\xED\xED\xEE\xE5 "
              "\xF1\xEE\xE3\xEB\xE0\xF8\xE5\xED\xE8\xE5");
    EXPECT_EQ(TextOf(layout.lines[1]),
              "\xDD\xF2\xEE \xF1\xEE\xE3\xEB\xE0\xF8\xE5\xED\xE8\xE5 "
              "\xED\xE8\xEA\xEE\xE3\xEE \xED\xE5 \xF1\xE2\xFF\xE7\xFB\xE2\xE0\xE5\xF2.");
    // The full stop is not bold. It is therefore a word of its own in another font, and TextIn
    // leaves it out.
    EXPECT_EQ(TextIn(layout, layout.lines[1], &RtfFontStyle::bold),
              "\xED\xE5 \xF1\xE2\xFF\xE7\xFB\xE2\xE0\xE5\xF2");
    for (size_t index = 0; index < layout.lines.size(); ++index)
    {
        for (const RtfWord& word : layout.lines[index].words)
        {
            const Recorder::Font& font = layout.FontOf(word);
            EXPECT_EQ(font.family, index == 0 ? "Arial" : "Times New Roman") << word.text;
            EXPECT_EQ(font.charSet, kCyrillic) << word.text;
        }
    }
}

// The agreement written with letters beyond its fonts' code page, once for each way of writing them
// (see documents/README.md): every line shows, in the letters of its script, with none of the
// fallbacks that the writer gave for readers that cannot show them.
TEST(RtfDocuments, ShowLettersBeyondTheirFontsCodePage)
{
    // Unlike the Russian document above, the words here are expected in UTF-8, while charSet still
    // has to name the script of the title.
    struct Script
    {
        const char* file;
        std::u16string_view title;
        std::u16string_view address;
        int charSet;
    };
    const Script scripts[] = {
        {"textedit-russian.rtf", u"Лицензионное соглашение", u"Branthe, Postfach 12, Kestwyn", 204},
        {"libreoffice-chinese.rtf", u"许可协议", u"Branthe, Postfach 12, Kestwyn", 134},
    };
    for (const Script& script : scripts)
    {
        SCOPED_TRACE(script.file);
        const std::string text = ReadWholeFile(BesideTestProgram("RtfDocuments\\") + script.file);
        ASSERT_FALSE(text.empty());
        const Layout layout(text, 100000);
        ASSERT_EQ(layout.lines.size(), 9u);
        EXPECT_EQ(TextOf(layout.lines[0]), Utf8(script.title));
        EXPECT_EQ(TextOf(layout.lines[8]), Utf8(script.address));
        // Only the title is checked for its character set, as the address is in Latin letters.
        for (const RtfWord& word : layout.lines[0].words)
            EXPECT_EQ(layout.FontOf(word).charSet, script.charSet) << word.text;
        // A question mark would mean that a fallback was shown beside its letter or in place of
        // it.
        for (const RtfLine& line : layout.lines)
            EXPECT_EQ(TextOf(line).find('?'), std::string::npos) << TextOf(line);
    }
}

} // namespace
