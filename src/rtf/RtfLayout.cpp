#include "rtf/RtfLayout.h"

#include "rtf/reader/RtfKeywords.h"
#include "rtf/reader/RtfReader.h"
#include "rtf/reader/RtfScanner.h"

#include <algorithm>
#include <array>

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

// What the end of a group restores. The font size is not part of it.
struct CharacterFormat
{
    RtfFontStyle style;
    int fontNumber = 0;
    std::uint32_t colour = 0;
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

bool HidesItsGroup(int control)
{
    constexpr int kHidden[] = {RtfControlId("pict"),     RtfControlId("ftnsepc"),  RtfControlId("ftncn"),
                               RtfControlId("info"),     RtfControlId("rxe"),      RtfControlId("title"),
                               RtfControlId("subject"),  RtfControlId("author"),   RtfControlId("comment"),
                               RtfControlId("operator"), RtfControlId("keywords"), RtfControlId("version"),
                               RtfControlId("doccomm"),  RtfControlId("pntxtb"),   RtfControlId("pntxta")};
    return std::ranges::find(kHidden, control) != std::end(kHidden);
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

class LayoutBuilder
{
public:
    LayoutBuilder(const RtfWindow& window, RtfTypesetter& typesetter)
        : m_window(window),
          m_typesetter(typesetter),
          m_font(typesetter.SelectFont(kDefaultFamily, m_points, {}))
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
    bool OnFontControl(int control, int parameter);
    void OnParagraphControl(int control, int parameter);

    void MakeFont(int number);
    void PlacePendingText();
    void PlaceWord(std::string_view word, size_t visibleLength);
    void StartLine(int x, int height);
    int Pixels(int twips) const;
    int EmptyLineHeight() const { return 2 * m_points; }

    const RtfWindow m_window;
    RtfTypesetter& m_typesetter;
    std::vector<RtfLine> m_lines;
    std::string m_pending;

    CharacterFormat m_format;
    std::vector<CharacterFormat> m_savedFormats;
    int m_points = kInitialPoints;
    int m_font;

    TabStops m_tabStops;
    bool m_centred = false;
    int m_leftIndent = 0;
    int m_firstIndent = 0;

    // The line being filled.
    RtfLine m_line;
    int m_x = 0;
    bool m_lineIsCentred = false;
    bool m_lineStartsPage = false;
};

std::vector<RtfLine> LayoutBuilder::Read(const char* text)
{
    const RtfLockGuard lock;
    RtfInit();
    RtfSetClassCallback(kRtfText, Call<&LayoutBuilder::OnText>);
    RtfSetClassCallback(kRtfGroup, Call<&LayoutBuilder::OnGroup>);
    RtfSetClassCallback(kRtfControl, Call<&LayoutBuilder::OnControl>);
    RtfRead(text, this);
    RtfReleaseTables();

    PlacePendingText();
    if (m_line.height > 0)
        StartLine(0, 0);
    return std::move(m_lines);
}

void LayoutBuilder::OnText()
{
    constexpr int kLastCode = 255;
    const int code = RtfCurrentToken().major;
    m_pending += code > kLastCode ? 'X' : static_cast<char>(code);
}

void LayoutBuilder::OnGroup()
{
    PlacePendingText();
    if (RtfCurrentToken().major == kRtfBeginGroup)
        m_savedFormats.push_back(m_format);
    else if (!m_savedFormats.empty())
    {
        const CharacterFormat inner = m_format;
        m_format = m_savedFormats.back();
        m_savedFormats.pop_back();
        if (inner.style != m_format.style || inner.fontNumber != m_format.fontNumber)
            MakeFont(m_format.fontNumber);
    }
}

void LayoutBuilder::OnControl()
{
    const RtfToken& token = RtfCurrentToken();
    const int control = RtfControlId(token.major, token.minor);
    if (const char character = CharacterOf(control))
        m_pending += character;
    else if (control == RtfControlId("'"))
        m_pending += ReadEscapedCharacter();
    else if (HidesItsGroup(control))
        RtfSkipDestination(this);
    else if (!OnFontControl(control, token.parameter))
        OnParagraphControl(control, token.parameter);
}

bool LayoutBuilder::OnFontControl(int control, int parameter)
{
    const bool on = parameter == kRtfNoParameter || parameter % 10 != 0;
    CharacterFormat format = m_format;
    int points = m_points;
    // clang-format off
    switch (control)
    {
    case RtfControlId("plain"): format = {}; points = kPlainPoints; break;
    case RtfControlId("b"): format.style.bold = on; break;
    case RtfControlId("i"): format.style.italic = on; break;
    case RtfControlId("strike"): format.style.strike = on; break;
    case RtfControlId("ul"): format.style.underline = true; break;
    case RtfControlId("f"): format.fontNumber = parameter; break;
    case RtfControlId("fs"): points = std::clamp(parameter / 2, 1, kMaxPoints); break;
    case RtfControlId("cf"): format.colour = ColourOf(parameter); break;
    default: return false;
    }
    // clang-format on

    PlacePendingText();
    m_format = format;
    m_points = points;
    if (control != RtfControlId("cf"))
        MakeFont(control == RtfControlId("plain") ? kRtfLatestEntry : format.fontNumber);
    return true;
}

void LayoutBuilder::OnParagraphControl(int control, int parameter)
{
    switch (control)
    {
    case RtfControlId("pard"):
        PlacePendingText();
        m_tabStops.Reset();
        m_centred = false;
        m_leftIndent = m_firstIndent = 0;
        break;
    case RtfControlId("qc"):
        PlacePendingText();
        m_centred = true;
        break;
    case RtfControlId("fi"):
        m_firstIndent = Pixels(parameter);
        break;
    case RtfControlId("li"):
        PlacePendingText();
        m_leftIndent = Pixels(parameter);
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
        StartLine(m_leftIndent + m_firstIndent, EmptyLineHeight());
        break;
    case RtfControlId("page"):
        PlacePendingText();
        StartLine(0, EmptyLineHeight());
        m_lineStartsPage = true;
        break;
    case RtfControlId("tab"):
        PlacePendingText();
        m_x = m_tabStops.After(m_x);
        break;
    case RtfControlId("sect"):
    case RtfControlId("row"):
        PlacePendingText();
        break;
    }
}

void LayoutBuilder::MakeFont(int number)
{
    const RtfFont* entry = RtfGetFont(number);
    m_font = m_typesetter.SelectFont(entry ? entry->name : kDefaultFamily, m_points, m_format.style);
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
    if (m_x == 0 && m_centred)
        m_lineIsCentred = true;

    m_line.height = std::max(m_line.height, m_typesetter.GetLineHeight());
    m_line.words.push_back({std::string(word), m_x, m_font, m_format.colour});
    m_x = Bounded(std::int64_t{m_x} + m_typesetter.GetTextWidth(word));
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
    m_lineIsCentred = m_lineStartsPage = false;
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
