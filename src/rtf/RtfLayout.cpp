#include "rtf/RtfLayout.h"

#include "rtf/RtfCharacters.h"
#include "rtf/RtfLetters.h"
#include "rtf/reader/RtfCodePages.h"
#include "rtf/reader/RtfKeywords.h"
#include "rtf/reader/RtfReader.h"
#include "rtf/reader/RtfScanner.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <optional>
#include <utility>

namespace
{

constexpr char kDefaultFamily[] = "Arial";
constexpr int kInitialPoints = 10;
constexpr int kPlainPoints = 12;
constexpr int kMaxPoints = 1638;
constexpr int kTwipsPerInch = 1440;
constexpr int kInitialTabWidth = 48;
constexpr size_t kTabStopCount = 40;

// No position passes this, so that a sum of a few of them fits an int whatever the text asks for.
constexpr std::int64_t kFarthest = 1 << 28;

int Bounded(std::int64_t position)
{
    return static_cast<int>(std::clamp(position, -kFarthest, kFarthest));
}

// How the text after a tab lies at its stop.
enum class TabKind
{
    left,
    centre,
    right
};

struct TabStop
{
    int position = 0;
    TabKind kind = TabKind::left;
};

class TabStops
{
public:
    TabStops() { Reset(); }

    // Counts from the next Reset or Add on.
    void SetDefaultWidth(int width)
    {
        if (width > 0)
            m_defaultWidth = width;
    }

    void Reset()
    {
        m_explicitCount = 0;
        FillFrom(m_defaultWidth);
    }

    void Add(int position, TabKind kind = TabKind::left)
    {
        if (m_explicitCount == m_stops.size())
            return;
        m_stops[m_explicitCount++] = {position, kind};
        FillFrom((std::max(position, 0) + m_defaultWidth - 1) / m_defaultWidth * m_defaultWidth);
    }

    int DefaultWidth() const { return m_defaultWidth; }

    // The first stop to the right of x, or x itself.
    TabStop After(int x) const
    {
        const auto stop =
            std::ranges::find_if(m_stops, [x](const TabStop& stop) { return stop.position > x; });
        return stop == m_stops.end() ? TabStop{x} : *stop;
    }

    // A stop beyond the line's edge falls back to the next default stop within the line, else to the
    // line's edge; the text of a centred or right stop there ends at the edge, as a writer's right
    // margin does on a page wider than this one.
    TabStop Within(TabStop stop, int x, int lineWidth) const
    {
        if (stop.position <= lineWidth)
            return stop;
        if (stop.kind != TabKind::left)
            return {lineWidth, TabKind::right};
        const std::int64_t nextDefault = (std::int64_t{std::max(x, 0)} / m_defaultWidth + 1) * m_defaultWidth;
        return {static_cast<int>(std::min<std::int64_t>(nextDefault, lineWidth))};
    }

private:
    void FillFrom(std::int64_t position)
    {
        for (size_t index = m_explicitCount; index < m_stops.size(); ++index, position += m_defaultWidth)
            m_stops[index] = {Bounded(position)};
    }

    std::array<TabStop, kTabStopCount> m_stops{};
    size_t m_explicitCount = 0;
    int m_defaultWidth = kInitialTabWidth;
};

constexpr int kDefaultCharSet = 1;

// The character format, which the end of a group restores.
struct CharacterFormat
{
    RtfFontStyle style;
    std::string face = kDefaultFamily;

    // What the font is asked for, and the code page of the text's bytes (zero for an unknown one).
    int charSet = kRtfNoCharSet;
    int codePage = 0;

    // The bytes are of Mac Roman, and are shown as the Windows-1252 characters they stand for.
    bool macRoman = false;

    // No "\f" or "\plain" has chosen the font yet: it is the one that "\deffN" names.
    bool followsDefault = true;

    int points = kInitialPoints;
    std::uint32_t colour = 0;
    bool hidden = false;
    bool capitals = false;

    // Shown as capitals.
    bool smallCapitals = false;

    // How many characters follow a "\u" for readers that do not take it.
    int unicodeFallback = 1;

    // Of "\lang" and "\langfe", which may name the character set of Han; zero for none.
    int language = 0;
    int eastAsianLanguage = 0;
};

// Justified lines are shown flush left.
enum class Alignment
{
    left,
    centre,
    right
};

// The paragraph format, which the end of a group restores too.
struct ParagraphFormat
{
    TabStops tabStops;

    // Of the stop that the next "\tx" sets.
    TabKind nextTabKind = TabKind::left;
    Alignment alignment = Alignment::left;
    int leftIndent = 0;
    int firstIndent = 0;
    bool inTable = false;
};

struct GroupFormat
{
    CharacterFormat character;
    ParagraphFormat paragraph;
};

// The cells of the table row being read. Writers define a row before its cells, and often again
// before its "\row"; the definition is not part of the groups.
struct TableRow
{
    // Between a cell's edge and its text.
    int gap = 0;

    // The right edge of each cell.
    std::vector<int> edges;

