/*
 * Exercises FontProperty, in which an attribute has both a value and a flag that tells whether the
 * value is valid. The tests set values with either flag, then read, compare or copy the object.
 * Refused values must leave value and flag alone, bold and weight must agree, and comparison must
 * heed the flags as well as the values.
 */
#include "settings/FontProperty.h"

#include "framework/String.h"

#include <gtest/gtest.h>

namespace
{

TEST(FontProperty, IgnoresValuesOutOfRange)
{
    FontProperty font;
    font.SetFontName(CString('x', 63), true);
    font.SetFontSize(288, true);
    // The refused values come with a false flag, so a setter that dropped the value but still took
    // the flag would fail the last check.
    for (const CString& name : {CString(), CString('y', 64)})
        font.SetFontName(name, false);
    font.SetFontName(nullptr, false);
    for (const int size : {0, 289})
        font.SetFontSize(size, false);

    EXPECT_EQ(font.GetFontName(), CString('x', 63));
    EXPECT_EQ(font.GetFontSize(), 288);
    EXPECT_TRUE(font.IsValidFontName() && font.IsValidFontSize());
}

TEST(FontProperty, BoldAndWeightFollowEachOther)
{
    FontProperty font;
    // Bold starts above 550, and a weight changes the bold value without making it valid. In the
    // other direction, setting bold gives the weight 700.
    font.SetWeight(551);
    EXPECT_TRUE(font.IsBold() && !font.IsValidBold());
    font.SetWeight(550);
    EXPECT_FALSE(font.IsBold());
    font.SetBold(true, true);
    EXPECT_EQ(font.GetWeight(), 700);
}

TEST(FontProperty, ComparesWhatIsSet)
{
    const FontProperty unset;
    FontProperty plain;
    plain.SetPitchAndFamily(0, true);
    // Comparison is not symmetric: an object with nothing set differs from everything here, even
    // itself, when it stands on the left, while plain on the left equals unset.
    EXPECT_TRUE(unset != unset);
    EXPECT_TRUE(unset != plain);
    EXPECT_TRUE(plain == unset);

    using Change = void (*)(FontProperty&, bool value, bool valid);
    // Each function changes one attribute between two values; the font names differ in case alone
    // and must still count as different.
    for (const Change change :
         std::initializer_list<Change>{
             [](FontProperty&f, bool value, bool valid) { f.SetFontName(value ? "Arial" : "arial", valid); },
             [](FontProperty&f, bool value, bool valid) { f.SetCharSet(value, valid); },
             [](FontProperty&f, bool value, bool valid) { f.SetFontSize(10 + value, valid); },
             [](FontProperty&f, bool value, bool valid) { f.SetFontColor(value, valid); },
             [](FontProperty&f, bool value, bool valid) { f.SetBold(value, valid); },
             [](FontProperty&f, bool value, bool valid) { f.SetItalic(value, valid); },
             [](FontProperty&f, bool value, bool valid) { f.SetUnderline(value, valid); }})
    {
        const auto with = [&](bool value, bool valid)
        {
            FontProperty font = plain;
            change(font, value, valid);
            return font;
        };
        EXPECT_TRUE(with(true, true) == with(true, true));
        // Values that are not valid are left out of the comparison, so sizes 11 and 10 are equal
        // here.
        EXPECT_TRUE(with(true, false) == with(false, false));
        EXPECT_TRUE(with(true, true) != with(false, true));
        EXPECT_TRUE(with(true, false) != with(true, true));
    }
}

TEST(FontProperty, OnlyConstructionTurnsTheMissingColourBlack)
{
    FontProperty font;
    // The setter and assignment keep -1; construction from a pointer turns it into 0.
    font.SetFontColor(-1, true);
    EXPECT_EQ(FontProperty(&font).GetFontColor(), 0);
    EXPECT_EQ((FontProperty() = font).GetFontColor(), -1);
}

} // namespace
