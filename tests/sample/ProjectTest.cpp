// The sample's project as a whole: what a page would only show when somebody gets there.

#include "engine/Project.h"
#include "engine/description/StringTable.h"
#include "support/PageRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace
{

// For "German" this reads Strings\German.strings in the sample's folder.
StringTable ReadLanguage(const char* language)
{
    return ReadStringTable(Formatted("%s\\Strings\\%s.strings", kSampleProject, language));
}

// The placeholders of each text, by its key.
std::map<std::string, std::string> PlaceholdersOf(const StringTable& table)
{
    // Matches %d, %5.2f and also %%. The matches are joined in their order, so "%s of %03d" gives
    // "%s%03d", and a translation that swaps them differs.
    const std::regex placeholder("%[0-9.]*[a-z%]");
    std::map<std::string, std::string> placeholders;
    for (const auto& [key, localized] : table)
    {
        const std::string text(localized.Char(nullptr, nullptr));
        // Creates the entry even for a text without placeholders, so that the maps can be compared
        // by key too.
        std::string& found = placeholders[key.GetString()];
        for (std::sregex_iterator at(text.begin(), text.end(), placeholder), end; at != end; ++at)
            found += at->str();
    }
    return placeholders;
}

TEST(SampleProject, GermanHasTheKeysAndPlaceholdersOfEnglish)
{
    const auto english = PlaceholdersOf(ReadLanguage("English"));
    auto german = PlaceholdersOf(ReadLanguage("German"));
    for (const auto& [key, placeholders] : english)
    {
        // Takes the entry out of the German map, so what remains after the loop are keys that
        // English lacks.
        const auto translation = german.extract(key);
        EXPECT_EQ(translation ? translation.mapped() : "(missing)", placeholders) << key;
    }
    EXPECT_EQ(german, decltype(german)());
}

// Returns nothing because ASSERT_NE may leave it early. Texts without a leading # are no keys and
// are passed over; without a font or room only the key's existence is checked.
void ExpectFit(const DynaText& described, CSize room, const StringTable& strings)
{
    const CString key = described.text.Char(nullptr, nullptr);
    if (!key.View().starts_with('#'))
        return;
    SCOPED_TRACE(key.GetString());
    const auto found = strings.find(key.Mid(1));
    ASSERT_NE(found, strings.end());
    if (!described.style.font || room.cx <= 0 || room.cy <= 0)
        return;
    const std::size_t lines =
        described.style.font->BreakLines(found->second.Char(nullptr, nullptr), room.cx).size();
    if (lines > 1)
    {
        // A text that breaks into several lines must be allowed to wrap, and all its lines
        // together must fit the height.
        EXPECT_TRUE(described.style.wrap && described.style.HeightOf(lines) <= room.cy) << "it is clipped";
    }
}

TEST(SampleProject, EveryPageIsReadAndItsTextsExistAndFit)
{
    CoInitialize(nullptr);
    Project project(kSampleProject, "English");
    int pages = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::string(kSampleProject) + "\\Pages"))
    {
        if (file.path().extension() != ".page")
            continue;
        ++pages;
        const DynaPage& page = project.GetPage(file.path().stem().string().c_str());
        for (const char* const language : {"English", "German"})
        {
            SCOPED_TRACE(file.path().string() + " in " + language);
            // The project stays in English; the texts of both languages are looked up in tables
            // read here.
            const StringTable strings = ReadLanguage(language);
            for (const auto& [name, text] : page.texts)
                ExpectFit(text, text.size, strings);
            // A button's text has only the area inside its padding.
            for (const auto& [name, button] : page.buttons)
                ExpectFit(button, button.padding.Shrink(CRect2::At(CPoint(), button.size)).Size(), strings);
        }
    }
    // Without this, an empty folder would pass.
    EXPECT_GT(pages, 0);
}

} // namespace
