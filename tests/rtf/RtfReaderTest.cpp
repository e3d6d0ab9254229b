/*
 * Drives the token reader directly and checks its tokens, its font and colour tables and its
 * errors. The reader is used through free functions that share state: RtfInit comes first, then
 * callbacks or a source are set, and then tokens are read. Read does this for a whole text and
 * lets Describe write each reported token into a string. ErrorOf turns a thrown error into its
 * text, so that failures can be compared in the same way.
 */
#include "rtf/reader/RtfReader.h"

#include <gmock/gmock.h>

#include <memory>
#include <thread>
#include <tuple>

using namespace std::string_view_literals;

namespace
{

// Groups and text stand for themselves, a control is <major.minor=parameter>, an unknown token <?>.
void Describe(void* argument)
{
    // RtfRead hands its second argument on to the callbacks, and here that is the string in Read.
    std::string& out = *static_cast<std::string*>(argument);
    const RtfToken& token = RtfCurrentToken();
    if (token.tokenClass == kRtfText)
        out += static_cast<char>(token.major);
    else if (token.tokenClass == kRtfGroup)
        out += token.major == kRtfBeginGroup ? "[" : "]";
    else if (token.tokenClass == kRtfUnknown)
        out += "<?>";
    else
        out += '<' + std::to_string(token.major) + '.' + std::to_string(token.minor) +
               (token.parameter == kRtfNoParameter ? "" : '=' + std::to_string(token.parameter)) + '>';
}

std::string Read(std::string_view text)
{
    // Starts each read afresh; the fonts of an earlier text are expected to be gone afterwards.
    RtfInit();
    for (const int tokenClass : {kRtfUnknown, kRtfGroup, kRtfText, kRtfControl})
        RtfSetClassCallback(tokenClass, Describe);
    std::string out;
    RtfRead(text, &out);
    return out;
}

template <class Action>
std::string ErrorOf(Action action)
{
    try
    {
        action();
        return "no error";
    }
    catch (CRTFError* caught)
    {
        // The caught pointer is owned here, and it is deleted once its text has been taken.
        return std::unique_ptr<CRTFError>(caught)->GetText();
    }
}

TEST(RtfReader, SplitsATextIntoTokens)
{
    // One space after a control belongs to it, so "\b  y" leaves " y". Parameters too large for an
    // int stop at 2147483647 on either side of zero. \bin3 takes the next three bytes as data,
    // braces included, and the brace after them closes the group. Skipped destinations still
    // report their own braces, hence "[]". These texts are C strings, so "a\\\0b" is read as an
    // "a" and a lone backslash.
    const std::pair<const char*, const char*> cases[] = {
        {R"({\rtf1 a})", "[<0.-1=1>a]"},
        {"\\par\na\r\nb\\\n", "<6.11>ab<6.11>"},
        {R"(\'e4\'C4\'0a)", "\xE4\xC4\n"},
        {R"(\b0x\b  y\fs-4)", "<12.1=0>x<12.1> y<12.10=-4>"},
        {"\t\\{\\}\\\\\\:\\~\\+", "<6.13>{}\\:<6.6><?>"},
        {R"(\foo12 a\cgrid\pntxta)", "<?>a<7.7><19.1>"},
        {"a\xE4\\'e4", "a\xE4\xE4"},
        {R"(a{\pict\bin3 }{\}b\bin-1 c\bin99)", "a[]b<13.17=-1>c<13.17=99>"},
        {R"(\fs99999999999999999999\li-99999999999)", "<12.10=2147483647><11.7=-2147483647>"},
        {"a\\\0b", "a<?>"},
        {"\\'e\0b", "<6.56>e"},
        {R"({\info{\title x}y}{\pict 0a}{\stylesheet{s;}}z)", "[][][]z"},
        {R"({\*\generator W;}a{\*\x{y}z}b{\*{c}d}e{\*}f{\annotation g}{\*\annotation h})",
         "[]a[]b[]e[]f[<3.37>g][]"},
        {R"({\*\colortbl;\red9;}{\*\x)", "[]["},
    };
    for (const auto& [text, tokens] : cases)
        EXPECT_EQ(Read(text), tokens) << text;

    // A zero byte ends the text, unless it is data.
    EXPECT_EQ(Read("a{\\bin2 \0}}b\0c"sv), "a[<13.17=2>]b");
}

TEST(RtfReader, ReadsTheFontAndColourTables)
{
    // The numbers are the family of font 7 and the character set of font 0. Groups nested in an
    // entry, such as \panose or \falt, must not leak into its name, and controls that merely begin
    // like \fcharset must not change the 238.
    const std::tuple<const char*, int, int> tables[] = {
        {R"({\fonttbl{\f0\fswiss\fcharset0{\*\panose 02}Arial;}{\f7\froman Times New;}})", 1, 0},
        {R"({\fonttbl\f0\fswiss Arial;\f7\froman Times New})", 1, kRtfNoCharSet},
        {R"({\fonttbl{\flomajor\f0\fbidi \fswiss\fprq2{\*\panose 0202}Arial;}{\f7 Times New{\*\falt Arial};}})",
         0, kRtfNoCharSet},
        {"{\\fonttbl\n\t{\\f0\\fswiss\\fcharset204 Arial;}\t \n\t{\\f7\\froman Times New;}\n}", 1, 204},
        {"{\\fonttbl \\f0\\fswiss\\fcharset238 \\fcharsetx5\\fcharsets Arial;\n\t\\f7\\froman Times New;}", 1,
         238},
    };
    for (const auto& [fonts, lastFamily, charSet] : tables)
    {
        EXPECT_EQ(Read(fonts), "[]");
        EXPECT_EQ(RtfGetFont(0)->name, "Arial");
        EXPECT_EQ(RtfGetFont(0)->family, 2);
        EXPECT_EQ(RtfGetFont(0)->charSet, charSet);
        EXPECT_EQ(RtfGetFont(kRtfLatestEntry)->name, "Times New");
        EXPECT_EQ(RtfGetFont(kRtfLatestEntry)->family, lastFamily);
        EXPECT_EQ(RtfGetFont(kRtfLatestEntry)->charSet, kRtfNoCharSet);
        // Fonts are found by their \f number and not by position: the second entry is 7, so 1
        // finds nothing.
        EXPECT_EQ(RtfGetFont(1), nullptr);
    }

    // A name may be empty, as WordPad writes it.
    EXPECT_EQ(Read(R"({\fonttbl{\f0\fnil\fcharset0 ;}{\f1{\*\panose 02}; A}}x)"), "[]x");
    // The name ends at the semicolon, so the " A" after it does not count.
    EXPECT_EQ(RtfGetFont(0)->name, "");
    EXPECT_EQ(RtfGetFont(1)->name, "");

    for (const char* colours : {R"({\colortbl;\red255\green3\blue0;\ctextone\ctint255\red4;})",
                                "{\\colortbl ;\\red255\\green3\\blue0; \t\\ctextone\\ctint255\\red4;\n\t }"})
    {
        EXPECT_EQ(Read(colours), "[]");
        EXPECT_THAT(*RtfGetColor(0), testing::FieldsAre(0, 0, 0, 0));
        EXPECT_THAT(*RtfGetColor(1), testing::FieldsAre(1, 255, 3, 0));
        // Each entry starts from zero: green 3 of entry 1 does not carry over, and \ctextone and
        // \ctint255 are passed over.
        EXPECT_THAT(*RtfGetColor(2), testing::FieldsAre(2, 4, 0, 0));
        EXPECT_EQ(RtfGetColor(3), nullptr);
        EXPECT_EQ(RtfGetFont(0), nullptr);
    }
}

TEST(RtfReader, ReportsMalformedTablesAndIsFreeAfterwards)
{
    const std::pair<const char*, std::string> cases[] = {
        {R"({\fonttbl x})", "FTErr - Cannot determine format\nLast token read was:x\n"},
        {R"({\fonttbl{\f0\fnil A;})", "FTErr - missing \"{\""},
        {R"({\fonttbl{\fnil A;}})", "FTErr - missing font number"},
        {R"({\fonttbl\f0 A;\f1)", "FTErr - missing \"}\""},
        {R"({\fonttbl{\f0\fnil A;{\*\falt B})", "FTErr - missing \"}\""},
        {R"({\colortbl\red1})", "CTErr - malformed entry"},
        {R"({\colortbl;)", "CTErr - malformed entry"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT(ErrorOf([&] { Read(text); }), testing::StartsWith("RTF Parser Exception: " + message));

    const std::string longWord = "\\" + std::string(2000, 'w');
    RtfInit();
    RtfSetSource(longWord.c_str());
    RtfPeekToken();
    // The word has 2001 characters, but the message is cut: 22 for the prefix with its space, and
    // 509 after it.
    EXPECT_EQ(ErrorOf(RtfUngetToken).size(), sizeof("RTF Parser Exception:") + 509);
    // After these errors a read must also work on a thread other than the one that caused them.
    std::thread([] { EXPECT_EQ(Read("a"), "a"); }).join();
}

TEST(RtfReader, TakesBackOneToken)
{
    RtfInit();
    RtfSetSource("a{");
    EXPECT_THAT(ErrorOf(RtfUngetToken), testing::HasSubstr("no token to unget"));
    EXPECT_EQ(RtfPeekToken(), kRtfText);
    // The peeked token is still waiting to be read, so there is no room for another. The failed
    // call must not lose it: the next two reads still give the text and then the group.
    EXPECT_THAT(ErrorOf(RtfUngetToken), testing::HasSubstr("cannot unget two tokens"));
    EXPECT_EQ(RtfGetToken(), kRtfText);
    EXPECT_EQ(RtfGetToken(), kRtfGroup);

    // Class 9 has no meaning to the reader, so routing must fail and name the token by its text
    // and parameter.
    RtfSetToken(9, 0, 0, 12, "\\x");
    EXPECT_THAT(ErrorOf([] { RtfRouteToken(nullptr); }), testing::HasSubstr("Unknown RTFclass 9: \\x12 "));
}

} // namespace
