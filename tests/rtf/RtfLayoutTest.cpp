/*
 * Runs short RTF texts, and a few stored documents, through LayOutRtf and checks where each word
 * lands and in which font, style, colour and character set. FixedPitch makes widths and heights
 * predictable and logs every font request, so that the font number in a word leads back to what
 * was asked for. Places and Place turn a layout into one compact string, which lets tables of
 * cases be compared by plain equality. Later tests cover plain text, very long input and random
 * pieces of RTF, where only the order of the lines and the kind of error matter.
 */
#include "rtf/RtfLayout.h"

#include "Utf8.h"
#include "rtf/RtfPlainText.h"
#include "rtf/reader/RtfError.h"
#include "support/Files.h"

#include <gmock/gmock.h>

#include <memory>
#include <random>

using namespace std::string_literals;

namespace
{

// Every character is as wide as the font has points, and a line is 5 pixels higher. As on an older
// Windows, every family but Calibri is installed, and Symbol's characters are symbols.
struct FixedPitch : RtfTypesetter
{
    // Lets the tests reach the replacement of a face that is not installed: a document in Calibri
    // is expected to come out in Arial.
    RtfFace FindFace(const std::string& family) override
    {
        return family == "Calibri" ? RtfFace::missing : family == "Symbol" ? RtfFace::symbol : RtfFace::text;
    }
    int SelectFont(const std::string& family, int charSet, int size, RtfFontStyle style, bool) override
    {
        // Kept for the two measuring methods, which therefore answer for the font selected last.
        points = size;
        // The four vectors grow by one entry at each call, so one font number indexes all of them.
        // An early return between the pushes would shift them against each other.
        faces.push_back(family);
        charSets.push_back(charSet);
        styles.push_back(std::string(style.bold ? "b" : "") + (style.italic ? "i" : "") +
                         (style.strike ? "s" : "") + (style.underline ? "u" : ""));
        // Uses styles.back(), so it has to follow the push above. A bold B of 10 points becomes
        // "B10b".
        fonts.push_back(family + std::to_string(size) + styles.back());
        return fonts.size() - 1;
    }
    // Gives 5 before any font is selected, as points starts at 0.
    int GetLineHeight() override { return points + 5; }
    int GetTextWidth(std::string_view text) override { return text.size() * points; }

