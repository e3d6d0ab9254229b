#include "settings/MachineDefaults.h"

#include <utility>

double DefaultProxyMegapixels(int screenWidth)
{
    constexpr std::pair<int, double> kByWidestScreen[] = {{800, 0.48}, {1024, 0.786432}, {1280, 1.2288}};
    constexpr double kForWiderScreens = 1.92;

    for (const auto& [widest, megapixels] : kByWidestScreen)
    {
        if (screenWidth <= widest)
            return megapixels;
    }
    return kForWiderScreens;
}

char DefaultLanguageLetter(LANGID user, LANGID system)
{
    constexpr std::pair<int, char> kLetters[] = {
        {LANG_GERMAN, 'G'},  {LANG_ENGLISH, 'E'}, {LANG_SPANISH, 'S'},    {LANG_FRENCH, 'F'},
        {LANG_ITALIAN, 'I'}, {LANG_DUTCH, 'D'},   {LANG_PORTUGUESE, 'P'},
    };

    for (const auto& [language, letter] : kLetters)
    {
        if (PRIMARYLANGID(user != 0 ? user : system) == language)
            return letter;
    }
    return ' ';
}
