#include "rtf/RtfLayout.h"

#include "rtf/reader/RtfKeywords.h"
#include "rtf/reader/RtfReader.h"
#include "rtf/reader/RtfScanner.h"

#include <algorithm>
#include <array>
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

    void Add(int position)
    {
        if (m_explicitCount == m_stops.size())
            return;
        m_stops[m_explicitCount++] = position;
        FillFrom((std::max(position, 0) + m_defaultWidth - 1) / m_defaultWidth * m_defaultWidth);
    }

    // The first stop to the right of x, or x itself.
    int After(int x) const
    {
        const auto stop = std::ranges::find_if(m_stops, [x](int position) { return position > x; });
        return stop == m_stops.end() ? x : *stop;
    }

private:
    void FillFrom(std::int64_t position)
    {
        for (size_t index = m_explicitCount; index < m_stops.size(); ++index, position += m_defaultWidth)
            m_stops[index] = Bounded(position);
    }

    std::array<int, kTabStopCount> m_stops{};
    size_t m_explicitCount = 0;
    int m_defaultWidth = kInitialTabWidth;
};

// What the end of a group restores.
struct CharacterFormat
{
    RtfFontStyle style;
    int fontNumber = 0;
    int points = kInitialPoints;
    std::uint32_t colour = 0;

    // How many characters follow a "\u" for readers that do not take it.
    int unicodeFallback = 1;
};

// The character that a control stands for; zero for any other control.
char CharacterOf(int control)
{
    // clang-format off
    switch (control)
    {
    case RtfControlId("~"):
    case RtfControlId("cell"):
    case RtfControlId("emspace"): return ' ';
    case RtfControlId("_"): return '-';
    case RtfControlId("endash"): return '\x96';
    case RtfControlId("emdash"): return '\x97';
    case RtfControlId("bullet"): return '\x95';
    case RtfControlId("lquote"): return '\x91';
    case RtfControlId("rquote"): return '\x92';
    case RtfControlId("ldblquote"): return '\x93';
    case RtfControlId("rdblquote"): return '\x94';
    default: return '\0';
    }
    // clang-format on
}

// Headers and footers belong to printed pages, which a scrolled text does not have.
bool HidesItsGroup(int control)
{
    constexpr int kHidden[] = {
        RtfControlId("pict"),    RtfControlId("ftnsepc"),  RtfControlId("ftncn"),    RtfControlId("info"),
        RtfControlId("rxe"),     RtfControlId("title"),    RtfControlId("subject"),  RtfControlId("author"),
        RtfControlId("comment"), RtfControlId("operator"), RtfControlId("keywords"), RtfControlId("version"),
        RtfControlId("doccomm"), RtfControlId("pntxtb"),   RtfControlId("pntxta"),   RtfControlId("header"),
        RtfControlId("headerl"), RtfControlId("headerr"),  RtfControlId("headerf"),  RtfControlId("footer"),
        RtfControlId("footerl"), RtfControlId("footerr"),  RtfControlId("footerf")};
    return std::ranges::find(kHidden, control) != std::end(kHidden);
}