    int points = 0;
    std::vector<std::string> fonts;
    std::vector<std::string> faces;
    std::vector<int> charSets;
    std::vector<std::string> styles;
};

// At 10 points a line holds ten characters, and at 96 pixels to the inch 15 twips are one pixel.
constexpr RtfWindow kWindow{.width = 100, .height = 200, .pixelsPerInch = 96};

// Each line as "baseline:word@x,word@x,".
std::string Places(const std::string& text)
{
    FixedPitch typesetter;
    std::string out;
    for (const RtfLine& line : LayOutRtf(text.c_str(), kWindow, typesetter))
    {
        // Written for a line without words too, so an empty paragraph stays visible as a bare
        // "0:".
        out += std::to_string(line.baseline) + ':';
        for (const RtfWord& word : line.words)
            out += word.text + '@' + std::to_string(word.x) + ',';
    }
    return out;
}

std::string Repeated(const std::string& piece, int count)
{
    // A count of zero or less gives an empty string.
    std::string text;
    while (count-- > 0)
        text += piece;
    return text;
}

TEST(RtfLayout, PlacesWords)
{
    // A wrapped line is 15 pixels further down, but \par moves on by twice the size: 20 after 10
    // points, and 40 after 20 points, hence baselines 25 and 65. Centring halves the free width: a
    // and b take 20 of 100, so a starts at 40. A tab goes to the next \tx stop and, beyond the
    // last, to multiples of 48: after \tx450 b is at 30 and c at 48. Sizes below one point count
    // as one, so \fs0 gives baseline 6, and \deftab0 leaves the default stops at 48.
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
        {R"(\u8364?\uc0\u8212 x\u1234?{\uc2\u233 ab}c\u-3913 ?)", "15:\x80\x97x??@0,\xE9@50,c??@60,"},
        {R"(\u8220\ldblquote g{\uc3\u233 h}k\uc1\u8217\'92m)", "15:\x93g@0,\xE9@20,k\x92m@30,"},
        {R"({\footer\pard\qc 1\par}{\header 2}a{\field{\*\fldinst PAGE}{\fldrslt 7}})", "15:a@0,7@10,"},
        {R"(\li300\fi-150\par a\tab b\pard\par c)", "0:20:a@10,b@48,40:c@0,"},
        {R"(\qc abcd\par\pard e)", "15:abcd@30,35:e@0,"},
        {R"(a\fs40 b)", "25:a@0,b@10,"},
        {R"(\tx450 a\tab b\tab c)", "15:a@0,b@30,c@48,"},
        {R"(\deftab300\pard a\tab b)", "15:a@0,b@20,"},
        {R"(a\page b\par c)", "15:a@0,210:b@0,230:c@0,"},
        {R"(\lquote\_\~\'zz\bullet\')", "15:\x91-\xA0?\x95?@0,"},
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
    // No spaces are needed between the letters, because each change of format starts a new word.
    const auto lines = LayOutRtf(R"({\fonttbl\f0\fnil A;\f1\fnil B;}{\colortbl;\red1\green2\blue3;})"
                                 R"(a{\f1\b\cf1 b{\b0\i\ul\strike1 c}d\cf9 e}f\b1\cf1\plain g)",
                                 kWindow, typesetter);
    std::vector<std::pair<std::string, int>> formats;
    for (const RtfWord& word : lines.at(0).words)
        formats.emplace_back(typesetter.fonts[word.font], word.colour);
    // Colours hold red in the lowest byte, so red 1, green 2, blue 3 is 0x030201. A number that
    // the table lacks, such as \cf9, gives 0. Closing a group brings back font, style and colour
    // together, which is why f is in Arial10 again. Last, \plain drops the bold and the colour
    // just set and selects font 0 at 12 points.
    const decltype(formats) expected = {{"Arial10", 0},     {"B10b", 0x030201}, {"B10isu", 0x030201},
                                        {"B10b", 0x030201}, {"B10b", 0},        {"Arial10", 0},
                                        {"A12", 0}};
    EXPECT_EQ(formats, expected);
}

// One small document: the line that it must lay out, with its words run together, and where one word
// of that line goes, in which face, style and character set.
struct Agreement
{
    std::string body;
    // Compared without trailing spaces. If it is empty, the document must show no words at all.
    std::string line;
    // Only the part before the first space, since a laid-out word keeps the spaces that follow it.
    std::string word;
    int x;
    const char* face;
    const char* style;
    // By default the typesetter must be given no character set. Rows whose font or code page
    // settles one state it.
    int charSet = kRtfNoCharSet;