    size_t cell = 0;
};

// Room between the text of two cells, in twips: as much as writers leave by default.
constexpr int kCellRoomTwips = 216;

// The text after a centred or right stop, which is moved to its stop once it ends.
struct TabRun
{
    TabKind kind = TabKind::left;
    int stop = 0;
    int start = 0;
    size_t firstWord = 0;
};

// Deeper groups are no document's, and each costs a saved format.
constexpr int kMaxGroupDepth = 10000;

// Headers, footers and footnotes belong to printed pages, which a scrolled text does not have; an
// annotation is a reviewer's note beside the text, not part of it.
bool HidesItsGroup(int control)
{
    constexpr int kHidden[] = {RtfControlId("pict"),       RtfControlId("ftnsepc"),  RtfControlId("ftncn"),
                               RtfControlId("info"),       RtfControlId("rxe"),      RtfControlId("title"),
                               RtfControlId("subject"),    RtfControlId("author"),   RtfControlId("comment"),
                               RtfControlId("operator"),   RtfControlId("keywords"), RtfControlId("version"),
                               RtfControlId("doccomm"),    RtfControlId("pntxtb"),   RtfControlId("pntxta"),
                               RtfControlId("header"),     RtfControlId("headerl"),  RtfControlId("headerr"),
                               RtfControlId("headerf"),    RtfControlId("footer"),   RtfControlId("footerl"),
                               RtfControlId("footerr"),    RtfControlId("footerf"),  RtfControlId("footnote"),
                               RtfControlId("annotation"), RtfControlId("fldinst")};
    return std::ranges::find(kHidden, control) != std::end(kHidden);
}

// The underlines that the keyword table does not know; they are drawn as a plain one.
bool IsUnderline(std::string_view word)
{
    constexpr std::string_view kUnderlines[] = {"ulwave",    "ulhwave",    "ululdbwave", "uldash", "uldashd",
                                                "uldashdd",  "ulldash",    "ulth",       "ulthd",  "ulthdash",
                                                "ulthdashd", "ulthdashdd", "ulthldash"};
    return std::ranges::find(kUnderlines, word) != std::end(kUnderlines);
}

bool IsBreak(int control)
{
    return control == RtfControlId("par") || control == RtfControlId("line") ||
           control == RtfControlId("column") || control == RtfControlId("page") ||
           control == RtfControlId("sect");
}

// Characters that take no room: spaces and joiners of no width, direction marks, the byte-order mark.
bool HasNoWidth(int code)
{
    constexpr int kZeroWidthSpace = 0x200B;
    constexpr int kRightToLeftMark = 0x200F;
    constexpr int kWordJoiner = 0x2060;
    constexpr int kByteOrderMark = 0xFEFF;
    return (code >= kZeroWidthSpace && code <= kRightToLeftMark) || code == kWordJoiner ||
           code == kByteOrderMark;
}

constexpr int kWindows1252 = 1252;

// Of the letters that the font's own code page lacks.
constexpr int kUtf8 = 65001;

bool IsDoubleByte(int codePage)
{
    constexpr unsigned char kFirstLeadByte = 0x81;
    return RtfIsLeadByte(codePage, kFirstLeadByte);
}

// The bytes of the character that the text starts with.
size_t CharacterLength(std::string_view text, int codePage)
{
    if (text.empty())
        return 0;
    const auto first = static_cast<unsigned char>(text[0]);
    if (codePage == kUtf8)
    {
        const size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
        return std::min(length, text.size());
    }
    return text.size() > 1 && RtfIsLeadByte(codePage, first) ? 2 : 1;
}

// The letter of a Windows-1252 quote, bullet or dash that a control stands for; zero for another
// character.
int PunctuationOf(char character)
{
    constexpr char kFirst = '\x91';
    constexpr int kLetters[] = {0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014};
    const int index = static_cast<unsigned char>(character) - static_cast<unsigned char>(kFirst);
    return index >= 0 && index < static_cast<int>(std::size(kLetters)) ? kLetters[index] : 0;
}

// The letters of a control word that the keyword table does not know.
std::string_view WordOf(const RtfToken& token)
{
    const std::string_view text = std::string_view(token.text).substr(std::min<size_t>(token.text.size(), 1));
    return text.substr(0, std::min(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz"
                                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                                   text.size()));
}

// The byte of a "\'" that the reader could not read with its digits.
char ReadEscapedCharacter()
{
    std::array<int, 2> digits{};
    for (int& digit : digits)
    {
        if (RtfGetToken() != kRtfText)
        {
            RtfUngetToken();
            break;
        }
        digit = RtfCurrentToken().major;
    }
    const int code = RtfHexValue(digits[0], digits[1]);
    return code < 0 ? '?' : static_cast<char>(code);
}

std::uint32_t ColourOf(int number)
{
    const RtfColor* colour = RtfGetColor(number);
    return colour ? colour->red | colour->green << 8 | colour->blue << 16 : 0;
}

// RtfSetToken appends the parameter to the text.
void MakeCurrent(const RtfToken& token)
{
    const std::string text =
        token.parameter == kRtfNoParameter ? token.text : '\\' + std::string(WordOf(token));
    RtfSetToken(token.tokenClass, token.major, token.minor, token.parameter, text.c_str());
}

class LayoutBuilder
{
public:
    LayoutBuilder(const RtfWindow& window, RtfTypesetter& typesetter)
        : m_window(window),
          m_typesetter(typesetter),
          m_font(typesetter.SelectFont(kDefaultFamily, kRtfNoCharSet, m_format.points, {}, false))
    {
    }

    std::vector<RtfLine> Read(std::string_view text, std::string* fault);

private:
    template <void (LayoutBuilder::*Handler)()>
    static void Call(void* builder)
    {
        (static_cast<LayoutBuilder*>(builder)->*Handler)();
    }

    void OnText();
    void OnFontTable();
    void OnGroup();
    void OnControl();
    void OnUnknownControl();
    bool OnFontControl(int control, int parameter);
    void OnParagraphControl(int control, int parameter);
    void OnTableControl(int control, int parameter);
    bool SkipsFallback();

