#include "foundation/DeviceName.h"

#include <algorithm>
#include <string>

namespace
{

constexpr std::string_view kDevices[] = {"con", "prn", "aux", "nul", "clock$", "conin$", "conout$"};
constexpr std::string_view kNumberedDevices[] = {"com", "lpt"};

// Windows takes the superscripts for digits here.
constexpr std::string_view kDeviceDigits = "0123456789\xB9\xB2\xB3";

char LowerAscii(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character + ('a' - 'A')) : character;
}

} // namespace

bool IsDeviceName(std::string_view name)
{
    std::string stem(name.substr(0, name.find('.')));
    std::ranges::transform(stem, stem.begin(), LowerAscii);
    stem.erase(stem.find_last_not_of(' ') + 1);
    if (!stem.empty() && kDeviceDigits.find(stem.back()) != std::string_view::npos)
    {
        stem.pop_back();
        return std::ranges::count(kNumberedDevices, stem) != 0;
    }
    return std::ranges::count(kDevices, stem) != 0;
}
