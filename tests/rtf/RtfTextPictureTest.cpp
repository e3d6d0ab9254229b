/*
 * Puts formatted texts on a page in a real window and judges them by what the picture reports and
 * by the pixels on the screen. The fixture writes a page to a temporary folder and opens it. Its
 * tests then place a picture there with Show and look for red ink with Find, which presents the
 * window before it reads. The last test needs room for three pictures, so it makes a page of its
 * own and compares drawn titles with widths measured through GDI.
 */
#include "rtf/RtfTextPicture.h"

#include "rtf/reader/RtfError.h"
#include "support/Files.h"
#include "support/PageRunner.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kWidth = 474;
constexpr int kHeight = 267;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(200, 0, 0);

// A smoothed stem may cover none of its pixels fully.
bool IsNear(COLORREF a, COLORREF b)
{
    // White and kRed differ by only 55 in their red part, which is within the tolerance; green and
    // blue tell them apart. A pixel blended from white to kRed has a green of 255 * (1 - share),
    // so it counts as red once about 77% of it is covered.
    constexpr int kTolerance = 60;
    return std::abs(GetRValue(a) - GetRValue(b)) < kTolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) < kTolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) < kTolerance;
}

class RtfTextPictureTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The picture is shown at 5,5 within a matrix at 15,15, so its corner lies at 20,20. With
        // 474 by 267 pixels, that leaves a margin of 20 on all sides of the 514 by 307 page. The
        // expected positions below start from this 20.
        WriteWholeFile(m_folder.Path("Pages\\Text.page"), "page size=514,307\nmatrix Inset at=15,15");
        m_runner.Open("Text");
    }

    // The picture is built directly in the caller's variable, so its lifetime is the caller's
    // scope. It takes its place from the page opened in SetUp.
    RtfTextPicture Show(const CString& text)
    {
        return {&m_project, m_runner.GetPage(), 5, 5, kWidth, kHeight, text, 200, "Inset"};
    }

    // The smallest rectangle around what is on screen in a colour.
    CRect2 Find(COLORREF colour)
    {
        m_runner.Window().Present();
        // Without a match the box keeps its left beyond its right, which the tests read as empty.
        CRect2 box{INT_MAX, INT_MAX, 0, 0};
        for (int y = 0; y < kHeight + 40; ++y)
        {
            // Only the left 120 columns are searched, as the red words begin at the left edge. The
            // rows cover the full page height, 267 + 40 = 307.
            for (int x = 0; x < 120; ++x)
            {
                // Rows count from the bottom, so the first match fixes the bottom and the latest
                // one the top. Right and top lie one past the last matching pixel.
                if (IsNear(m_runner.Window().GetScreen().GetColourAt({x, y}), colour))
                    box = {std::min(box.left, x), std::min(box.bottom, y), std::max(box.right, x + 1), y + 1};
            }
        }
        return box;
    }

    // Lines of 20 pixels after the first. Line 30 is red.
    static CString Numbered(int count)
    {
        CString text = R"({\rtf1{\colortbl;\red200;}\b )";
        for (int line = 0; line < count; ++line)
            text += Formatted(R"(%s{\cf%d HHH %d})", line ? "\\par" : "", line == 30, line);
        return text + "}";
    }

    // The folder comes first because the project and the runner take its path when they are built,
    // and it is destroyed last.
    TempFolder m_folder;
    Project m_project{m_folder.Path()};
    PageRunner m_runner{m_folder.Path(), nullptr};
};