    void AddByte(char byte);
    void AddCharacter(char character);
    bool AddLetter(int code);
    void UseFormatFont();
    int NamedHanCharSet() const;
    int RunCodePage() const { return m_utf8CharSet == kRtfNoCharSet ? m_format.codePage : kUtf8; }
    bool BreaksAnywhere() const
    {
        return IsDoubleByte(m_utf8CharSet == kRtfNoCharSet ? m_format.codePage
                                                           : RtfCodePageOf(m_utf8CharSet));
    }
    void ReadLabel();
    void PlaceLabel();

    void ChangeFormat(CharacterFormat format);
    void UseFont(CharacterFormat& format, const RtfFont* entry) const;
    std::string FaceToDraw(const CharacterFormat& format) const;
    const RtfFont* DefaultEntry() const
    {
        return m_defaultFont == kRtfNoParameter ? nullptr : RtfGetFont(m_defaultFont);
    }
    void SetCodePage(int codePage);
    void FollowDefaultFont();
    bool ShowsWindows1252() const;
    bool ReadsPunctuationOtherwise() const;
    void RestoreParagraph(const ParagraphFormat& paragraph);
    void SetParagraphIndents(int left, int first);
    Alignment LineAlignment() const { return m_paragraph.inTable ? Alignment::left : m_paragraph.alignment; }
    int LeftEdge() const { return std::max(m_paragraph.leftIndent, 0); }
    int FirstLineStart() const
    {
        return Bounded(
            std::max<std::int64_t>(std::int64_t{m_paragraph.leftIndent} + m_paragraph.firstIndent, 0));
    }

    void Break(int control);
    void MoveToNextCell(bool nested);
    void MoveToTabStop();
    void EndTabRun();
    void PlacePendingText();
    void PlaceWord(std::string_view word, size_t visibleLength);
    bool StartsLineBefore(std::int64_t visibleWidth) const;
    size_t FittingLength(std::string_view text);
    void AddWord(std::string_view word, int visibleWidth);
    void StartLine(int x, int height);
    int Pixels(int twips) const;
    int EmptyLineHeight() const { return 2 * m_format.points; }

    // A break leaves room below its line for the largest text on it too, so that a heading whose group
    // closes before its "\par" is followed by the same space as one whose group closes after it.
    int HeightAfterBreak() const { return 2 * std::max(m_format.points, m_linePoints); }

    const RtfWindow m_window;
    RtfTypesetter& m_typesetter;
    std::vector<RtfLine> m_lines;
    std::string m_pending;

    CharacterFormat m_format;
    ParagraphFormat m_paragraph;
    std::vector<GroupFormat> m_savedFormats;
    int m_font;

    // The character set of the letters that the font's own code page lacks, while the current font is
    // the one that shows them; kRtfNoCharSet while it is the format's.
    int m_utf8CharSet = kRtfNoCharSet;

    int m_fallbackToSkip = 0;
    int m_defaultFont = kRtfNoParameter;

    // Of "\deflang" and "\deflangfe".
    int m_defaultLanguage = 0;
    int m_defaultEastAsianLanguage = 0;

    // Of "\ansicpgN" or "\mac"; zero without either.
    int m_codePage = 0;
    TableRow m_row;

    // The bullet or number of a list item, which is placed where the item's own text begins, at the
    // indents that the paragraph has by then.
    std::vector<RtfToken> m_label;
    bool m_labelIsVisible = false;
    bool m_placingLabel = false;

    // The line being filled.
    RtfLine m_line;
    std::optional<TabRun> m_tabRun;
    int m_x = 0;

    // Where the last word's non-blanks end.
    int m_lineEnd = 0;
    Alignment m_lineAlignment = Alignment::left;
    bool m_lineStartsPage = false;
    bool m_lineStartsParagraph = true;
    int m_linePoints = 0;

