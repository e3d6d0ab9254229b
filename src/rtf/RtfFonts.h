#pragma once

#include "framework/Handle.h"
#include "rtf/RtfLayout.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>

// The UTF-16 of a UTF-8 text.
std::wstring RtfWideOf(std::string_view utf8);

// The Windows fonts of one text, kept from its layout for every drawing.
class RtfFonts final : public RtfTypesetter
{
public:
    explicit RtfFonts(int pixelsPerInch);

    RtfFace FindFace(const std::string& family) override;

    // A family that the system lacks is left to the font mapper.
    int SelectFont(const std::string& family, int charSet, int points, RtfFontStyle style,
                   bool utf8) override;
    int GetLineHeight() override { return m_lineHeight; }
    int GetTextWidth(std::string_view text) override;

    // The font of a number from SelectFont. It is good until the next call of either.
    HFONT GetHandle(int font);

    // Whether the font's text is UTF-8, to be drawn through the wide-character calls.
    bool IsUtf8(int font) const { return m_utf8[font]; }

private:
    const std::optional<LOGFONTA>& FindFamily(const std::string& name);

    int m_pixelsPerInch;
    std::map<std::string, std::optional<LOGFONTA>> m_families;

    std::map<std::tuple<std::string, int, int, RtfFontStyle, bool>, int> m_numbers;
    std::vector<LOGFONTA> m_descriptions;
    std::vector<bool> m_utf8;
    std::map<int, UniqueFont> m_handles;
    UniqueDC m_measuringDC;
    int m_font = 0;
    int m_lineHeight = 0;
};
