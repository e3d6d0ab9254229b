#pragma once

#include <string>
#include <string_view>

// The letters as the layout gives those that the font's own code page lacks. The sources' narrow
// texts are Windows-1252, so tests write these as UTF-16.
inline std::string Utf8(std::u16string_view text)
{
    std::string utf8;
    for (const char16_t letter : text)
    {
        if (letter < 0x80)
            utf8 += static_cast<char>(letter);
        else if (letter < 0x800)
            utf8 += {static_cast<char>(0xC0 | letter >> 6), static_cast<char>(0x80 | (letter & 0x3F))};
        else
            utf8 += {static_cast<char>(0xE0 | letter >> 12), static_cast<char>(0x80 | ((letter >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (letter & 0x3F))};
    }
    return utf8;
}
