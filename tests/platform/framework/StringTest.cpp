#include "framework/String.h"

#include "support/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>

TEST(String, ChangingACopyLeavesTheOriginal)
{
    const CString original = "Grüße";
    CString appended = original, upper = original, written = original;
    appended += '!';
    upper.MakeUpper();
    std::strcpy(written.GetBuffer(2), "ab");
    written.ReleaseBuffer();

    EXPECT_EQ(original,
              "Gr\xFC\xDF"
              "e");
    EXPECT_EQ(appended, "Grüße!");
    EXPECT_EQ(upper, "GRÜßE");
    EXPECT_EQ(written.GetLength(), 2);
    EXPECT_EQ(ToAnsi(original.ToWide()), original);
}

TEST(String, TakesItsOwnTextAsAnArgument)
{
    CString text = "ab";
    text += text;
    text.Format("<%s>", text.GetString());
    EXPECT_EQ(text.Replace("b", text), 2);
    EXPECT_EQ(text, "<a<abab>a<abab>>");
}

TEST(String, ClampsPositionsAndTakesNullAsEmpty)
{
    const CString text = "photo";
    EXPECT_EQ(text.Left(-1), "");
    EXPECT_EQ(text.Mid(3, INT_MAX), "to");
    EXPECT_EQ(text.Mid(9), "");
    EXPECT_EQ(text.Right(9), "photo");
    EXPECT_EQ(text.Find('o', 9), -1);
    EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());

    CString blank = " \t ";
    blank.TrimRight();
    EXPECT_TRUE(blank.IsEmpty());
}

TEST(String, IsNotTakenForItsPointer)
{
    const CString a = "a", b = "b";
    EXPECT_EQ('/' + a, "/a");
    EXPECT_TRUE(std::ranges::less()(a, b));

    // Whichever buffer lies first, the order of the texts decides.
    CString first = "1", second = "2";
    first.SetAt(0, '3');
    EXPECT_TRUE(std::ranges::less()(second, first));
}
