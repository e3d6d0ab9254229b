/*
 * Checks how picture, tile, button and text objects are placed, stacked and drawn in a collection
 * that serves as a window on a page. Objects are added with an anchor and the name of a picture or
 * page object; after a change of size, Arrange places them anew, and the tests read single pixels
 * and bounds. y grows upward, so y = 99 is the top row of a window 100 high.
 */
#include "engine/objects/CommonObjectPictures.h"

#include "engine/objects/CommonObjectCollection.h"
#include "support/Files.h"
#include "support/PageRunner.h"

#include <gmock/gmock.h>

namespace
{

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

constexpr char kPageFile[] = R"(page size=200,200
picture red color=#FF0000 size=10,10
picture green color=#00FF00 size=10,10
picture blue color=#0000FF size=10,10
matrix Shifted at=5,5
button grip picture=blue at=15,-5 matrix=Shifted z=9 ondemand
text word ondemand
)";

class CommonObjectPicturesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        WriteWholeFile(m_folder.Path("Pages\\Window.page"), kPageFile);
        m_window = std::make_unique<CommonObjectCollection>(m_runner.Open("Window")->GetEventManager());
    }

    TempFolder m_folder;
    PageRunner m_runner{m_folder.Path(), nullptr};
    // Declared last so that it is destroyed before m_runner, whose page supplied its event
    // manager.
    std::unique_ptr<CommonObjectCollection> m_window;
};

TEST_F(CommonObjectPicturesTest, AWindowOfPiecesKeepsItsCornersWhenItGrows)
{
    const PieceNames pieces = {"red", "green", "blue", "green", nullptr, "green", "green", "green", "red"};
    auto* const frame = m_window->Add<CommonObjectFastMultiPic>("LB", pieces, 2);
    m_window->SetLayout(std::make_unique<COLayoutGeneric>(0, 0, m_window->GetWidth(), m_window->GetHeight()));
    auto* const ground = m_window->Add<CommonObjectTiledObject>("LB", "blue", -5, COBox{12, 12, 6, 6});
    auto* const bar = m_window->Add<CommonObjectFastMultiPic>("LT", Insets{20, 20, 20, 0},
                                                              PieceNames{"red", "green", "red"}, 3);
    m_window->Add<CommonObjectMultiButton>("LB", Insets{29, 0, 10, 40}, "field",
                                           PiecedFaces{{"red", "red", "red"}});
    // The page puts the grip at (15, -5) and its matrix adds (5, 5), which makes (20, 0), the
    // lower right corner of a window three pictures wide. "RB" keeps it in that corner, so at a
    // width of 150 it starts at 140.
    m_window->Add<CommonObjectButton>("RB", "grip");

    m_window->SetWidth(150);
    m_window->SetHeight(100);
    m_window->Arrange();
    // The pictures are 10 pixels wide, so the frame's pieces meet at x = 10 and x = 140. At x = 11
    // the bare page shows between the left edge and the ground, which starts at 12. The bar covers
    // x from 20 to 129: red up to 29, green from 30, red again from 120. x = 150 is the first
    // column outside the window.
    const std::pair<CPoint, COLORREF> spots[] = {
        {{0, 99}, kRed},    {{10, 99}, kGreen}, {{140, 90}, kBlue}, {{149, 89}, kGreen}, {{11, 50}, kWhite},
        {{137, 87}, kBlue}, {{29, 70}, kRed},   {{30, 79}, kGreen}, {{120, 70}, kRed},   {{150, 50}, kWhite}};
    for (const auto& [point, colour] : spots)
        EXPECT_EQ(m_runner.ColourAt(point), colour) << point.x << ',' << point.y;
    EXPECT_EQ(m_runner.BoundsOf("grip"), (CRect2{140, 0, 150, 10}));
    EXPECT_EQ(m_runner.BoundsOf("field"), (CRect2{29, 40, 140, 50}));

    bar->Hide();
    ground->SetPicture("red");
    // The centre piece, null until now, is blue as well, so the frame covers the red ground where
    // the hidden bar was.
    frame->SetPictures(PieceNames(9, "blue"));
    EXPECT_EQ(m_runner.ColourAt({0, 99}), kBlue);
    EXPECT_EQ(m_runner.ColourAt({30, 79}), kBlue);

    // The page destroys an object that was added to the window; moving and destroying the window
    // afterwards has to work without it.
    m_runner.GetPage()->KillObject("grip");
    m_runner.Window().Turn();
    m_window->SetPos(5, 5);
    m_window.reset();
    EXPECT_THAT(m_runner.GetPage()->GetVisibleObjects(), testing::IsEmpty());
}

// The flag is 32 pixels high: red above half-transparent blue.
TEST_F(CommonObjectPicturesTest, TilesRepeatAPictureFile)
{
    WriteWholeFile(m_folder.Path("Pictures\\flag.png"),
                   ReadWholeFile(BesideTestProgram("test-pictures\\flag.png")));
    m_window->Add<CommonObjectTiledObject>("LB", "flag", 0, COBox{0, 0, 10, 10})->SetBox({0, 0, 100, 100});
    // Tiles are laid from the bottom, each with 16 rows of blue below 16 of red: y = 20 is in the
    // red of the first, y = 40 is row 8 of the second and so blue, y = 60 is its row 28 and red.
    EXPECT_EQ(m_runner.ColourAt({50, 20}), kRed);
    EXPECT_EQ(m_runner.ColourAt({50, 40}), RGB(127, 127, 255));
    EXPECT_EQ(m_runner.ColourAt({50, 60}), kRed);
}

TEST_F(CommonObjectPicturesTest, EachTextIsACopyOfItsOwnWidth)
{
    auto* const word = m_window->Add<CommonObjectText>("LB", "word", "a");
    auto* const path = m_window->Add<CommonObjectText>("LB", "word", "");
    // With true the middle of the path gives way and the file name stays; with false, further
    // down, the end is cut off.
    path->SetText("C:\\a rather long folder\\and another one\\file.txt", 120, true);
    EXPECT_EQ(path->GetTextContent(), "C:\\...\\file.txt");
    // The other text made from "word" keeps its own content and width.
    EXPECT_EQ(word->GetWidth(), word->GetTextObject()->GetLength("a"));

    word->SetText("C:\\a rather long folder\\and another one\\file.txt", 120, false);
    EXPECT_THAT(word->GetTextContent().GetString(), testing::EndsWith("..."));
    EXPECT_LE(word->GetWidth(), 120);
}

} // namespace
