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
    const char* GetFontName() const;
    bool IsValidFontName() const;

    void SetPitchAndFamily(unsigned char pitchAndFamily, bool valid);
    unsigned char GetPitchAndFamily() const;
    bool IsValidPitchAndFamily() const;

    void SetCharSet(unsigned char charSet, bool valid);
    unsigned char GetCharSet() const;
    bool IsValidCharSet() const;

    // Ignores a size outside 1 to 288.
    void SetFontSize(int size, bool valid);
    int GetFontSize() const;
    bool IsValidFontSize() const;

    void SetFontColor(long color, bool valid);
    long GetFontColor() const;
    bool IsValidFontColor() const;

    // Bold and weight follow each other. The weight has no flag, and leaves that of bold alone.
    void SetBold(bool bold, bool valid);
    bool IsBold() const;
    bool IsValidBold() const;
    void SetWeight(int weight);
    int GetWeight() const;

    void SetItalic(bool italic, bool valid);
    bool IsItalic() const;
    bool IsValidItalic() const;

    void SetUnderline(bool underline, bool valid);
    bool IsUnderline() const;
    bool IsValidUnderline() const;

    // Compares the attributes that are set, without the weight. A font whose pitch and family are
    // not set equals nothing, not even itself.
    bool operator==(const FontProperty& other) const;
    bool operator!=(const FontProperty& other) const;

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