// The character of Windows-1252 for a Unicode code point; zero where there is none.
char Windows1252Of(int code)
{
    constexpr int kFirstPlain = 0x20;
    constexpr int kLastAscii = 0x7E;
    constexpr int kFirstLatin1 = 0xA0;
    constexpr int kLastLatin1 = 0xFF;
    constexpr std::pair<int, unsigned char> kSpecials[] = {
        {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
        {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
        {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
        {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
        {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F}};
    if ((code >= kFirstPlain && code <= kLastAscii) || (code >= kFirstLatin1 && code <= kLastLatin1))
        return static_cast<char>(code);
    const auto special = std::ranges::find(kSpecials, code, &std::pair<int, unsigned char>::first);
    return special == std::end(kSpecials) ? '\0' : static_cast<char>(special->second);
}

// The letters of a control word that the keyword table does not know.
std::string_view WordOf(const RtfToken& token)
{
    const std::string_view text = std::string_view(token.text).substr(std::min<size_t>(token.text.size(), 1));
    return text.substr(0, std::min(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz"
                                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                                   text.size()));
}

// The character of a "\'" that the reader could not read with its digits.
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
          m_font(typesetter.SelectFont(kDefaultFamily, m_format.points, {}))
    {
    }

    std::vector<RtfLine> Read(const char* text);

private:
    template <void (LayoutBuilder::*Handler)()>
    static void Call(void* builder)
    {
        (static_cast<LayoutBuilder*>(builder)->*Handler)();
    }

    void OnText();
    void OnGroup();
    void OnControl();
    void OnUnknownControl();
    bool OnFontControl(int control, int parameter);
    void OnParagraphControl(int control, int parameter);
    bool SkipsFallback();

    void ReadLabel();
    void PlaceLabel();
    void SetParagraphIndents(int left, int first);

    void MakeFont(int number);
    void PlacePendingText();
    void PlaceWord(std::string_view word, size_t visibleLength);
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
    std::vector<CharacterFormat> m_savedFormats;
    int m_font;
    int m_fallbackToSkip = 0;

    TabStops m_tabStops;
    bool m_centred = false;
    int m_leftIndent = 0;
    int m_firstIndent = 0;

    // The bullet or number of a list item, which is placed where the item's own text begins, at the
    // indents that the paragraph has by then.
    std::vector<RtfToken> m_label;
    bool m_labelIsVisible = false;
    bool m_placingLabel = false;

    // The line being filled.
    RtfLine m_line;
    int m_x = 0;
    bool m_lineIsCentred = false;
    bool m_lineStartsPage = false;
    bool m_lineStartsParagraph = true;
    int m_linePoints = 0;

    // Nothing of the paragraph is placed yet, so that its indents still move its first line.
    bool m_atParagraphStart = true;
};

std::vector<RtfLine> LayoutBuilder::Read(const char* text)
{
    const RtfLockGuard lock;
    RtfInit();
    RtfSetClassCallback(kRtfText, Call<&LayoutBuilder::OnText>);
    RtfSetClassCallback(kRtfGroup, Call<&LayoutBuilder::OnGroup>);
    RtfSetClassCallback(kRtfControl, Call<&LayoutBuilder::OnControl>);
    RtfSetClassCallback(kRtfUnknown, Call<&LayoutBuilder::OnUnknownControl>);
    RtfRead(text, this);
    PlaceLabel();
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
    PlaceLabel();
    const int code = RtfCurrentToken().major;
    m_pending += code > kLastCode ? 'X' : static_cast<char>(code);
}

void LayoutBuilder::OnGroup()
{
    m_fallbackToSkip = 0;
    PlacePendingText();
    if (RtfCurrentToken().major == kRtfBeginGroup)
        m_savedFormats.push_back(m_format);
    else if (!m_savedFormats.empty())
    {
        const CharacterFormat inner = m_format;
        m_format = m_savedFormats.back();
        m_savedFormats.pop_back();
        if (inner.style != m_format.style || inner.fontNumber != m_format.fontNumber ||
            inner.points != m_format.points)
            MakeFont(m_format.fontNumber);
    }
}

void LayoutBuilder::OnControl()
{
    const RtfToken& token = RtfCurrentToken();
    const int control = RtfControlId(token.major, token.minor);
    if (SkipsFallback())
        return;
    if (const char character = CharacterOf(control))
    {
        PlaceLabel();
        m_pending += character;
    }
    else if (control == RtfControlId("'"))
    {
        PlaceLabel();
        m_pending += ReadEscapedCharacter();
    }
    else if (HidesItsGroup(control))
        RtfSkipDestination(this);
    else if (!OnFontControl(control, token.parameter))
        OnParagraphControl(control, token.parameter);
}

void LayoutBuilder::OnUnknownControl()
{
    const RtfToken& token = RtfCurrentToken();
    const std::string_view word = WordOf(token);
    if (SkipsFallback())
        return;
    if (word == "u" && token.parameter != kRtfNoParameter)
    {
        constexpr int kCodeUnits = 65536;
        const char character =
            Windows1252Of(token.parameter < 0 ? token.parameter + kCodeUnits : token.parameter);
        if (character)
        {
            PlaceLabel();
            m_pending += character;
            m_fallbackToSkip = m_format.unicodeFallback;
        }
    }
    else if (word == "uc" && token.parameter >= 0)
        m_format.unicodeFallback = token.parameter;
    else if ((word == "listtext" || word == "pntext") && !m_placingLabel)
        ReadLabel();
}

// Whether the token is one of the characters that stand in for the last "\u".
bool LayoutBuilder::SkipsFallback()
{
    if (m_fallbackToSkip == 0)
        return false;
    --m_fallbackToSkip;
    return true;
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
        const char character = control >= 0 ? CharacterOf(control) : '\0';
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
    case RtfControlId("f"): format.fontNumber = parameter; break;
    case RtfControlId("fs"): format.points = std::clamp(parameter / 2, 1, kMaxPoints); break;
    case RtfControlId("cf"): format.colour = ColourOf(parameter); break;
    default: return false;
    }
    // clang-format on

    PlacePendingText();
    m_format = format;
    if (control != RtfControlId("cf"))
        MakeFont(control == RtfControlId("plain") ? kRtfLatestEntry : format.fontNumber);
    return true;
}

void LayoutBuilder::OnParagraphControl(int control, int parameter)
{
    const bool isTab = control == RtfControlId("tab");
    if (m_placingLabel && !isTab)
        return;
    if (isTab || control == RtfControlId("par") || control == RtfControlId("line") ||
        control == RtfControlId("page") || control == RtfControlId("sect") || control == RtfControlId("row"))
        PlaceLabel();

    switch (control)
    {
    case RtfControlId("pard"):
        PlacePendingText();
        m_tabStops.Reset();
        m_centred = false;
        if (m_lineStartsParagraph)
            m_lineIsCentred = false;
        SetParagraphIndents(0, 0);
        break;
    case RtfControlId("qc"):
        PlacePendingText();
        m_centred = true;
        if (m_lineStartsParagraph)
            m_lineIsCentred = true;
        break;
    case RtfControlId("fi"):
        SetParagraphIndents(m_leftIndent, Pixels(parameter));
        break;
    case RtfControlId("li"):
        PlacePendingText();
        SetParagraphIndents(Pixels(parameter), m_firstIndent);
        m_tabStops.Add(m_leftIndent);
        break;
    case RtfControlId("tx"):
        m_tabStops.Add(Pixels(parameter));
        break;
    case RtfControlId("deftab"):
        m_tabStops.SetDefaultWidth(Pixels(parameter));
        break;
    case RtfControlId("par"):
    case RtfControlId("line"):
        PlacePendingText();
        StartLine(m_leftIndent + m_firstIndent, HeightAfterBreak());
        m_lineStartsParagraph = m_atParagraphStart = control == RtfControlId("par");
        break;
    case RtfControlId("page"):
        PlacePendingText();
        StartLine(0, EmptyLineHeight());
        m_lineStartsPage = true;
        break;
    case RtfControlId("tab"):
        PlacePendingText();
        m_x = m_tabStops.After(m_x);
        m_atParagraphStart = false;
        break;
    case RtfControlId("sect"):
    case RtfControlId("row"):
        PlacePendingText();
        break;
    }
}

void LayoutBuilder::SetParagraphIndents(int left, int first)
{
    m_leftIndent = left;
    m_firstIndent = first;
    if (m_atParagraphStart && m_line.words.empty())
        m_x = Bounded(std::int64_t{left} + first);
}

void LayoutBuilder::MakeFont(int number)
{
    const RtfFont* entry = RtfGetFont(number);
    m_font = m_typesetter.SelectFont(entry ? entry->name : kDefaultFamily, m_format.points, m_format.style);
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

void LayoutBuilder::PlaceWord(std::string_view word, size_t visibleLength)
{
    const std::int64_t visibleWidth = m_typesetter.GetTextWidth(word.substr(0, visibleLength));
    if (m_x + visibleWidth > m_window.width)
        StartLine(m_leftIndent, 0);
    if (m_line.words.empty() && m_centred)
        m_lineIsCentred = true;

    m_line.height = std::max(m_line.height, m_typesetter.GetLineHeight());
    m_linePoints = std::max(m_linePoints, m_format.points);
    m_line.words.push_back({std::string(word), m_x, m_font, m_format.colour});
    m_x = Bounded(std::int64_t{m_x} + m_typesetter.GetTextWidth(word));
    m_atParagraphStart = false;
}

// Ends the line being filled, whose place is known only now.
void LayoutBuilder::StartLine(int x, int height)
{
    if (m_lineIsCentred)
    {
        for (RtfWord& word : m_line.words)
            word.x += (m_window.width - m_x) / 2;
    }

    std::int64_t baseline = (m_lines.empty() ? 0 : m_lines.back().baseline) + m_line.height;
    if (m_lineStartsPage && !m_line.words.empty() && m_window.height > 0)
        baseline += m_window.height - baseline % m_window.height + m_line.height / 2;
    m_line.baseline = Bounded(baseline);
    m_lines.push_back(std::move(m_line));

    m_line = {0, height, {}};
    m_x = x;
    m_linePoints = 0;
    m_lineIsCentred = m_lineStartsPage = m_lineStartsParagraph = m_atParagraphStart = false;
}

int LayoutBuilder::Pixels(int twips) const
{
    if (twips == kRtfNoParameter)
        return 0;
    return Bounded(std::int64_t{twips} * m_window.pixelsPerInch / kTwipsPerInch);
}

} // namespace

std::vector<RtfLine> LayOutRtf(const char* text, const RtfWindow& window, RtfTypesetter& typesetter)
{
    return LayoutBuilder(window, typesetter).Read(text);
}
