#include "settings/FontProperty.h"

#include <windows.h>

#include <cstddef>
#include <cstring>

struct FontPropertyLayout
{
    static_assert(offsetof(FontProperty, m_name) == 0);
    static_assert(offsetof(FontProperty, m_nameValid) == 64);
    static_assert(offsetof(FontProperty, m_pitchAndFamily) == 65);
    static_assert(offsetof(FontProperty, m_pitchAndFamilyValid) == 66);
    static_assert(offsetof(FontProperty, m_charSet) == 67);
    static_assert(offsetof(FontProperty, m_charSetValid) == 68);
    static_assert(offsetof(FontProperty, m_size) == 72);
    static_assert(offsetof(FontProperty, m_sizeValid) == 76);
    static_assert(offsetof(FontProperty, m_color) == 80);
    static_assert(offsetof(FontProperty, m_colorValid) == 84);
    static_assert(offsetof(FontProperty, m_bold) == 85);
    static_assert(offsetof(FontProperty, m_boldValid) == 86);
    static_assert(offsetof(FontProperty, m_italic) == 87);
    static_assert(offsetof(FontProperty, m_italicValid) == 88);
    static_assert(offsetof(FontProperty, m_underline) == 89);
    static_assert(offsetof(FontProperty, m_underlineValid) == 90);
    static_assert(offsetof(FontProperty, m_weight) == 92);
    static_assert(sizeof(FontProperty) == 96);
};

namespace
{

constexpr int kMinSize = 1;
constexpr int kMaxSize = 288;
constexpr int kHeaviestRegularWeight = 550;
constexpr std::int32_t kNoColor = -1;

bool Agree(bool valid, bool otherValid, bool sameValue)
{
    return valid == otherValid && (!valid || sameValue);
}

} // namespace

FontProperty::FontProperty(const FontProperty* source)
{
    if (source)
        *this = *source;
    if (m_color == kNoColor)
        m_color = 0;
}

void FontProperty::SetFontName(const char* name, bool valid)
{
    const std::size_t length = name ? std::strlen(name) : 0;
    if (length == 0 || length >= sizeof m_name)
        return;
    std::memmove(m_name, name, length + 1);
    m_nameValid = valid;
}

void FontProperty::SetPitchAndFamily(unsigned char pitchAndFamily, bool valid)
{
    m_pitchAndFamily = pitchAndFamily;
    m_pitchAndFamilyValid = valid;
}

void FontProperty::SetCharSet(unsigned char charSet, bool valid)
{
    m_charSet = charSet;
    m_charSetValid = valid;
}

void FontProperty::SetFontSize(int size, bool valid)
{
    if (size < kMinSize || size > kMaxSize)
        return;
    m_size = size;
    m_sizeValid = valid;
}

void FontProperty::SetFontColor(long color, bool valid)
{
    m_color = color;
    m_colorValid = valid;
}

void FontProperty::SetBold(bool bold, bool valid)
{
    SetWeight(bold ? FW_BOLD : FW_NORMAL);
    m_boldValid = valid;
}

void FontProperty::SetWeight(int weight)
{
    m_weight = weight;
    m_bold = weight > kHeaviestRegularWeight;
}

void FontProperty::SetItalic(bool italic, bool valid)
{
    m_italic = italic;
    m_italicValid = valid;
}

void FontProperty::SetUnderline(bool underline, bool valid)
{
    m_underline = underline;
    m_underlineValid = valid;
}

bool FontProperty::operator==(const FontProperty& other) const
{
    return m_pitchAndFamilyValid && m_pitchAndFamily == other.m_pitchAndFamily &&
           Agree(m_charSetValid, other.m_charSetValid, m_charSet == other.m_charSet) &&
           Agree(m_sizeValid, other.m_sizeValid, m_size == other.m_size) &&
           Agree(m_colorValid, other.m_colorValid, m_color == other.m_color) &&
           Agree(m_boldValid, other.m_boldValid, m_bold == other.m_bold) &&
           Agree(m_italicValid, other.m_italicValid, m_italic == other.m_italic) &&
           Agree(m_underlineValid, other.m_underlineValid, m_underline == other.m_underline) &&
           Agree(m_nameValid, other.m_nameValid, std::strncmp(m_name, other.m_name, sizeof m_name) == 0);
}

const char* FontProperty::GetFontName() const
{
    return m_name;
}

bool FontProperty::IsValidFontName() const
{
    return m_nameValid;
}

unsigned char FontProperty::GetPitchAndFamily() const
{
    return m_pitchAndFamily;
}

bool FontProperty::IsValidPitchAndFamily() const
{
    return m_pitchAndFamilyValid;
}

unsigned char FontProperty::GetCharSet() const
{
    return m_charSet;
}

bool FontProperty::IsValidCharSet() const
{
    return m_charSetValid;
}

int FontProperty::GetFontSize() const
{
    return m_size;
}

bool FontProperty::IsValidFontSize() const
{
    return m_sizeValid;
}

long FontProperty::GetFontColor() const
{
    return m_color;
}

bool FontProperty::IsValidFontColor() const
{
    return m_colorValid;
}

bool FontProperty::IsBold() const
{
    return m_bold;
}

bool FontProperty::IsValidBold() const
{
    return m_boldValid;
}

int FontProperty::GetWeight() const
{
    return m_weight;
}

bool FontProperty::IsItalic() const
{
    return m_italic;
}

bool FontProperty::IsValidItalic() const
{
    return m_italicValid;
}

bool FontProperty::IsUnderline() const
{
    return m_underline;
}

bool FontProperty::IsValidUnderline() const
{
    return m_underlineValid;
}

bool FontProperty::operator!=(const FontProperty& other) const
{
    return !(*this == other);
}
