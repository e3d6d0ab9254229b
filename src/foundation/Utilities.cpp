#include "foundation/Utilities.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <string_view>

namespace
{

std::atomic<int> g_sleepers = 0;

struct Folding
{
    const char* letters;
    char plain;
};

constexpr Folding kUmlauts[] = {{"äÄ", 'a'}, {"öÖ", 'o'}, {"üÜ", 'u'}, {"ß", 's'}};

constexpr Folding kAccents[] = {
    {"ÀÁÂÃÄÅÆàáâãäåæ", 'a'}, {"Çç", 'c'},       {"ÈÉÊËèéêë", 'e'}, {"ÌÍÎÏìíîï", 'i'}, {"Ññ", 'n'},
    {"ÒÓÔÕÖØòóôõöø", 'o'},   {"ÙÚÛÜùúûü", 'u'}, {"Ýýÿ", 'y'},      {"ß", 's'},
};

constexpr char ToLower(char character)
{
    return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
}

constexpr std::array<unsigned char, 256> kFolded = []
{
    std::array<unsigned char, 256> table{};
    for (std::size_t code = 0; code < table.size(); ++code)
        table[code] = ToLower(static_cast<char>(code));
    for (const auto& [letters, plain] : kAccents)
    {
        for (const unsigned char letter : std::string_view(letters))
            table[letter] = plain;
    }
    return table;
}();

int Folded(char character)
{
    return kFolded[static_cast<unsigned char>(character)];
}

template <class Mapping>
char* MapChars(char* text, Mapping mapping)
{
    if (text)
        std::transform(text, text + std::strlen(text), text, mapping);
    return text;
}

char SafeChar(char character)
{
    const char lower = ToLower(character);
    const bool safe =
        (lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9') || lower == '.' || lower == '\\';
    return safe ? lower : '-';
}

void MendFirstChar(char* text)
{
    if (*text == '.')
        *text = 'd';
    else if (*text == '-')
        *text = 'm';
}

} // namespace

void utilSleep(unsigned long milliseconds)
{
    ++g_sleepers;
    Sleep(milliseconds);
    --g_sleepers;
}

int GetSleeperCount()
{
    return g_sleepers;
}

char* AssignStringCopy(char** target, const char* text, bool keepOld)
{
    // The text may lie in the old buffer, which therefore goes last.
    const std::string_view source = text ? text : "";
    auto copy = std::make_unique<char[]>(source.size() + 1);
    source.copy(copy.get(), source.size());
    const std::unique_ptr<char[]> old(keepOld ? nullptr : *target);
    return *target = copy.release();
}

char* ReplaceCharsInSet(char* text, const char* set, char replacement)
{
    return MapChars(text,
                    [&](char character) { return std::strchr(set, character) ? replacement : character; });
}

char* ReplaceCharsInRange(char* text, unsigned char low, unsigned char high, char replacement)
{
    return MapChars(
        text, [&](unsigned char code) -> char { return code >= low && code <= high ? replacement : code; });
}

char* BackslashesToSlashes(char* text)
{
    return ReplaceCharsInSet(text, "\\", '/');
}

char* TrimChar(char* text, char character)
{
    return TrimCharLeft(TrimCharRight(text, character), character);
}

char* TrimCharLeft(char* text, char character)
{
    if (text)
    {
        const char set[] = {character, '\0'};
        const char* rest = text + std::strspn(text, set);
        std::memmove(text, rest, std::strlen(rest) + 1);
    }
    return text;
}

char* TrimCharRight(char* text, char character)
{
    if (text)
        text[std::string_view(text).find_last_not_of(character) + 1] = '\0';
    return text;
}

char* MakeSafeFileName(char* text)
{
    if (!text)
        return nullptr;
    ReplaceCharsInSet(text, "/", '\\');
    for (const auto& [letters, plain] : kUmlauts)
        ReplaceCharsInSet(text, letters, plain);
    MendFirstChar(MapChars(text, SafeChar));
    return text;
}

char* MakeSafeFlatFileName(char* text)
{
    if (!text || !*text)
        return text;
    MendFirstChar(ReplaceCharsInSet(MakeSafeFileName(text), "\\", '-'));
    if (char& last = text[std::strlen(text) - 1]; last == '.')
        last = '-';
    return text;
}

int CompareFolded(const char* a, const char* b)
{
    while (*a && Folded(*a) == Folded(*b))
    {
        ++a;
        ++b;
    }
    return Folded(*a) - Folded(*b);
}