TEST_F(RtfTextPictureTest, ShowsAFormattedTextUntilItIsDestroyed)
{
    {
        const RtfTextPicture picture = Show(
            R"({\rtf1\ansi{\fonttbl{\f0\fswiss Arial;}{\f1\froman Liberation Serif;}})"
            R"({\colortbl;\red200\green0\blue0;\red0\green70\blue160;}\f0\qc\fs32{\b\cf2 Licence agreement})"
            R"(\fs20\par\pard{\b\cf1 Important:} this text is {\i italic}, {\ul underlined} and {\strike struck out} in )"
            R"(turn, has \ldblquote quotes\rdblquote  and \'e4\'f6\'fc, and is long enough to be wrapped at the edge.)"
            R"(\li360\fi-360\par\bullet\tab An item with a hanging indent, whose second line must begin exactly )"
            R"(below the first word of its first line.\pard\par\f1\fs24 Another family\tab and a tab.\par})");
        m_runner.KeepScreenshot("rtf-text");
        EXPECT_TRUE(picture.IsAtTop());
        EXPECT_EQ(picture.GetScrollState(), 1);
        EXPECT_EQ(picture.GetLineCount(), 7);
        // \pard ends the centring of the title, so the red word starts at the picture's left edge,
        // at 20, give or take the space before its first stem.
        EXPECT_NEAR(Find(kRed).left, 21, 1);
        EXPECT_EQ(m_runner.ColourAt({30, 30}), kWhite);
    }
    // Find presents the window again, so this sees the page after the picture's destructor has
    // run.
    EXPECT_TRUE(Find(kRed).IsEmpty());
}

TEST_F(RtfTextPictureTest, ScrollsByWholeLines)
{
    RtfTextPicture picture = Show(Numbered(41));
    const int top = picture.GetTextTop();
    EXPECT_EQ(picture.GetTextHeight(), top + 40 * 20);
    EXPECT_TRUE(Find(kRed).IsEmpty());

    picture.NextPage();
    // A page is the 13 whole lines that fit: 13 * 20 = 260 of 267 pixels.
    EXPECT_EQ(picture.GetTopLine(), 13);
    EXPECT_FALSE(picture.IsAtTop());

    picture.ScrollToLine(30);
    EXPECT_EQ(picture.GetScrollPos(), top + 30 * 20);
    EXPECT_EQ(Find(kRed).bottom, 20 + kHeight - 20);

    picture.SetScrollPos(top + 27 * 20);
    EXPECT_EQ(picture.GetTopLine(), 28);
    EXPECT_EQ(Find(kRed).bottom, 20 + kHeight - 60);
    EXPECT_EQ(picture.GetScrollState(), 1);

    picture.ScrollToLine(27);
    EXPECT_EQ(picture.GetTopLine(), 27);
    EXPECT_EQ(picture.GetScrollState(), 0) << "the last line is out of sight";

    // A line past the end is held at the last one, 40.
    picture.ScrollToLine(5000);
    EXPECT_EQ(picture.GetTopLine(), 40);
    picture.SetScrollPos(100);
    picture.PrevPage();
    EXPECT_EQ(picture.GetScrollPos(), 0);
    EXPECT_TRUE(picture.IsAtTop());
}

TEST_F(RtfTextPictureTest, GivesAPictureOrAnErrorForOddTexts)
{
    CString manyFonts;
    // Two hundred font sizes in one text, beginning with zero.
    for (int size = 0; size < 400; size += 2)
        manyFonts += Formatted("\\fs%d a", size);
    // In turn: no text, a huge font size with a lone backslash at the end, many fonts, and one
    // unbroken word longer than a 16-bit count can hold.
    for (const CString& text :
         {CString(), CString("\\fs99999999 W\\"), manyFonts, CString(std::string(70000, 'w').c_str())})
    {
        RtfTextPicture picture = Show(text);
        picture.NextPage();
        // Going a page back from the lowest int would overflow if the position were not held at
        // the top first.
        picture.SetScrollPos(INT_MIN);
        picture.PrevPage();
        EXPECT_TRUE(picture.IsAtTop());
    }

    // A text that cannot be read to its end shows what comes before its fault.
    for (const auto& [text, showsText] :
         {std::pair{"{\\fonttbl x", false}, std::pair{"Shown\\par{\\fonttbl x", true}})
    {
        const RtfTextPicture picture = Show(text);
        EXPECT_EQ(picture.ShowsText(), showsText) << text;
        // Only the first 48 characters are compared; the rest of the message is left open.
        EXPECT_EQ(picture.GetFault().substr(0, 48), "RTF Parser Exception: FTErr - Cannot determine f")
            << text;
    }
    EXPECT_TRUE(Show("Whole").GetFault().empty());
}

