/*
 * Escapes a plain text byte by byte behind a fixed header that names its code page. The closing
 * \par ends the last line, so even an empty text yields one paragraph.
 */
#include "rtf/RtfPlainText.h"

#include <cstdio>

std::string RtfOfPlainText(std::string_view text, int codePage)
{
    constexpr unsigned char kFirstPrintable = 0x20;
    constexpr unsigned char kLastAscii = 0x7F;
    std::string document =
        "{\\rtf1\\ansi\\ansicpg" + std::to_string(codePage) + "{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 ";
    for (const char character : text)
    {
        const auto byte = static_cast<unsigned char>(character);
        // Only the line feed makes a paragraph and the carriage return is dropped, so a CR LF pair
        // counts once.
        if (character == '\n')
            document += "\\par ";
        else if (character == '\t')
            document += "\\tab ";
        else if (character == '\r')
            continue;
        else if (character == '\\' || character == '{' || character == '}')
            document += {'\\', character};
        else if (byte < kFirstPrintable || byte >= kLastAscii)
        {
            // Room for four characters and the zero: byte 0xE9 gives \'e9. Printed from a negative
            // char, it would widen to more than two digits.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\'%02x", byte);
            document += escaped;
        }
        else
            document += character;
    }
    return document + "\\par}";
}
