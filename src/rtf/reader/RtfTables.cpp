#include "rtf/reader/RtfTables.h"

#include "rtf/reader/RtfKeywords.h"
#include "rtf/reader/RtfReader.h"

#include <algorithm>
#include <forward_list>
#include <new>
#include <string_view>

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

// Writers put blanks, tabs and line breaks between the entries. A tab is read as "\tab", whose text is
// that of the control, not the character.
void SkipBlanks()
{
    while (RtfCheckCM(kRtfText, ' ') || RtfCurrentToken().text == "\t")
        RtfGetToken();
}

// A control word that the keyword table does not know, with its parameter.
bool AtUnknownWord(std::string_view word)
{
    const RtfToken& token = RtfCurrentToken();
    return token.tokenClass == kRtfUnknown && token.parameter != kRtfNoParameter &&
           std::string_view(token.text).substr(1, word.size()) == word &&
           token.text.find_first_not_of("0123456789- ", word.size() + 1) == std::string::npos;
}

bool AtControl()
{
    return RtfCurrentToken().tokenClass == kRtfControl || RtfCurrentToken().tokenClass == kRtfUnknown;
}

// Reads from the current token on and leaves the token behind the entry current. An entry takes what
// writers put into it: controls that are not ours (before the number too), no family, and groups
// before or after the name. Its name is its own text up to the semicolon, without trailing blanks, and
// may be empty.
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
    bool numbered = false;
    bool named = false;
    for (; !AtEndGroup(); RtfGetToken())
    {
        if (RtfCurrentToken().tokenClass == kRtfEnd)
            RtfPanic("FTErr - missing \"}\"");
        if (AtBeginGroup())
            RtfSkipGroup();
        else if (AtFontNumber() && !numbered)
        {
            font.number = RtfCurrentToken().parameter;
            numbered = true;
        }
        else if (RtfCheckCM(kRtfControl, kRtfFontFamily))
            font.family = RtfCurrentToken().minor;
        else if (AtUnknownWord("fcharset"))
            font.charSet = RtfCurrentToken().parameter;
        else if (RtfCheckCM(kRtfText, ';'))
        {
            named = true;
            if (!braced)
                break;
        }
        else if (RtfCurrentToken().tokenClass == kRtfText && !named)
            Allocate("FTErr - cannot allocate font name",
                     [&] { font.name += static_cast<char>(RtfCurrentToken().major); });
    }

    if (!numbered)
        RtfPanic("FTErr - missing font number");

    // Some writers leave a blank before the semicolon, which no family's name ends with.
    font.name.erase(font.name.find_last_not_of(' ') + 1);
    if (braced || RtfCheckCM(kRtfText, ';'))
        RtfGetToken();
}

void ReadColorEntry(int number)
{
    constexpr int kFullIntensity = 255;
    RtfColor color{number};
    int* const channels[] = {&color.red, &color.green, &color.blue};
    for (; AtControl(); RtfGetToken())
    {
        if (RtfCheckCM(kRtfControl, kRtfColourName))
            *channels[RtfCurrentToken().minor] = std::clamp(RtfCurrentToken().parameter, 0, kFullIntensity);
    }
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

RtfFont* RtfGetFirstFont()
{
    RtfFont* first = nullptr;
    for (RtfFont& font : TheTables().fonts)
        first = &font;
    return first;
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
    SkipBlanks();
    const bool braced = AtBeginGroup();
    if (!braced && !AtControl() && !AtEndGroup())
        RtfPanic("FTErr - Cannot determine format");
    while (!AtEndGroup())
    {
        ReadFontEntry(braced);
        SkipBlanks();
    }
    RtfRouteToken(argument);
}

void RtfReadColorTable(void* argument)
{
    int number = 0;
    for (RtfGetToken(), SkipBlanks(); !AtEndGroup(); RtfGetToken(), SkipBlanks())
        ReadColorEntry(number++);
    RtfRouteToken(argument);
}

void RtfClearTables()
{
    TheTables() = {};
}