// The agreements whose letters lie beyond their fonts' code page, side by side in one picture. Each
// title is drawn as wide as its letters are in a face of its size: not as question marks, nor gone.
TEST(RtfTextPictures, ShowAgreementsOfEveryScriptInTheirLetters)
{
    struct Agreement
    {
        const char* file;
        std::wstring_view title;
        int points;
        BYTE charSet;
    };
    const Agreement agreements[] = {
        {"libreoffice-chinese.rtf", L"许可协议", 24, GB2312_CHARSET},
        {"textedit-russian.rtf", L"Лицензионное соглашение", 18, RUSSIAN_CHARSET},
        {"richedit-calibri.rtf", L"Licence agreement", 18, ANSI_CHARSET},
    };
    // Two side by side, as the screen is wide enough for; the first ones on top. The screen's rows
    // count from the bottom, as the page's do.
    constexpr int kGap = 10;
    constexpr int kColumns = 2;
    // Rounds up, so that three agreements in two columns take (3 + 1) / 2 = 2 rows.
    constexpr int kRows = (static_cast<int>(std::size(agreements)) + kColumns - 1) / kColumns;
    const auto corner = [](size_t index)
    {
        const int column = static_cast<int>(index) % kColumns;
        const int row = static_cast<int>(index) / kColumns;
        // Index 0 gives 10,287 and index 2 gives 10,10: the first row gets the larger y because
        // rows count from the bottom.
        return POINT{kGap + column * (kWidth + kGap), kGap + (kRows - 1 - row) * (kHeight + kGap)};
    };
    const TempFolder folder;
    WriteWholeFile(
        folder.Path("Pages\\Text.page"),
        Formatted("page size=%d,%d", kGap + kColumns * (kWidth + kGap), kGap + kRows * (kHeight + kGap))
            .View());
    Project project(folder.Path());
    PageRunner runner(folder.Path(), nullptr);
    runner.Open("Text");
    std::vector<std::unique_ptr<RtfTextPicture>> pictures;
    for (const Agreement& agreement : agreements)
    {
        // The number of pictures made so far is the index of the next one, so this corner matches
        // the one computed again when measuring.
        const POINT at = corner(pictures.size());
        pictures.push_back(std::make_unique<RtfTextPicture>(
            &project, runner.GetPage(), at.x, at.y, kWidth, kHeight,
            CString(ReadWholeFile(BesideTestProgram("RtfDocuments\\") + agreement.file).c_str()), 200,
            nullptr));
    }
    runner.KeepScreenshot("agreements-in-their-letters");
    runner.Window().Present();

    const UniqueDC dc(CreateCompatibleDC(nullptr));
    for (size_t index = 0; index < std::size(agreements); ++index)
    {
        const Agreement& agreement = agreements[index];
        // Converts points to pixels at 96 per inch: 24 becomes -32 and 18 becomes -24. The minus
        // sign asks GDI for the height of the letters instead of that of the cell.
        const UniqueFont font(CreateFontA(-agreement.points * 96 / 72, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                                          agreement.charSet, 0, 0, 0, 0, "Arial"));
        SelectObject(dc.Get(), font.Get());
        SIZE title{};
        GetTextExtentPoint32W(dc.Get(), agreement.title.data(), static_cast<int>(agreement.title.size()),
                              &title);

        const POINT at = corner(index);
        int inkLeft = INT_MAX;
        int inkRight = 0;
        // Only the rows from the upper edge down to GetTextTop are scanned, so that the text below
        // the title does not widen the measured ink.
        for (int y = at.y + kHeight - pictures[index]->GetTextTop(); y < at.y + kHeight; ++y)
        {
            for (int x = at.x; x < at.x + kWidth; ++x)
            {
                if (runner.Window().GetScreen().GetColourAt({x, y}) != kWhite)
                {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x + 1);
                }
            }
        }
        // The face may differ from the one measured, hence the sixth. Without ink the difference
        // is 0 - INT_MAX, which fits an int and fails the check.
        EXPECT_NEAR(inkRight - inkLeft, title.cx, title.cx / 6) << agreement.file;
    }
}

} // namespace
