#pragma once

#include "framework/Handle.h"
#include "rtf/RtfLayout.h"

#include <map>
#include <optional>
#include <tuple>

// The Windows fonts of one text, kept from its layout for every drawing.
class RtfFonts final : public RtfTypesetter
{
public:
    explicit RtfFonts(int pixelsPerInch);

    RtfFace FindFace(const std::string& family) override;

    // A family that the system lacks is left to the font mapper.
    int SelectFont(const std::string& family, int charSet, int points, RtfFontStyle style) override;
    int GetLineHeight() override { return m_lineHeight; }
    int GetTextWidth(std::string_view text) override;

    // The font of a number from SelectFont. It is good until the next call of either.
    HFONT GetHandle(int font);

private:
    const std::optional<LOGFONTA>& FindFamily(const std::string& name);

    int m_pixelsPerInch;
    std::map<std::string, std::optional<LOGFONTA>> m_families;

    std::map<std::tuple<std::string, int, int, RtfFontStyle>, int> m_numbers;
    std::vector<LOGFONTA> m_descriptions;
    std::map<int, UniqueFont> m_handles;
    UniqueDC m_measuringDC;
    int m_lineHeight = 0;
};
