#include "rtf/reader/RtfTables.h"

#include "rtf/reader/RtfKeywords.h"
#include "rtf/reader/RtfReader.h"

#include <algorithm>
#include <forward_list>
#include <new>

namespace
{

struct Tables
{
    std::forward_list<RtfFont> fonts;
    std::forward_list<RtfColor> colors;
    std::forward_list<RtfStyle> styles;
};

Tables& TheTables()
{
    static Tables tables;
    return tables;
}

template <class Entry>
Entry* Find(std::forward_list<Entry>& entries, int number)
{
    for (Entry& entry : entries)
    {
        if (number == kRtfLatestEntry || entry.number == number)
            return &entry;
    }
    return nullptr;
}

template <class Step>
void Allocate(const char* complaint, Step step)
{
    try
    {
        step();
    }
    catch (const std::bad_alloc&)
    {
        RtfPanic("%s", complaint);
    }
}

bool AtBeginGroup()
{
    return RtfCheckCM(kRtfGroup, kRtfBeginGroup);
}

bool AtEndGroup()
{
    return RtfCheckCM(kRtfGroup, kRtfEndGroup);
}

bool AtFontNumber()
{
    return RtfCheckCMM(kRtfControl, kRtfCharacterAttribute, RtfKeywordOf("f").minor);
}

// Leaves the token behind the name and its semicolon current.
std::string ReadFontName()
{
    while (RtfGetToken() != kRtfText && RtfCurrentToken().tokenClass != kRtfEnd && !AtEndGroup())
    {
        if (AtBeginGroup())
            RtfSkipGroup();
    }

    std::string name;
    for (; RtfCurrentToken().tokenClass == kRtfText && !RtfCheckCM(kRtfText, ';'); RtfGetToken())
        name += static_cast<char>(RtfCurrentToken().major);
    if (name.empty())
        RtfPanic("FTErr - missing font name");
    if (RtfCheckCM(kRtfText, ';'))
        RtfGetToken();
    return name;
}

// Reads from the current token on and leaves the token behind the entry current.
void ReadFontEntry(bool braced)
{
    if (braced)
    {
        if (!AtBeginGroup())
            RtfPanic("FTErr - missing \"{\"");
        RtfGetToken();
    }

    Allocate("FTErr - cannot allocate font entry", [] { TheTables().fonts.emplace_front(); });
    RtfFont& font = TheTables().fonts.front();
    if (!AtFontNumber())
        RtfPanic("FTErr - missing font number");
    font.number = RtfCurrentToken().parameter;

    RtfGetToken();
    if (!RtfCheckCM(kRtfControl, kRtfFontFamily))
        RtfPanic("FTErr - missing font family");
    font.family = RtfCurrentToken().minor;
    Allocate("FTErr - cannot allocate font name", [&] { font.name = ReadFontName(); });

    if (braced)
    {
        if (!AtEndGroup())
            RtfPanic("FTErr - missing \"}\"");
        RtfGetToken();
    }
}

void ReadColorEntry(int number)
{
    constexpr int kFullIntensity = 255;
    RtfColor color{number};
    int* const channels[] = {&color.red, &color.green, &color.blue};
    for (; RtfCheckCM(kRtfControl, kRtfColourName); RtfGetToken())
        *channels[RtfCurrentToken().minor] = std::clamp(RtfCurrentToken().parameter, 0, kFullIntensity);
    if (!RtfCheckCM(kRtfText, ';'))
        RtfPanic("CTErr - malformed entry");
    Allocate("CTErr - cannot allocate color entry", [&] { TheTables().colors.push_front(color); });
}

} // namespace

RtfFont* RtfGetFont(int number)
{
    return Find(TheTables().fonts, number);
}

RtfColor* RtfGetColor(int number)
{
    return Find(TheTables().colors, number);
}

RtfStyle* RtfGetStyle(int number)
{
    return Find(TheTables().styles, number);
}

void RtfExpandStyle(int number, void* argument)
{
    RtfStyle* style = number == kRtfLatestEntry ? nullptr : RtfGetStyle(number);
    if (!style)
        return;
    if (style->expanding)
        RtfPanic("Style expansion loop, style %d", number);

    style->expanding = true;
    RtfSetToken(kRtfControl, kRtfParagraphAttribute, RtfKeywordOf("s").minor, style->basedOn, "\\s");
    RtfRouteToken(argument);
    for (const RtfToken& token : style->tokens)
    {
        RtfSetToken(token.tokenClass, token.major, token.minor, token.parameter, token.text.c_str());
        RtfRouteToken(argument);
    }
    style->expanding = false;
}

void RtfReadFontTable(void* argument)
{
    RtfGetToken();
    const bool braced = AtBeginGroup();
    if (!braced && !AtFontNumber() && !AtEndGroup())
        RtfPanic("FTErr - Cannot determine format");
    while (!AtEndGroup())
        ReadFontEntry(braced);
    RtfRouteToken(argument);
}

void RtfReadColorTable(void* argument)
{
    int number = 0;
    for (RtfGetToken(); !AtEndGroup(); RtfGetToken())
        ReadColorEntry(number++);
    RtfRouteToken(argument);
}

void RtfClearTables()
{
    TheTables() = {};
}
