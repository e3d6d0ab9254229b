#include "engine/Project.h"

#include "engine/BtString.h"
#include "engine/picture/Dib.h"
#include "support/ScratchProject.h"

#include <gtest/gtest.h>

namespace
{

TEST(Project, StringTablesAreUtf8WithEscapesIncludesAndAFallback)
{
    const ScratchProject folder{
        {"Strings\\English.strings", "ONLY = English\nBOTH = English"},
        {"Strings\\German.strings",
         "\xEF\xBB\xBF// Deutsch\r\nBOTH = Gr\xC3\xBC\xC3\x9F"
         "e\r\ninclude More.inc"},
        {"Strings\\More.inc", "include German.strings\nPATH = \" C:\\Fotos = \\\\n\\n\""}};
    Project project(folder.Path(), "G");
    const auto text = [&](const char* key) { return project.GetLocString(key)->Char(nullptr, nullptr); };
    EXPECT_EQ(text("#BOTH"), "Grüße");
    EXPECT_EQ(text("ONLY"), "English");
    EXPECT_EQ(text("PATH"), " C:\\Fotos = \\n\n");
    EXPECT_FALSE(project.GetLocString("NONE"));
    project.SetLanguage("Klingon");
    EXPECT_EQ(text("BOTH"), "English");
}

TEST(Picture, SlicesKeepTheirThickness)
{
    const auto row = [](int width, bool tiled)
    {
        Pixels pixels{{6, 1}, {}};
        for (const char letter : std::string_view("abxycd"))
            pixels.values.push_back({.blue = BYTE(letter)});
        ImagePicture picture(pixels);
        picture.SetSlices({.left = 2, .right = 2});
        picture.SetTiled(tiled);
        const PictureSampler sampler(picture, {width, 1});
        std::string letters;
        for (int x = 0; x < width; ++x)
            letters += sampler.At(x, 0).blue;
        return letters;
    };
    EXPECT_EQ(row(8, false), "abxxyycd");
    EXPECT_EQ(row(9, true), "abxyxyxcd");
    EXPECT_EQ(row(4, false), "abcd");
    EXPECT_EQ(row(2, false), "ad");
}

TEST(Dib, RowsArePaddedAndImpossibleSizesRefused)
{
    EXPECT_EQ(UniqueDib(DibCreate(24, 5, 3))->biSizeImage, 48u);
    EXPECT_FALSE(DibCreate(24, INT_MAX, 2));
    EXPECT_FALSE(DibCreate(8, -1, 1));
}

TEST(Font, BreaksAndShortensToAWidth)
{
    const Font font;
    EXPECT_EQ(font.BreakLines("aa bb cc\n\ndd", font.GetLength("aa bb ")),
              (std::vector<CString>{"aa bb", "cc", "", "dd"}));
    EXPECT_EQ(font.BreakLines("ab", 0), (std::vector<CString>{"a", "b"}));

    const char* const shortened = "C:\\...\\Holidays\\Beach";
    CString path = "C:\\Users\\Somebody\\Holidays\\Beach";
    EXPECT_TRUE(font.ShortenWithEllipsisAsPath(path, font.GetLength(shortened)));
    EXPECT_EQ(path, shortened);
    EXPECT_FALSE(font.ShortenWithEllipsisAsPath(path, font.GetLength(shortened)));
}

TEST(BtString, OrdersCharactersAsUnsignedBytes)
{
    EXPECT_TRUE(BtString("ä") > "z" && "z" < BtString("ä"));
    EXPECT_EQ(BtString("a").Compare("ab"), -1);
}

} // namespace
