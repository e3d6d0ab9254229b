/*
 * Finds, numbers and measures the Windows fonts that a layout asks for. SelectFont gives each
 * distinct combination of face, character set, size, style and encoding a number and makes that
 * font current; widths and line height then refer to it, so it has to come first. The number
 * stands for a stored description, from which GetHandle creates the real font when needed, so
 * numbers outlive handles.
 */
#include "rtf/RtfFonts.h"

#include <algorithm>
#include <climits>

namespace
{

constexpr int kPointsPerInch = 72;

// A text may ask for more fonts than a process may have.
constexpr size_t kMaxHandles = 64;

// Windows measures no longer text in one call.
constexpr size_t kMaxMeasuredLength = 8192;

int CALLBACK TakeFirstFont(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM result)
{
    *reinterpret_cast<std::optional<LOGFONTA>*>(result) = *font;
    // Zero ends the enumeration after the first match. If there is no match, this is never called
    // and the optional stays empty.
    return 0;
}

template <typename Text, typename Measure>
int WidthInPieces(HDC dc, Text text, Measure measure)
{
    std::int64_t width = 0;
    // A text of 10000 units is measured as 8192 and 1808. An empty text has width 0, as does a
    // piece whose measuring fails.
    for (size_t start = 0; start < text.size(); start += kMaxMeasuredLength)
    {
        const Text piece = text.substr(start, kMaxMeasuredLength);
        SIZE size{};
        measure(dc, piece.data(), static_cast<int>(piece.size()), &size);
        width += size.cx;
    }
    return static_cast<int>(std::min<std::int64_t>(width, INT_MAX));
}

// Where Arial is not installed, the font mapper knows what is closest to it.
LOGFONTA Unlisted(const std::string& family)
{
    LOGFONTA font{};
    lstrcpynA(font.lfFaceName, family.c_str(), LF_FACESIZE);
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    return font;
}

} // namespace

RtfFonts::RtfFonts(int pixelsPerInch)
    : m_pixelsPerInch(pixelsPerInch), m_measuringDC(CreateCompatibleDC(nullptr))
{
}

RtfFace RtfFonts::FindFace(const std::string& family)
{
    const std::optional<LOGFONTA>& found = FindFamily(family);
    if (!found)
        return RtfFace::missing;
    return found->lfCharSet == SYMBOL_CHARSET ? RtfFace::symbol : RtfFace::text;
}

std::wstring RtfWideOf(std::string_view utf8)
{
    // UTF-16 never needs more units than UTF-8 has bytes, so this size suffices. A failed
    // conversion gives an empty text.
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(std::max(
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), wide.size()),
        0));
    return wide;
}

int RtfFonts::SelectFont(const std::string& family, int charSet, int points, RtfFontStyle style, bool utf8)
{
    const LOGFONTA description = FindFamily(family).value_or(Unlisted(family));

    // A symbol font's bytes are its own, and a text family has no symbols: either keeps its set.
    if (charSet == kRtfNoCharSet || charSet == SYMBOL_CHARSET || description.lfCharSet == SYMBOL_CHARSET)
        charSet = description.lfCharSet;
    // The key holds the face name found, not the one asked for, so two spellings of one family
    // share a number.
    const auto [entry, isNew] = m_numbers.try_emplace({description.lfFaceName, charSet, points, style, utf8},
                                                      static_cast<int>(m_descriptions.size()));
    if (isNew)
    {
        // Both vectors grow together, because the number is the index into each.
        m_utf8.push_back(utf8);
        LOGFONTA& font = m_descriptions.emplace_back(description);
        font.lfCharSet = static_cast<BYTE>(charSet);
        // A negative height sets the size of the characters without internal leading. At 96 pixels
        // per inch, 12 points give -16.
        font.lfHeight = -(points * m_pixelsPerInch / kPointsPerInch);
        font.lfWidth = 0;
        font.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
        font.lfItalic = style.italic;
        font.lfStrikeOut = style.strike;
        font.lfUnderline = style.underline;

        // Many faces turn the plain smoothing off at the sizes of running text.
        font.lfQuality = CLEARTYPE_QUALITY;
    }

    m_font = entry->second;
    SelectObject(m_measuringDC.Get(), GetHandle(m_font));
    TEXTMETRICA metrics{};
    GetTextMetricsA(m_measuringDC.Get(), &metrics);
    // At least 1, even if the metrics could not be read.
    m_lineHeight = std::max<int>(metrics.tmHeight, 1);
    return m_font;
}

int RtfFonts::GetTextWidth(std::string_view text)
{
    if (IsUtf8(m_font))
        return WidthInPieces(m_measuringDC.Get(), std::wstring_view(RtfWideOf(text)), GetTextExtentPoint32W);
    return WidthInPieces(m_measuringDC.Get(), text, GetTextExtentPoint32A);
}

HFONT RtfFonts::GetHandle(int font)
{
    if (!m_handles.contains(font))
    {
        if (m_handles.size() == kMaxHandles)
        {
            // A font cannot be deleted while a context has it selected, so a stock font takes its
            // place first. Measuring again then needs a new SelectFont.
            SelectObject(m_measuringDC.Get(), GetStockObject(SYSTEM_FONT));
            m_handles.clear();
        }
        m_handles[font].Reset(CreateFontIndirectA(&m_descriptions[font]));
    }
    return m_handles[font].Get();
}

const std::optional<LOGFONTA>& RtfFonts::FindFamily(const std::string& name)
{
    // A miss is kept as an empty optional, so each name is searched for once. Names too long for a
    // LOGFONTA are not searched for at all.
    const auto [entry, isNew] = m_families.try_emplace(name);
    if (isNew && name.size() < LF_FACESIZE)
    {
        EnumFontFamiliesA(m_measuringDC.Get(), name.c_str(), TakeFirstFont,
                          reinterpret_cast<LPARAM>(&entry->second));
    }
    return entry->second;
}