    // Nothing of the paragraph is placed yet, so that its indents still move its first line.
    bool m_atParagraphStart = true;
};

std::vector<RtfLine> LayoutBuilder::Read(std::string_view text, std::string* fault)
{
    const RtfLockGuard lock;
    RtfInit();
    RtfSetClassCallback(kRtfText, Call<&LayoutBuilder::OnText>);
    RtfSetClassCallback(kRtfGroup, Call<&LayoutBuilder::OnGroup>);
    RtfSetClassCallback(kRtfControl, Call<&LayoutBuilder::OnControl>);
    RtfSetClassCallback(kRtfUnknown, Call<&LayoutBuilder::OnUnknownControl>);
    RtfSetDestinationCallback(RtfKeywordOf("fonttbl").minor, Call<&LayoutBuilder::OnFontTable>);
    try
    {
        RtfRead(text, this);
        PlaceLabel();
    }
    catch (CRTFError* caught)
    {
        if (!fault)
            throw;
        *fault = std::unique_ptr<CRTFError>(caught)->GetText();
    }
    catch (const std::bad_alloc& exception)
    {
        if (!fault)
            throw;
        *fault = exception.what();
    }
    RtfReleaseTables();

    PlacePendingText();
    if (m_line.height > 0)
        StartLine(0, 0);
    return std::move(m_lines);
}

void LayoutBuilder::OnText()
{
    constexpr int kLastCode = 255;
    if (SkipsFallback())
        return;
    const int code = RtfCurrentToken().major;
    if (code > kLastCode)
        AddCharacter('X');
    else
        AddByte(static_cast<char>(code));
}

void LayoutBuilder::OnFontTable()
{
    RtfReadFontTable(this);
    FollowDefaultFont();
}

void LayoutBuilder::OnGroup()
{
    m_fallbackToSkip = 0;
    PlacePendingText();
    if (RtfCurrentToken().major == kRtfBeginGroup)
    {
        if (std::ssize(m_savedFormats) == kMaxGroupDepth)
            RtfPanic("Groups nested more than %d deep", kMaxGroupDepth);
        m_savedFormats.push_back({m_format, m_paragraph});
    }
    else if (!m_savedFormats.empty())
    {
        GroupFormat saved = std::move(m_savedFormats.back());
        m_savedFormats.pop_back();
        ChangeFormat(std::move(saved.character));
        RestoreParagraph(saved.paragraph);
    }
}

void LayoutBuilder::OnControl()
{
    const RtfToken& token = RtfCurrentToken();
    const int control = RtfControlId(token.major, token.minor);
    if (SkipsFallback())
        return;
    constexpr char kNoBreakSpace = '\xA0';
    if (const char character = RtfCharacterOf(control))
    {
        // Where that byte would start a character of two, the blank is an ordinary one.
        if (character == kNoBreakSpace && IsDoubleByte(m_format.codePage))
            AddCharacter(' ');
        else if (const int letter = PunctuationOf(character); letter && ReadsPunctuationOtherwise())
            AddLetter(letter);
        else
            AddCharacter(character);
    }
    else if (control == RtfControlId("lang"))
        m_format.language = token.parameter;
    else if (control == RtfControlId("'"))
        AddByte(ReadEscapedCharacter());
    else if (HidesItsGroup(control))
        RtfSkipDestination(this);
    else if (control == RtfControlId("deff"))
    {
        m_defaultFont = token.parameter;
        FollowDefaultFont();
    }
    else if (control == RtfControlId("mac"))
        SetCodePage(kRtfMacRomanCodePage);
    else if (token.major == kRtfTableAttribute)
        OnTableControl(control, token.parameter);
    else if (!OnFontControl(control, token.parameter))
        OnParagraphControl(control, token.parameter);
}

void LayoutBuilder::OnUnknownControl()
{
    constexpr int kLineSeparator = 0x2028;
    constexpr int kParagraphSeparator = 0x2029;
    const RtfToken& token = RtfCurrentToken();
    const std::string_view word = WordOf(token);
    if (SkipsFallback())
        return;
    if (word == "u" && token.parameter != kRtfNoParameter)
    {
        constexpr int kCodeUnits = 65536;
        constexpr int kFirstLowSurrogate = 0xDC00;
        constexpr int kLastLowSurrogate = 0xDFFF;
        const int code = token.parameter < 0 ? token.parameter + kCodeUnits : token.parameter;
        const bool isBreak = code == kLineSeparator || code == kParagraphSeparator;
        if (isBreak)
            OnParagraphControl(code == kLineSeparator ? RtfControlId("line") : RtfControlId("par"), 0);
        if (isBreak || HasNoWidth(code) || AddLetter(code))
            m_fallbackToSkip = m_format.unicodeFallback;
        else if (m_format.unicodeFallback == 0 && (code < kFirstLowSurrogate || code > kLastLowSurrogate))
        {
            // A letter that nothing here shows, and for which the writer gave nothing to show instead.
            AddCharacter('?');
        }
    }
    else if (word == "uc" && token.parameter >= 0)
        m_format.unicodeFallback = token.parameter;
    else if (word == "langnp")
        m_format.language = token.parameter;
    else if (word == "langfe" || word == "langfenp")
        m_format.eastAsianLanguage = token.parameter;
    else if (word == "deflang")
        m_defaultLanguage = token.parameter;
    else if (word == "deflangfe")
        m_defaultEastAsianLanguage = token.parameter;
    else if (word == "ansicpg" && token.parameter > 0)
        SetCodePage(token.parameter);
    else if ((word == "listtext" || word == "pntext") && !m_placingLabel)
        ReadLabel();
    else if (word == "nestcell")
    {
        PlaceLabel();
        MoveToNextCell(/*nested=*/true);
    }
    else if (word == "nestrow")
        OnParagraphControl(RtfControlId("row"), 0);
    else if (IsUnderline(word))
    {
        CharacterFormat format = m_format;
        format.style.underline = token.parameter != 0;
        ChangeFormat(std::move(format));
    }
}

// Whether the token is one of the characters that stand in for the last "\u".
bool LayoutBuilder::SkipsFallback()
{
    if (m_fallbackToSkip == 0)
        return false;
    --m_fallbackToSkip;
    return true;
}

// A byte of the text's code page.
void LayoutBuilder::AddByte(char byte)
{
    AddCharacter(m_format.macRoman ? RtfWindows1252OfMacRoman(static_cast<unsigned char>(byte)) : byte);
}

void LayoutBuilder::AddCharacter(char character)
{
    if (m_format.hidden)
        return;
    PlaceLabel();

    // A blank goes on in the letters of another character set, which have one too.
    if (character != ' ')
        UseFormatFont();
    const bool capitals = (m_format.capitals || m_format.smallCapitals) && !IsDoubleByte(m_format.codePage);
    const int codePage = ShowsWindows1252() ? kWindows1252 : m_format.codePage;
    m_pending += capitals ? RtfCapitalOf(character, codePage) : character;
}

// Shows a "\u" letter, or one of the controls for quotes and dashes: as the byte of a Western font
// that holds it, else as itself, in the same face, in a character set that holds it. False where none
// does, and in a symbol font whose writer gave the symbol's byte after it for a letter beyond its own.
bool LayoutBuilder::AddLetter(int code)
{
    constexpr int kFirstBeyondAscii = 0x80;
    if (code < kFirstBeyondAscii || ShowsWindows1252())
    {
        if (const char character = RtfWindows1252Of(code))
        {
            AddCharacter(character);
            return true;
        }
        if (code < kFirstBeyondAscii)
            return false;
    }
    // A symbol font's letters lie in the private-use area at 0xF000 and their byte, whatever the
    // writer gave after them.
    constexpr int kFirstSymbolLetter = 0xF020;
    constexpr int kLastSymbolLetter = 0xF0FF;
    constexpr int kSymbolLetterBytes = 0xF000;
    if (m_format.charSet == kRtfSymbolCharSet && code >= kFirstSymbolLetter && code <= kLastSymbolLetter)
    {
        AddCharacter(static_cast<char>(code - kSymbolLetterBytes));
        return true;
    }
    if (m_format.charSet == kRtfSymbolCharSet && m_format.unicodeFallback > 0)
        return false;
    const int charSet = RtfCharSetOfLetter(code, m_format.charSet, NamedHanCharSet());
    if (charSet == kRtfNoCharSet)
        return false;
    if (m_format.hidden)
        return true;
    PlaceLabel();
    if (m_utf8CharSet != charSet)
    {
        PlacePendingText();
        m_font =
            m_typesetter.SelectFont(FaceToDraw(m_format), charSet, m_format.points, m_format.style, true);
        m_utf8CharSet = charSet;
    }
    m_pending += RtfUtf8Of(code);
    return true;
}

// Ends a run of letters that the font's own code page lacks.
void LayoutBuilder::UseFormatFont()
{
    if (m_utf8CharSet == kRtfNoCharSet)
        return;
    PlacePendingText();
    m_font = m_typesetter.SelectFont(FaceToDraw(m_format), m_format.charSet, m_format.points, m_format.style,
                                     false);
    m_utf8CharSet = kRtfNoCharSet;
}

// The Chinese, Japanese or Korean set that the text's language names, else the document's, else the
// one of its code page.
int LayoutBuilder::NamedHanCharSet() const
{
    for (const int language :
         {m_format.eastAsianLanguage, m_format.language, m_defaultEastAsianLanguage, m_defaultLanguage})
    {
        if (const int charSet = RtfCharSetOfLanguage(language); charSet != kRtfNoCharSet)
            return charSet;
    }
    return IsDoubleByte(m_codePage) ? RtfCharSetOf(m_codePage) : kRtfNoCharSet;
}

// Keeps the rest of the label's group for PlaceLabel, without groups within it, and closes the group.
void LayoutBuilder::ReadLabel()
{
    m_label.clear();
    m_labelIsVisible = false;
    for (size_t depth = 1; RtfGetToken() != kRtfEnd;)
    {
        const RtfToken& token = RtfCurrentToken();
        if (token.tokenClass == kRtfGroup)
        {
            depth += token.major == kRtfBeginGroup ? 1 : -1;
            if (depth == 0)
                break;
            continue;
        }
        const int control = token.tokenClass == kRtfControl ? RtfControlId(token.major, token.minor) : -1;
        if (depth > 1 || control == RtfControlId("'") || control == RtfControlId("*") ||
            HidesItsGroup(control))
            continue;
        const char character = control >= 0 ? RtfCharacterOf(control) : '\0';
        m_labelIsVisible |= (token.tokenClass == kRtfText && token.major != ' ') ||
                            (character != '\0' && character != ' ') || WordOf(token) == "u";
        m_label.push_back(token);
    }
    RtfRouteToken(this);
}

// A label of blanks and tabs only is not shown, nor does its tab move the text.
void LayoutBuilder::PlaceLabel()
{
    if (m_placingLabel || m_label.empty())
        return;
    const std::vector<RtfToken> label = std::exchange(m_label, {});
    if (!m_labelIsVisible)
        return;

    const RtfToken current = RtfCurrentToken();
    m_placingLabel = true;
    RtfSetToken(kRtfGroup, kRtfBeginGroup, 0, kRtfNoParameter, "{");
    OnGroup();
    for (const RtfToken& token : label)
    {
        MakeCurrent(token);
        RtfRouteToken(this);
    }
    RtfSetToken(kRtfGroup, kRtfEndGroup, 0, kRtfNoParameter, "}");
    OnGroup();
    m_placingLabel = false;
    MakeCurrent(current);
}

bool LayoutBuilder::OnFontControl(int control, int parameter)
{
    const bool on = parameter == kRtfNoParameter || parameter % 10 != 0;
    CharacterFormat format = m_format;
    // clang-format off
    switch (control)
    {
    case RtfControlId("plain"):
        format = {};
        UseFont(format, DefaultEntry() ? DefaultEntry() : RtfGetFirstFont());
        format.followsDefault = false;
        format.points = kPlainPoints;
        format.unicodeFallback = m_format.unicodeFallback;
        break;
    case RtfControlId("b"): format.style.bold = on; break;
    case RtfControlId("i"): format.style.italic = on; break;
    case RtfControlId("strike"): format.style.strike = on; break;
    case RtfControlId("ul"):
    case RtfControlId("ulw"):
    case RtfControlId("uld"):
    case RtfControlId("uldb"): format.style.underline = on; break;
    case RtfControlId("ulnone"): format.style.underline = false; break;
    case RtfControlId("v"): format.hidden = on; break;
    case RtfControlId("caps"): format.capitals = on; break;
    case RtfControlId("scaps"): format.smallCapitals = on; break;
    case RtfControlId("f"):
        UseFont(format, RtfGetFont(parameter));
        format.followsDefault = false;
        break;
    case RtfControlId("fs"): format.points = std::clamp(parameter / 2, 1, kMaxPoints); break;
    case RtfControlId("cf"): format.colour = ColourOf(parameter); break;
    default: return false;
    }
    // clang-format on

    ChangeFormat(std::move(format));
    return true;
}

void LayoutBuilder::OnParagraphControl(int control, int parameter)
{
    const bool isTab = control == RtfControlId("tab");
    const bool endsCell = control == RtfControlId("cell") || control == RtfControlId("row");
    if ((m_placingLabel && !isTab) || (m_format.hidden && (isTab || IsBreak(control))))
        return;
    if (isTab || endsCell || IsBreak(control))
        PlaceLabel();

    switch (control)
    {
    case RtfControlId("pard"):
        PlacePendingText();
        m_paragraph.tabStops.Reset();
        m_paragraph.nextTabKind = TabKind::left;
        m_paragraph.alignment = Alignment::left;
        m_paragraph.inTable = false;
        if (m_lineStartsParagraph)
            m_lineAlignment = Alignment::left;
        SetParagraphIndents(0, 0);
        break;
    case RtfControlId("ql"):
    case RtfControlId("qj"):
    case RtfControlId("qc"):
    case RtfControlId("qr"):
    case RtfControlId("intbl"):
        PlacePendingText();
        if (control == RtfControlId("intbl"))
            m_paragraph.inTable = true;
        else
            m_paragraph.alignment = control == RtfControlId("qc")   ? Alignment::centre
                                    : control == RtfControlId("qr") ? Alignment::right
                                                                    : Alignment::left;
        if (m_lineStartsParagraph)
            m_lineAlignment = LineAlignment();
        break;
    case RtfControlId("fi"):
        SetParagraphIndents(m_paragraph.leftIndent, Pixels(parameter));
        break;
    case RtfControlId("li"):
        PlacePendingText();
        SetParagraphIndents(Pixels(parameter), m_paragraph.firstIndent);
        m_paragraph.tabStops.Add(m_paragraph.leftIndent);
        break;
    case RtfControlId("tqc"):
    case RtfControlId("tqr"):
        m_paragraph.nextTabKind = control == RtfControlId("tqc") ? TabKind::centre : TabKind::right;
        break;
    case RtfControlId("tx"):
        m_paragraph.tabStops.Add(Pixels(parameter), std::exchange(m_paragraph.nextTabKind, TabKind::left));
        break;
    case RtfControlId("deftab"):
        m_paragraph.tabStops.SetDefaultWidth(Pixels(parameter));
        break;
    case RtfControlId("tab"):
        MoveToTabStop();
        break;
    case RtfControlId("cell"):
        MoveToNextCell(/*nested=*/false);
        break;
    default:
        if (IsBreak(control) || control == RtfControlId("row"))
            Break(control);
    }
}

void LayoutBuilder::OnTableControl(int control, int parameter)
{
    switch (control)
    {
    case RtfControlId("trowd"):
        m_row.gap = 0;
        m_row.edges.clear();
        break;
    case RtfControlId("trgaph"):
        m_row.gap = Pixels(parameter);
        break;
    case RtfControlId("cellx"):
        m_row.edges.push_back(Pixels(parameter));
        break;
    }
}

void LayoutBuilder::ChangeFormat(CharacterFormat format)
{
    PlacePendingText();
    const bool changesFont = format.style != m_format.style || format.face != m_format.face ||
                             format.charSet != m_format.charSet || format.points != m_format.points ||
                             m_utf8CharSet != kRtfNoCharSet;
    m_format = std::move(format);
    m_utf8CharSet = kRtfNoCharSet;
    if (changesFont)
        m_font = m_typesetter.SelectFont(FaceToDraw(m_format), m_format.charSet, m_format.points,
                                         m_format.style, false);
}

// A family that the system lacks stands in with the document's default family, in the run's own
// character set, where that is a face of text; else with the page's. Text never stands in with a
// symbol face, which would draw it as symbols.
std::string LayoutBuilder::FaceToDraw(const CharacterFormat& format) const
{
    if (m_typesetter.FindFace(format.face) != RtfFace::missing)
        return format.face;
    const RtfFont* entry = DefaultEntry();
    if (entry && !entry->name.empty() && entry->charSet != kRtfSymbolCharSet &&
        m_typesetter.FindFace(entry->name) == RtfFace::text)
        return entry->name;
    return kDefaultFamily;
}

// The family of the entry, or Arial without one or its name. The character set is the entry's, else
// the document's; a number that no character set has counts as none. Mac Roman bytes, those of
// "\fcharset77" and in a Mac document those of the default set, are shown as Windows-1252 ones;
// "\fcharset0" is Windows-1252 in any document.
void LayoutBuilder::UseFont(CharacterFormat& format, const RtfFont* entry) const
{
    constexpr int kLastCharSet = 255;
    format.face = entry && !entry->name.empty() ? entry->name : kDefaultFamily;
    const bool hasCharSet = entry && entry->charSet >= 0 && entry->charSet <= kLastCharSet;
    const int charSet = hasCharSet ? entry->charSet : RtfCharSetOf(m_codePage);
    format.macRoman =
        charSet == kRtfMacCharSet || (m_codePage == kRtfMacRomanCodePage && charSet == kDefaultCharSet);
    format.charSet = format.macRoman ? kRtfAnsiCharSet : charSet;
    format.codePage = format.charSet == kRtfNoCharSet ? m_codePage : RtfCodePageOf(format.charSet);
}

void LayoutBuilder::SetCodePage(int codePage)
{
    m_codePage = codePage;
    FollowDefaultFont();
}

// Gives the text before any "\f" the font of "\deffN", which is known only once the font table is.
void LayoutBuilder::FollowDefaultFont()
{
    for (GroupFormat& saved : m_savedFormats)
    {
        if (saved.character.followsDefault)
            UseFont(saved.character, DefaultEntry());
    }
    if (!m_format.followsDefault)
        return;
    CharacterFormat format = m_format;
    UseFont(format, DefaultEntry());
    ChangeFormat(std::move(format));
}

// Whether a Unicode character of Windows-1252 is shown as such in the current font.
bool LayoutBuilder::ShowsWindows1252() const
{
    return m_format.codePage == kWindows1252 ||
           (m_format.codePage == 0 && m_format.charSet != kRtfSymbolCharSet);
}

// Whether the font's code page has the quotes, bullet and dashes of Windows-1252 at other bytes or
// none: a double-byte one reads those bytes as the first of two. A symbol font's bytes are its own.
bool LayoutBuilder::ReadsPunctuationOtherwise() const
{
    constexpr int kBullet = 0x2022;
    return !ShowsWindows1252() && m_format.charSet != kRtfSymbolCharSet &&
           (IsDoubleByte(m_format.codePage) || !RtfCodePageHolds(m_format.codePage, kBullet));
}

void LayoutBuilder::RestoreParagraph(const ParagraphFormat& paragraph)
{
    TabStops tabStops = paragraph.tabStops;
    tabStops.SetDefaultWidth(m_paragraph.tabStops.DefaultWidth());
    const int left = m_paragraph.leftIndent;
    const int first = m_paragraph.firstIndent;
    m_paragraph = paragraph;
    m_paragraph.tabStops = tabStops;

    // A line that has words already keeps the alignment they were placed with, as the last line of a
    // centred text does when the document's group closes without a "\par".
    if (m_lineStartsParagraph && m_line.words.empty())
        m_lineAlignment = LineAlignment();
    if (paragraph.leftIndent != left || paragraph.firstIndent != first)
        SetParagraphIndents(paragraph.leftIndent, paragraph.firstIndent);
}

void LayoutBuilder::SetParagraphIndents(int left, int first)
{
    m_paragraph.leftIndent = left;
    m_paragraph.firstIndent = first;
    if (m_atParagraphStart && m_line.words.empty())
        m_x = FirstLineStart();
}

// A line or column break goes on under the paragraph's wrapped lines; the others end the paragraph.
void LayoutBuilder::Break(int control)
{
    PlacePendingText();
    if (control == RtfControlId("line") || control == RtfControlId("column"))
    {
        StartLine(LeftEdge(), HeightAfterBreak());
        return;
    }

    const bool isPage = control == RtfControlId("page");
    StartLine(FirstLineStart(), isPage ? EmptyLineHeight() : HeightAfterBreak());
    m_lineStartsPage = isPage;
    m_lineStartsParagraph = m_atParagraphStart = true;
    if (control == RtfControlId("row"))
        m_row.cell = 0;
}

// The next cell starts at its own edge where that lies beyond the text so far, else after some room.
// A nested table's row is defined after its cells, so they are placed by the room alone.
void LayoutBuilder::MoveToNextCell(bool nested)
{
    PlacePendingText();
    EndTabRun();
    const size_t cell = nested ? 0 : ++m_row.cell;
    const std::int64_t after = std::int64_t{m_x} + Pixels(kCellRoomTwips);
    const std::int64_t edge =
        cell > 0 && cell <= m_row.edges.size() ? std::int64_t{m_row.edges[cell - 1]} + m_row.gap : after;
    m_x = Bounded(edge >= after && edge < m_window.width ? edge : after);
    m_atParagraphStart = false;
}

void LayoutBuilder::MoveToTabStop()
{
    PlacePendingText();
    EndTabRun();
    const TabStop stop = m_paragraph.tabStops.Within(m_paragraph.tabStops.After(m_x), m_x, m_window.width);
    if (stop.kind == TabKind::left)
        m_x = stop.position;
    else
        m_tabRun = TabRun{stop.kind, stop.position, m_x, m_line.words.size()};
    m_atParagraphStart = false;
}

// The text after a centred or right stop is laid out where the tab began, and now moves as far to
// the right as its stop asks, but never back over the text before it.
void LayoutBuilder::EndTabRun()
{
    if (!m_tabRun)
        return;
    const TabRun run = *std::exchange(m_tabRun, std::nullopt);
    const bool hasText = m_line.words.size() > run.firstWord;
    const std::int64_t width = hasText ? std::int64_t{m_lineEnd} - run.start : 0;
    const std::int64_t start = run.kind == TabKind::right ? run.stop - width : run.stop - width / 2;
    const int shift = Bounded(std::max<std::int64_t>(start - run.start, 0));
    for (size_t index = run.firstWord; index < m_line.words.size(); ++index)
        m_line.words[index].x = Bounded(std::int64_t{m_line.words[index].x} + shift);
    m_x = Bounded(std::int64_t{m_x} + shift);
    if (hasText)
        m_lineEnd = Bounded(std::int64_t{m_lineEnd} + shift);
}

void LayoutBuilder::PlacePendingText()
{
    for (std::string_view rest = m_pending; !rest.empty();)
    {
        const size_t visibleLength = std::min(rest.find(' '), rest.size());
        const size_t length = std::min(rest.find_first_not_of(' ', visibleLength), rest.size());
        PlaceWord(rest.substr(0, length), visibleLength);
        rest.remove_prefix(length);
    }
    m_pending.clear();
}

// A word wider than the line is broken at the line's edge, between two characters of its code page.
void LayoutBuilder::PlaceWord(std::string_view word, size_t visibleLength)
{
    std::int64_t visibleWidth = m_typesetter.GetTextWidth(word.substr(0, visibleLength));
    if (m_x + visibleWidth > m_window.width && StartsLineBefore(visibleWidth))
        StartLine(LeftEdge(), 0);

    while (m_x + visibleWidth > m_window.width)
    {
        const size_t fitting = FittingLength(word.substr(0, visibleLength));
        // Not one character fits behind the words, the tab or the indent: the word goes to the next line.
        if (fitting == 0 && (!m_line.words.empty() || m_x > LeftEdge()))
        {
            StartLine(LeftEdge(), 0);
            continue;
        }

        // A character that fits on no line is placed all the same.
        const size_t length = std::max(fitting, CharacterLength(word, RunCodePage()));
        if (length >= visibleLength)
            break;
        const std::string_view piece = word.substr(0, length);
        AddWord(piece, m_typesetter.GetTextWidth(piece));
        word.remove_prefix(length);
        visibleLength -= length;
        visibleWidth = m_typesetter.GetTextWidth(word.substr(0, visibleLength));
        StartLine(LeftEdge(), 0);
    }
    AddWord(word, static_cast<int>(visibleWidth));
}

// Text without blanks, as Chinese and Japanese are written, goes on where it is; a word of another
// script goes to the next line, where it is broken only when it is wider than that too.
bool LayoutBuilder::StartsLineBefore(std::int64_t visibleWidth) const
{
    return LeftEdge() + visibleWidth <= m_window.width || (!m_line.words.empty() && !BreaksAnywhere());
}

// The length of the longest start of the text, in whole characters, that fits before the line's edge.
size_t LayoutBuilder::FittingLength(std::string_view text)
{
    std::vector<size_t> ends;
    for (size_t end = 0; end < text.size();)
        ends.push_back(end += CharacterLength(text.substr(end), RunCodePage()));
    const auto fits = [&](size_t count) {
        return m_x + std::int64_t{m_typesetter.GetTextWidth(text.substr(0, ends[count - 1]))} <=
               m_window.width;
    };

    // The line holds far fewer characters than a long word has: so search up from its start.
    size_t fitting = 0;
    size_t tooMany = 1;
    while (tooMany <= ends.size() && fits(tooMany))
        fitting = std::exchange(tooMany, 2 * tooMany);
    tooMany = std::min(tooMany, ends.size() + 1);
    while (tooMany - fitting > 1)
    {
        const size_t middle = fitting + (tooMany - fitting) / 2;
        (fits(middle) ? fitting : tooMany) = middle;
    }
    return fitting == 0 ? 0 : ends[fitting - 1];
}

void LayoutBuilder::AddWord(std::string_view word, int visibleWidth)
{
    if (m_line.words.empty() && LineAlignment() != Alignment::left)
        m_lineAlignment = LineAlignment();

    m_line.height = std::max(m_line.height, m_typesetter.GetLineHeight());
    m_linePoints = std::max(m_linePoints, m_format.points);
    m_line.words.push_back({std::string(word), m_x, m_font, m_format.colour});
    m_lineEnd = Bounded(std::int64_t{m_x} + visibleWidth);
    m_x = Bounded(std::int64_t{m_x} + m_typesetter.GetTextWidth(word));
    m_atParagraphStart = false;
}

// Ends the line being filled, whose place is known only now.
void LayoutBuilder::StartLine(int x, int height)
{
    EndTabRun();
    if (m_lineAlignment != Alignment::left)
    {
        const int shift = m_lineAlignment == Alignment::centre ? (m_window.width - m_x) / 2
                                                               : std::max(m_window.width - m_lineEnd, 0);
        for (RtfWord& word : m_line.words)
            word.x = Bounded(std::int64_t{word.x} + shift);
    }

    std::int64_t baseline = (m_lines.empty() ? 0 : m_lines.back().baseline) + m_line.height;
    if (m_lineStartsPage && !m_line.words.empty() && m_window.height > 0)
        baseline += m_window.height - baseline % m_window.height + m_line.height / 2;
    m_line.baseline = Bounded(baseline);
    m_lines.push_back(std::move(m_line));

    m_line = {0, height, {}};
    m_x = m_lineEnd = x;
    m_linePoints = 0;
    m_lineAlignment = Alignment::left;
    m_lineStartsPage = m_lineStartsParagraph = m_atParagraphStart = false;
}

int LayoutBuilder::Pixels(int twips) const
{
    if (twips == kRtfNoParameter)
        return 0;
    return Bounded(std::int64_t{twips} * m_window.pixelsPerInch / kTwipsPerInch);
}

} // namespace

std::vector<RtfLine> LayOutRtf(std::string_view text, const RtfWindow& window, RtfTypesetter& typesetter,
                               std::string* fault)
{
    if (fault)
        fault->clear();
    return LayoutBuilder(window, typesetter).Read(text, fault);
}
