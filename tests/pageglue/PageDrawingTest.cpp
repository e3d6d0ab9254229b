#include "pageglue/ProbePage.h"

#include "engine/picture/FormattedTextPicture.h"
#include "support/Screenshot.h"

namespace
{

class PageDrawing : public ProbeTest
{
protected:
    // The smallest rectangle that holds all that is not white in an area.
    CRect2 InkIn(const CRect2& area)
    {
        m_runner.Window().Present();
        CRect2 ink{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (int y = area.bottom; y < area.top; ++y)
        {
            for (int x = area.left; x < area.right; ++x)
            {
                if (m_runner.Window().GetScreen().GetColourAt({x, y}) != kWhite)
                    ink = {std::min(ink.left, x), std::min(ink.bottom, y), std::max(ink.right, x + 1),
                           std::max(ink.top, y + 1)};
            }
        }
        return ink;
    }
};

TEST_F(PageDrawing, ObjectsLieByMatrixHotSpotAndDepth)
{
    ProbePage& page = Open(R"(picture veil color=#00000080 size=4,4 hot=2,2
                              matrix offset parent=$CC at=-100,-50
                              style placed matrix=offset size=20,20
                              object front style=placed picture=red z=2
                              object behind style=placed picture=green at=10,10
                              object shade picture=veil at=50,50 size=0,0
                              object later picture=blue ondemand)");
    EXPECT_EQ(m_runner.ColourAt({115, 115}), kRed);
    EXPECT_EQ(m_runner.ColourAt({125, 125}), kGreen);
    EXPECT_EQ(m_runner.ColourAt({48, 48}), RGB(127, 127, 127));
    EXPECT_EQ(m_runner.ColourAt({52, 52}), kWhite);
    EXPECT_EQ(m_runner.ColourAt({0, 0}), kWhite);

    page.Object("later");
    page.KillObject("front");
    EXPECT_EQ(m_runner.ColourAt({0, 0}), kBlue);
    EXPECT_EQ(m_runner.ColourAt({115, 115}), kGreen);

    page.GetTransformMatrix("offset")->SetBounds(INT_MIN, 130, INT_MAX, INT_MAX);
    EXPECT_EQ(m_runner.BoundsOf("behind").BottomLeft(), CPoint(110, 140));
}

TEST_F(PageDrawing, AMaskedPictureFollowsItsBitmapsAndMayBeDeletedWhileShown)
{
    ProbePage& page = Open("picture bar external\nobject bar picture=bar size=0,0");
    auto bar = std::make_unique<PDibPicture>(24, 5, 2, true);
    bar->SetName("bar");
    page.GetProject()->Pic("red")->Blit(*bar, -7, 1);
    page.GetProject()->AddPicture(bar.get());
    EXPECT_EQ(InkIn({0, 0, 9, 9}), (CRect2{0, 1, 3, 2}));

    DibPixels(bar->GetMask())[4] = 0;
    DibPixels(bar->GetMask())[DibRowSize(bar->GetMask())] = 254;
    bar->Changed();
    EXPECT_EQ(InkIn({0, 0, 9, 9}), (CRect2{1, 0, 5, 2}));

    page.GetProject()->RemovePicture(bar.get());
    _AnimateCreateActiveObjectFromPicture(&page, 0, 0, bar.get(), 0);
    bar.reset();
    EXPECT_EQ(m_runner.ColourAt({4, 0}), kWhite);
}

TEST_F(PageDrawing, APictureFileComesTheRightWayUp)
{
    Open("object o picture=red");
    MakeFolders(m_project.Path("Pictures"));
    m_runner.Window().Present();
    ASSERT_TRUE(SaveScreenshot(m_runner.GetHWnd(), m_project.Path("Pictures\\shot.png")));
    const Pixels& pixels = m_runner.Window().GetProject().Pic("shot")->GetPixels();
    EXPECT_EQ(pixels.values[10 * pixels.size.cx + 10], Pixel::From(kRed));

    WriteWholeFile(m_project.Path("Pictures\\broken.png"), "\x89PNG");
    EXPECT_THROW(m_runner.Window().GetProject().Pic("broken"), ProjectError);
}

TEST_F(PageDrawing, TextsWrapAndAlignInsideTheirBoxes)
{
    ProbePage& page = Open(R"(text wrapped at=20,200 size=90,80 wrap text="one two three four five six seven"
                              text right at=20,100 size=90,40 align=right valign=bottom
                              button b at=200,100 size=120,28 label=caption ondemand picture=green
                              edit e at=200,200 size=120,28 text="C:\\Program Files\\Kestwyn\\Photos" focus)");
    page.Text("right", "end");
    page.Text("caption", "Caption");
    EXPECT_EQ(page.Button("b")->GetCaption(), "Caption");
    m_runner.KeepScreenshot("page-texts");

    const CRect2 wrapped = InkIn({0, 180, 140, 300});
    const Insets smoothingFringe{.left = -1, .right = -1};
    EXPECT_EQ(wrapped.Intersection(smoothingFringe.Shrink(m_runner.BoundsOf("wrapped"))), wrapped);
    EXPECT_GT(wrapped.Height(), 2 * page.SearchText("wrapped")->GetFont()->GetAscent());
    const CRect2 right = InkIn({0, 90, 140, 150});
    EXPECT_NEAR(right.right, 110, 3);
    EXPECT_NEAR(right.bottom, 100, 6);
}

TEST_F(PageDrawing, AFormattedTextIsClearAroundItsLetters)
{
    ProbePage& page = Open("");
    FormattedTextApplication formatter;
    FormattedTextPicture picture(formatter, 80, 60);
    picture.SetText("Hi");
    _AnimateCreateActiveObjectFromPicture(&page, 0, 0, &picture, 0);
    const CRect2 ink = InkIn({0, 0, 80, 60});
    EXPECT_FALSE(ink.left > ink.right);
    EXPECT_GT(ink.bottom, 40);
    EXPECT_LT(ink.right, 20);
}

} // namespace