    // What ended the text early. A row without a line has no word to show.
    std::string fault = {};
};

// A document that a word processor wrote (see documents/README.md).
std::string Written(const char* file)
{
    return ReadWholeFile(BesideTestProgram("RtfDocuments\\") + file);
}

// Font 0 is Times New Roman, to which \plain returns unless \deff names another. Text that selects
// no font is expected in Arial instead, so the two cases can be told apart.
constexpr char kFonts[] =
    R"({\fonttbl{\f0\froman Times New Roman;}{\f1\fswiss Arial;}{\f2\fnil\fcharset2 Symbol;}})";

// "x face style character-set", or "nothing" where no line has words; then the fault's first line. A
// body without a font table of its own gets kFonts, and one that is not a whole document a header.
std::string Place(const Agreement& agreement)
{
    const std::string document =
        agreement.body.starts_with("{\\rtf")
            ? agreement.body
            : R"({\rtf1\ansi)" + (agreement.body.find("{\\fonttbl") == std::string::npos ? kFonts : ""s) +
                  agreement.body + '}';
    FixedPitch typesetter;
    std::string fault;
    // A lambda, so that the search can return from inside its loops while the fault is added in
    // one place below.
    const auto placed = [&]() -> std::string
    {
        // The string itself is passed, not c_str(), because one body holds a zero byte within its
        // \bin data and would be cut there. The fault string receives what ended the text early,
        // and the lines laid out before that are still returned.
        const std::vector<RtfLine> lines =
            LayOutRtf(document, {.width = 474, .height = 267, .pixelsPerInch = 96}, typesetter, &fault);
        // This also holds when there are no lines at all, as all_of is true for an empty range.
        if (std::ranges::all_of(lines, [](const RtfLine& line) { return line.words.empty(); }))
            return "nothing";
        for (const RtfLine& line : lines)
        {
            std::string text;
            for (const RtfWord& word : line.words)
                text += word.text;
            // The first line with the expected text decides. For a line of spaces npos + 1 is 0,
            // which gives an empty text.
            if (text.substr(0, text.find_last_not_of(' ') + 1) != agreement.line)
                continue;
            for (const RtfWord& word : line.words)
            {
                // If the word has no space, find returns npos and substr keeps all of it.
                if (word.text.substr(0, word.text.find(' ')) == agreement.word)
                    return std::to_string(word.x) + ' ' + typesetter.faces[word.font] + ' ' +
                           typesetter.styles[word.font] + ' ' +
                           std::to_string(typesetter.charSets[word.font]);
            }
            // Returned as text, like "no line" below, so that a failed comparison says which step
            // of the search went wrong.
            return "no word " + agreement.word;
        }
        return "no line";
    };
    try
    {
        const std::string place = placed();
        // Only the first line of the fault is kept, because the reader's messages can go on with
        // the token that was read last.
        return fault.empty() ? place : place + " | " + fault.substr(0, fault.find('\n'));
    }
    catch (CRTFError* caught)
    {
        // The error is thrown as a pointer that the catcher has to delete. The unique_ptr does so
        // at the end of the statement, when the returned text has already been made.
        return std::unique_ptr<CRTFError>(caught)->GetText();
    }
}

// Sizes matter for the positions: text starts at 10 points, while \plain sets 12. In the first row
// "Before " takes 7 * 10 = 70 pixels, inner 5 * 12 = 60 and the space after it 10, which puts
// "after." at 140. The window is 474 pixels wide, so the 17 characters of the centred last line
// start at (474 - 170) / 2 = 152, and "Right" set to the right starts at 474 - 50 = 424, with or
// without a space after it.
TEST(RtfLayout, ShowsAgreementsAsTheirWritersDo)
{
    // A cell's text starts at the cell's left edge plus the gap: 2880 + 108 = 2988 twips are 199.2
    // pixels, expected as 199. In the first cell the left edge of -108 and the gap cancel each
    // other out. The second row has no \trowd of its own and keeps the cells of the first.
    const std::string table =
        R"(\trowd\trgaph108\trleft-108\cellx2880\cellx5760\pard\intbl Basic\cell 10\cell\row)"
        R"(\pard\intbl Extra\cell 5\cell\row\pard After the table.\par)";
    std::vector<Agreement> agreements = {
        {R"(Before {\plain inner} after.)", "Before inner after.", "after.", 140, "Arial", ""},
        {R"(\pard\plain Hello)", "Hello", "Hello", 0, "Times New Roman", ""},
        {R"(\deff1)"s + kFonts + R"(\pard\plain Hello)", "Hello", "Hello", 0, "Arial", ""},
        {R"({\pard\qc Centred title\par}Body text.\par)", "Body text.", "Body", 0, "Arial", ""},
        {R"({\pard\li720 Indented\par}More.\par)", "More.", "More.", 0, "Arial", ""},
        {R"(Intro\par\pard\qc Centred last line)", "Centred last line", "Centred", 152, "Arial", ""},
        {R"(Intro\page\pard\li720 Text)", "Text", "Text", 48, "Arial", ""},
        {R"(Intro\sect\pard\li720 Text)", "Text", "Text", 48, "Arial", ""},
        {R"(4. COPYRIGHT\uc0\u8232 All title)", "All title", "All", 0, "Arial", ""},
        {R"(One\uc0\u8233\pard\li720 Two)", "Two", "Two", 48, "Arial", ""},
        {R"(\pard\li720\fi-360 \bullet\tab Item\line more)", "more", "more", 48, "Arial", ""},
        {R"(Shown {\v hidden }text.)", "Shown text.", "text.", 60, "Arial", ""},
        {R"(A \v <!-- licence 2.0 -->\v0 clause.)", "A clause.", "clause.", 20, "Arial", ""},
        {table, "Basic10", "10", 199, "Arial", ""},
        {table, "Extra5", "5", 199, "Arial", ""},
        {table, "After the table.", "After", 0, "Arial", ""},
        {R"(\trowd\cellx300\cellx9000\cellx20000\pard\intbl Long name\cell 2\cell 3\cell\row)", "Long name23",
         "3", 128, "Arial", ""},
        {R"(Text{\footnote\pard\plain Note.} goes on.)", "Text goes on.", "goes", 50, "Arial", ""},
        {R"(Text{\annotation\pard\plain A remark.} goes on.)", "Text goes on.", "goes", 50, "Arial", ""},
        {R"(\caps Section\caps0  one)", "SECTION one", "SECTION", 0, "Arial", ""},
        {R"({\scaps na\'efve caf\'e9}s)", "NA\xCFVE CAF\xC9s", "CAF\xC9", 60, "Arial", ""},
        {R"(\caps a\plain  b)", "A b", "b", 22, "Times New Roman", ""},
        {"Start{\\pict\\bin6 }\0{\\}x} end."s, "Start end.", "end.", 60, "Arial", ""},
        {"Caf\xE9 and na\xEFve", "Caf\xE9 and na\xEFve", "na\xEFve", 90, "Arial", ""},
        {R"({\fonttbl{\f0\fswiss Arial;} {\f1\froman Times New Roman;}}\f1 Shown)", "Shown", "Shown", 0,
         "Times New Roman", ""},

        // What word processors and scripts write.
        {R"({\fonttbl{\f0\fnil\fcharset0 ;}{\f1\froman Times New Roman;}}\f0 Empty {\f1 name})", "Empty name",
         "Empty", 0, "Arial", "", 0},
        {R"({\colortbl ;\red0\green0\blue255; }\cf1 Blue)", "Blue", "Blue", 0, "Arial", ""},
        {"{\\fonttbl\r\n\t{\\f0\\fswiss Arial;}\r\n\t{\\f1\\froman Times New Roman;}\r\n}\\f1 Tabbed",
         "Tabbed", "Tabbed", 0, "Times New Roman", ""},
        {"{\\fonttbl\\f0\\fswiss Arial;\t\n\t\\f1\\froman Times New Roman;\t\n}\\f1 Tabbed", "Tabbed",
         "Tabbed", 0, "Times New Roman", ""},
        {R"(\qc Title\par\ql Body\par)", "Body", "Body", 0, "Arial", ""},
        {R"(\qc Title\par\qj Body\par)", "Body", "Body", 0, "Arial", ""},
        {R"(\pard\qr Right\par)", "Right", "Right", 424, "Arial", ""},
        {R"(\qr Right \par)", "Right", "Right", 424, "Arial", ""},
        {R"(\deff0{\fonttbl{\f0\fmodern Courier New;}}Text\par)", "Text", "Text", 0, "Courier New", ""},
        {R"({\fonttbl{\f0\fmodern Courier New;}}\deff0 Text)", "Text", "Text", 0, "Courier New", ""},
        {R"(\deff5{\fonttbl{\f0\fmodern Courier New;}}Text)", "Text", "Text", 0, "Arial", ""},
        {R"(\mac\ansicpg10000{\fonttbl\f0\fswiss\fcharset77 Helvetica;}\f0 Mention l\'8egale)",
         "Mention l\xE9gale", "l\xE9gale", 80, "Helvetica", "", 0},
        {"\\mac{\\fonttbl\\f0\\fnil Helvetica;}\\f0 \xA5\\tab Item", "\x95Item", "Item", 48, "Helvetica", "",
         0},
        {R"(\ansicpg1251{\fonttbl{\f0\fswiss\fcharset204 Arial;}}\f0 \'cb\'e8\'f6\'e5\'ed\'e7\'e8\'ff)",
         "\xCB\xE8\xF6\xE5\xED\xE7\xE8\xFF", "\xCB\xE8\xF6\xE5\xED\xE7\xE8\xFF", 0, "Arial", "", 204},
        {R"(\ansicpg1251{\fonttbl{\f0\fswiss\fcharset204 Arial;}}\f0\caps \'ff\'f7\'b8 ok)",
         "\xDF\xD7\xA8 OK", "\xDF\xD7\xA8", 0, "Arial", "", 204},
        {R"(\ansicpg1250\deff0{\fonttbl{\f0\fswiss Arial;}}Z\'b9\'9c \u255?)", "Z\xB9\x9C \xC3\xBF",
         "Z\xB9\x9C", 0, "Arial", "", 238},
        {R"(\ansicpg1253{\fonttbl{\f0\fswiss\fcharset161 Arial;}}\f0 \'c1\'e4\'e5\'e9\'e1)",
         "\xC1\xE4\xE5\xE9\xE1", "\xC1\xE4\xE5\xE9\xE1", 0, "Arial", "", 161},
        {R"(\ansicpg1254{\fonttbl{\f0\fswiss Arial;}}\f0 Lisans s\'f6zle\'fe\'fd)", "Lisans s\xF6zle\xFE\xFD",
         "Lisans", 0, "Arial", "", 162},
        {R"({\fonttbl{\f0\fswiss\fcharset186 Arial;}}\f0 Licencin\'eb)", "Licencin\xEB", "Licencin\xEB", 0,
         "Arial", "", 186},
        {R"({\fonttbl{\f0\fswiss\fcharset77 Helvetica;}}\f0 Mention l\'8egale)", "Mention l\xE9gale",
         "l\xE9gale", 80, "Helvetica", "", 0},
        {R"(\mac{\fonttbl{\f0\fswiss\fcharset0 Helvetica;}}\f0 Caf\'e9)", "Caf\xE9", "Caf\xE9", 0,
         "Helvetica", "", 0},
        {R"(\mac{\fonttbl{\f0\fnil\fcharset256 Times;}}\f0 Mention l\'8egale)", "Mention l\xE9gale",
         "l\xE9gale", 80, "Times", "", 0},
        {"See http://" + std::string(60, 'a'), "http://" + std::string(40, 'a'),
         "http://" + std::string(40, 'a'), 0, "Arial", ""},
        {R"(\fi7000 )" + std::string(60, 'b'), std::string(13, 'b'), std::string(13, 'b'), 0, "Arial", ""},
        {R"(\li7000 Narrow)", "N", "N", 466, "Arial", ""},
        {R"(\ansicpg936{\fonttbl{\f0\fnil\fcharset134 SimSun;}}\f0 A )" + Repeated(R"(\'b0\'b0)", 30),
         "A " + Repeated("\xB0\xB0", 22), "A", 0, "SimSun", "", 134},
        {R"({\field{\fldinst HYPERLINK "http://x.org"}{\fldrslt x.org}})", "x.org", "x.org", 0, "Arial", ""},
        {R"(Erste Spalte\column Second)", "Second", "Second", 0, "Arial", ""},
        {std::string(40, 'x') + R"( Page\~12)",
         "Page\xA0"
         "12",
         "Page\xA0"
         "12",
         0, "Arial", ""},
        {R"(a\enspace b\emspace c)", "a b c", "b", 20, "Arial", ""},
        {R"(zero\u8203?width)", "zerowidth", "zerowidth", 0, "Arial", ""},
        {R"(\fi-360 Hanging)", "Hanging", "Hanging", 0, "Arial", ""},

        // Letters beyond the font's code page, as TextEdit, LibreOffice and pandoc write them and Word
        // names their language; quotes in a double-byte face.
        {R"(\ansicpg1252{\fonttbl\f0\fswiss\fcharset0 Helvetica;}\f0\fs24 \cf0 \uc0\u1059 \u1089 \u1083 \u1086 )"
         R"(\u1074 \u1080 \u1103  End.)",
         Utf8(u"Условия End."), Utf8(u"Условия"), 0, "Helvetica", "", 204},
        {R"({\fonttbl{\f0\froman\fprq2\fcharset0 Liberation Serif;}}\f0 \u35768\'3f\u21487\'3f\u21327\'3f\u35758\'3f)",
         Utf8(u"许可协议"), Utf8(u"许可协议"), 0, "Liberation Serif", "", 134},
        {R"(\f0\lang1033\langfe1041\langnp1033\langfenp1041 Nihon \u26085\'3f\u26412\'3f)",
         Utf8(u"Nihon 日本"), Utf8(u"日本"), 60, "Times New Roman", "", 128},
        {R"(\ansicpg932{\fonttbl\f0\fswiss\fcharset0 Helvetica;}\f0 \uc0\u26085 \u26412 )", Utf8(u"日本"),
         Utf8(u"日本"), 0, "Helvetica", "", 128},
        {R"(\ansicpg932{\fonttbl{\f0\fnil\fcharset128 MS Mincho;}}\f0 \ldblquote Software\rdblquote)",
         Utf8(u"“Software”"), "Software", 30, "MS Mincho", "", 128},

        // Faces that the system lacks, tabs and nested tables as writers make them, and the ends of
        // documents that cannot be read to theirs.
        {Written("richedit-calibri.rtf"), "\xB7Install Kestwyn on every computer", "Install", 24, "Arial", "",
         0},
        {Written("libreoffice-tabs.rtf"), "NameRightCentred", "Right", 96, "Arial", "", 0},
        {Written("libreoffice-tabs.rtf"), "NameRightCentred", "Centred", 226, "Arial", "", 0},
        {Written("libreoffice-tabs.rtf"), "LeftMiddlePage 1", "Middle", 269, "Arial", "", 0},
        {Written("libreoffice-tabs.rtf"), "LeftMiddlePage 1", "Page", 408, "Arial", "", 0},
        {Written("libreoffice-tabs.rtf"), "OneTwoThree", "Three", 368, "Arial", "", 0},
        {R"({\fonttbl{\f0\froman Times New Roman ;}}\f0 Text)", "Text", "Text", 0, "Times New Roman", ""},
        {R"({\fonttbl{\f0\fswiss Arial;}{\f1\froman\fcharset2 Symbol;}}{\f1 \u61623\'3f\uc0\u61623}\tab Item)",
         "\xB7\xB7Item", "\xB7\xB7", 0, "Symbol", "", 2},
        {Written("libreoffice.rtf").substr(0, 300), "", "", 0, "", "", 0,
         R"(RTF Parser Exception: FTErr - missing "}")"},
        {"Read.\\par " + std::string(4'000'000, '{') + "Lost", "Read.", "Read.", 0, "Arial", "",
         kRtfNoCharSet, "RTF Parser Exception: Groups nested more than 10000 deep"},
    };
    for (const char* underline :
         {"ulwave", "ulhwave", "ululdbwave", "uldash", "uldashd", "uldashdd", "ulldash", "ulth", "ulthd",
          "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash"})
        agreements.push_back({'\\' + std::string(underline) + R"( lined\ulnone  plain)", "lined plain",
                              "lined", 0, "Arial", "u"});

    for (const Agreement& agreement : agreements)
    {
        // Has to be built exactly as Place builds its result. A plain style is empty and so leaves
        // two spaces in a row.
        const std::string place = agreement.line.empty()
                                      ? "nothing"
                                      : std::to_string(agreement.x) + ' ' + agreement.face + ' ' +
                                            agreement.style + ' ' + std::to_string(agreement.charSet);
        // Shortened because one body has four million braces.
        EXPECT_EQ(Place(agreement), agreement.fault.empty() ? place : place + " | " + agreement.fault)
            << agreement.body.substr(0, 200);
    }
}

// The page's own words where an agreement cannot be shown, with the marks of the format and the
// letters of its code page as they are.
TEST(RtfLayout, ShowsAPlainTextAsItIs)
{
    struct Text
    {
        std::string text;
        int codePage;
        std::string shown;
        int charSet;
    };
    // The braces and backslashes must show as characters and not act as RTF. The tab shows only in
    // the position after it: 26 characters reach 260, and the next multiple of 48 is 288. The code
    // page decides the character set: 1252 gives 0 and 1251 gives 204.
    const Text texts[] = {
        {"Not shown: C:\\{Docs}\\A.rtf\tnow\r\nZweite Zeile f\xFCr Sie", 1252,
         "Not shown: C:\\{Docs}\\A.rtfnow@288|Zweite Zeile f\xFCr Sie@170", 0},
        {"\xCD\xE5 \xEF\xEE\xEA\xE0\xE7\xE0\xED", 1251, "\xCD\xE5 \xEF\xEE\xEA\xE0\xE7\xE0\xED@30", 204},
    };
    for (const Text& text : texts)
    {
        FixedPitch typesetter;
        std::string shown;
        // The window is wide enough that only the line break in the text starts a new line.
        for (const RtfLine& line :
             LayOutRtf(RtfOfPlainText(text.text, text.codePage),
                       {.width = 10000, .height = 200, .pixelsPerInch = 96}, typesetter))
        {
            if (line.words.empty())
                continue;
            shown += shown.empty() ? "" : "|";
            for (const RtfWord& word : line.words)
                shown += word.text;
            // Adds only the position of the last word, which covers the tab in the first text.
            shown += '@' + std::to_string(line.words.back().x);
        }
        EXPECT_EQ(shown, text.shown) << text.text;
        EXPECT_EQ(typesetter.charSets.back(), text.charSet);
        EXPECT_EQ(typesetter.faces.back(), "Arial");
    }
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
    // Each "ten chars " is exactly as wide as the window, so it fills one line: 2000 lines, then
    // 5000 / 10 = 500 for the long word.
    const auto lines = LayOutRtf((Repeated("ten chars ", 2000) + longWord).c_str(), kWindow, typesetter);

    // The long word is broken at the line's edge, ten characters a line.
    ASSERT_EQ(lines.size(), 2500u);
    // Joining the pieces again shows that no letter is lost or doubled at a break.
    std::string broken;
    for (auto line = lines.begin() + 2000; line != lines.end(); ++line)
    {
        ASSERT_EQ(line->words.size(), 1u);
        EXPECT_EQ(line->words[0].text.size(), 10u);
        broken += line->words[0].text;
    }
    EXPECT_EQ(broken, longWord);
}

TEST(RtfLayout, GivesOrderedLinesOrAnErrorForAnyText)
{
    // clang-format off
    const char* const pieces[] = {
        "{",      "}",          "\\",      "\\'",     "\\fs",       "\\li",       "\\fi",     "\\tx",
        "\\tab ", "\\par ",     "\\qc",    "\\page",  "\\deftab",   "\\pard",     "\\cf",     "\\f",
        "\\fnil", "\\red",      "-",       "0",       "2147483647", "\\fonttbl",  "ab ",      ";",
        "\\pict", "\\colortbl", "\\*",     "\\u",     "\\uc",       "\\listtext", "\\footer", "\\bin",
        "\\cell", "\\row",      "\\cellx", "\\trowd", "\\v",        "\\u8233",    "\\sect",   "\\qr",
        "\\mac",  "\\column",   "\\~",     "\\'81",   "\\u8203",    "\\ansicpg932", "\\fcharset128"};
    // clang-format on
    std::minstd_rand random(1);
    // The generator has a fixed seed and its sequence is set by the C++ standard, so a failing
    // text comes back on every run. Pieces join up freely: "\fs", "-" and "2147483647" in a row
    // make one control with an extreme parameter.
    for (int round = 0; round < 2000; ++round)
    {
        std::string text;
        for (int count = 0; count < 30; ++count)
            text += pieces[random() % std::size(pieces)];
        try
        {
            FixedPitch typesetter;
            // Equal baselines count as sorted; only a line above its predecessor fails.
            ASSERT_TRUE(
                std::ranges::is_sorted(LayOutRtf(text.c_str(), kWindow, typesetter), {}, &RtfLine::baseline))
                << text;
        }
        catch (CRTFError* caught)
        {
            // An error is accepted only if it is about a table: "TErr - " is found in both "FTErr
            // - " and "CTErr - ".
            EXPECT_THAT(std::unique_ptr<CRTFError>(caught)->GetText(), testing::HasSubstr("TErr - "));
        }
    }
}

} // namespace
