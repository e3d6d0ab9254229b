#pragma once

#include "foundation/Export.h"

#include <cstdint>

// A font as a set of attributes, each with a flag that tells whether it is set, so that a partial
// description can be stored and compared. One lives in the shared settings record: the layout is
// part of that format.
class KW_API FontProperty
{
public:
    // No attribute is set.
    FontProperty() = default;

    // A copy in which the colour 0xFFFFFFFF has become black; without a source nothing is set.
    explicit FontProperty(const FontProperty* source);

    // Ignores a name that is null, empty or longer than 63 characters.
    void SetFontName(const char* name, bool valid);
    const char* GetFontName() const { return m_name; }
    bool IsValidFontName() const { return m_nameValid; }

    void SetPitchAndFamily(unsigned char pitchAndFamily, bool valid);
    unsigned char GetPitchAndFamily() const { return m_pitchAndFamily; }
    bool IsValidPitchAndFamily() const { return m_pitchAndFamilyValid; }

    void SetCharSet(unsigned char charSet, bool valid);
    unsigned char GetCharSet() const { return m_charSet; }
    bool IsValidCharSet() const { return m_charSetValid; }

    // Ignores a size outside 1 to 288.
    void SetFontSize(int size, bool valid);
    int GetFontSize() const { return m_size; }
    bool IsValidFontSize() const { return m_sizeValid; }

    void SetFontColor(long color, bool valid);
    long GetFontColor() const { return m_color; }
    bool IsValidFontColor() const { return m_colorValid; }

    // Bold and weight follow each other. The weight has no flag, and leaves that of bold alone.
    void SetBold(bool bold, bool valid);
    bool IsBold() const { return m_bold; }
    bool IsValidBold() const { return m_boldValid; }
    void SetWeight(int weight);
    int GetWeight() const { return m_weight; }

    void SetItalic(bool italic, bool valid);
    bool IsItalic() const { return m_italic; }
    bool IsValidItalic() const { return m_italicValid; }

    void SetUnderline(bool underline, bool valid);
    bool IsUnderline() const { return m_underline; }
    bool IsValidUnderline() const { return m_underlineValid; }

    // Compares the attributes that are set, without the weight. A font whose pitch and family are
    // not set equals nothing, not even itself.
    bool operator==(const FontProperty& other) const;
    bool operator!=(const FontProperty& other) const { return !(*this == other); }

private:
    char m_name[64] = {};
    bool m_nameValid = false;
    std::uint8_t m_pitchAndFamily = 0;
    bool m_pitchAndFamilyValid = false;
    std::uint8_t m_charSet = 0;
    bool m_charSetValid = false;
    std::int32_t m_size = 0;
    bool m_sizeValid = false;
    std::int32_t m_color = 0;
    bool m_colorValid = false;
    bool m_bold = false;
    bool m_boldValid = false;
    bool m_italic = false;
    bool m_italicValid = false;
    bool m_underline = false;
    bool m_underlineValid = false;
    std::int32_t m_weight = 0;

    friend struct FontPropertyLayout;
};
