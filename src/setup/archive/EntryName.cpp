#include "setup/archive/EntryName.h"

#include "foundation/DeviceName.h"

#include <algorithm>

namespace
{

// The letters of Windows-1252 whose two cases are not 0x20 apart.
constexpr std::string_view kIrregularUpper = "\x8A\x8C\x8E\x9F";
constexpr std::string_view kIrregularLower = "\x9A\x9C\x9E\xFF";

char FoldLetter(char character)
{
    constexpr unsigned char kFirstAccented = 0xC0, kLastAccented = 0xDE, kMultiplicationSign = 0xD7;
    const auto code = static_cast<unsigned char>(character);
    if ((code >= 'A' && code <= 'Z') ||
        (code >= kFirstAccented && code <= kLastAccented && code != kMultiplicationSign))
        return static_cast<char>(code + ('a' - 'A'));
    const std::size_t irregular = kIrregularUpper.find(character);
    return irregular == std::string_view::npos ? character : kIrregularLower[irregular];
}

// Windows drops trailing dots and blanks, so ".. " is as good as "..".
bool IsSafeComponent(std::string_view component)
{
    return component.find_first_not_of(". ") != std::string_view::npos && !IsDeviceName(component);
}

} // namespace

std::string_view NormalizeEntryName(std::string_view name)
{
    for (const std::string_view prefix : {".\\", "..\\"})
    {
        if (name.starts_with(prefix))
            name.remove_prefix(prefix.size());
    }
    return name;
}

std::string FoldEntryName(std::string_view name)
{
    std::string folded(name);
    std::ranges::transform(folded, folded.begin(), FoldLetter);
    return folded;
}

bool IsSafeEntryName(std::string_view name)
{
    if (std::ranges::any_of(name, [](unsigned char code) { return code < ' ' || code == ':'; }))
        return false;
    for (;;)
    {
        const std::size_t separator = name.find_first_of("\\/");
        if (!IsSafeComponent(name.substr(0, separator)))
            return false;
        if (separator == std::string_view::npos)
            return true;
        name.remove_prefix(separator + 1);
    }
}
