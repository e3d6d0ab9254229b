/*
 * Paints onto a white bitmap of 40 by 40 in memory and reads pixels back, to check gradients,
 * colour shifts, buffered drawing, alpha blending, icons and stretched skins. Filled makes the
 * bitmaps, the drawing tests paint through canvas, and At reads from it. Coordinates are those of
 * GDI: y grows downward, and the right and bottom edges of a rectangle lie outside it.
 */
#include "skin/Bitmap.h"
#include "skin/MemoryDC.h"
#include "skin/PaintManager.h"

#include <gtest/gtest.h>

namespace
{

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

CBitmap Filled(CSize size, COLORREF color)
{
    CBitmap bitmap;
    bitmap.CreateSection(size);
    CBitmapDC(bitmap).FillSolidRect(CRect(CPoint(), size), color);
    return bitmap;
}

class SkinDrawing : public testing::Test
{
protected:
    COLORREF At(int x, int y) const { return GetPixel(canvas, x, y); }

    CBitmap paper = Filled({40, 40}, kWhite);
    // Needs paper to exist first, so the order of these two members matters.
    CBitmapDC canvas{paper};
};

TEST_F(SkinDrawing, GradientsRunFromTheLeftOrFromTheBottom)
{
    CExtPaintManager::stat_PaintGradientRect(canvas, CRect(0, 0, 11, 5), kRed, kBlue, false);
    CExtPaintManager::stat_PaintGradientRect(canvas, CRect(0, 10, 5, 21), kRed, kBlue, true);

    EXPECT_EQ(At(0, 2), kRed);
    // Eleven pixels make ten steps, so x = 5 is half way: 127.5 is cut to 127, which leaves 255 -
    // 127 = 128 of red and gives 127 of blue.
    EXPECT_EQ(At(5, 2), RGB(128, 0, 127));
    EXPECT_EQ(At(10, 2), kBlue);
    EXPECT_EQ(At(11, 2), kWhite);
    EXPECT_EQ(At(2, 20), kRed);
    EXPECT_EQ(At(2, 10), kBlue);
}

TEST(SkinColors, AdjustsHueLuminanceAndSaturation)
{
    for (const COLORREF color : {kRed, kWhite, RGB(198, 197, 215), RGB(255, 100, 25), RGB(10, 200, 90)})
        EXPECT_EQ(CExtPaintManager::stat_HLS_Adjust(color, 0, 0, 0), color);
    // A hue step of -1 takes red to its neighbour magenta, and -0.5 of luminance halves 200 to
    // 100. Without saturation only the lightness is left, (200 + 0) / 2 = 100 in each channel.
    EXPECT_EQ(CExtPaintManager::stat_HLS_Adjust(kRed, -1, 0, 0), RGB(255, 0, 255));
    EXPECT_EQ(CExtPaintManager::stat_HLS_Adjust(RGB(0, 200, 0), 0, -0.5, 0), RGB(0, 100, 0));
    EXPECT_EQ(CExtPaintManager::stat_HLS_Adjust(RGB(0, 0, 200), 0, 0, -1), RGB(100, 100, 100));
}

TEST_F(SkinDrawing, MemoryDrawingArrivesAtTheEndAndOnlyWithinItsArea)
{
    {
        // The inner block matters: the drawing reaches canvas when memory is destroyed. The fill
        // is larger than the area, so just columns 10 to 14 turn red.
        CExtMemoryDC memory(canvas, CRect(10, 10, 20, 20));
        memory.FillSolidRect(0, 0, 15, 40, kRed);
        EXPECT_EQ(At(12, 12), kWhite);
    }
    EXPECT_EQ(At(14, 12), kRed);
    EXPECT_EQ(At(15, 12), kWhite);
    EXPECT_EQ(At(9, 12), kWhite);
}

TEST_F(SkinDrawing, BlendsByAlphaChannelAndOpacity)
{
    CBitmap source;
    RGBQUAD* pixels = source.CreateSection({3, 1});
    pixels[0] = {0, 0, 0, 255};
    // RGBQUAD runs blue, green, red, alpha. This is red at 51 / 255, one fifth, so white keeps 204
    // in the other two channels.
    pixels[1] = {0, 0, 255, 51};
    CExtBitmap picture;
    ASSERT_TRUE(picture.FromBitmap(source, CRect(0, 0, 3, 1)));
    picture.Make32(RGB(0, 0, 0));

    picture.AlphaBlend(canvas, CRect(0, 0, 3, 1), CRect(0, 0, 3, 1));
    // Opaque black at an opacity of 51 darkens white by one fifth, to 204.
    picture.AlphaBlend(canvas, CRect(0, 1, 1, 2), CRect(0, 0, 1, 1), 51);
    picture.AlphaBlend(canvas, CRect(0, 2, 4, 3), CRect(0, 0, 4, 1));

    EXPECT_EQ(At(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(At(1, 0), RGB(255, 204, 204));
    EXPECT_EQ(At(2, 0), kWhite);
    EXPECT_EQ(At(0, 1), RGB(204, 204, 204));
    EXPECT_EQ(At(0, 2), kWhite) << "The source part leaves the picture.";
}

TEST_F(SkinDrawing, IconsAreCutFromAStripWithATransparentColor)
{
    const CBitmap strip = Filled({8, 4}, kGreen);
    // The DC is a temporary that ends with this statement, as a bitmap can be selected into just
    // one DC at a time.
    CBitmapDC(strip).SetPixelV(5, 1, kRed);

    CExtCmdIcon icon;
    // The cut starts at x = 4, so the red pixel at (5, 1) becomes (1, 1) of the icon and lands at
    // (11, 11).
    icon.AssignFromHBITMAP(strip, kGreen, CRect(4, 0, 8, 4));
    icon.Paint(canvas, {10, 10});
    EXPECT_EQ(At(11, 11), kRed);
    EXPECT_EQ(At(10, 10), kWhite);

    // This part begins where the strip of 8 pixels ends; the icon becomes empty and does not keep
    // its former picture.
    icon.AssignFromHBITMAP(strip, kGreen, CRect(8, 0, 12, 4));
    EXPECT_TRUE(icon.IsEmpty());
}

TEST_F(SkinDrawing, SkinsKeepTheirBordersAndFramesLeaveOutTheMiddle)
{
    const CBitmap source = Filled({10, 16}, kRed);
    CBitmapDC(source).FillSolidRect(CRect(2, 2, 8, 14), kBlue);
    CExtBitmap skin;
    skin.FromBitmap(source, CRect(0, 0, 10, 16));

    skin.AlphaBlendSkinParts(canvas, CRect(0, 0, 20, 40), CRect(0, 0, 10, 16), CRect(2, 2, 2, 2));
    // The borders stay 2 pixels wide at the new size, so blue fills x from 2 to 17 and y from 2 to
    // 37.
    EXPECT_EQ(At(1, 20), kRed);
    EXPECT_EQ(At(2, 2), kBlue);
    EXPECT_EQ(At(17, 37), kBlue);
    EXPECT_EQ(At(18, 38), kRed);

    skin.DrawNcFrame(canvas, CRect(20, 0, 40, 40), CRect(2, 2, 2, 2), 6, 8);
    // Row 6 is the last one painted at the top. Below it the middle stays white, while the side
    // and bottom borders are still drawn.
    EXPECT_EQ(At(30, 6), kBlue);
    EXPECT_EQ(At(30, 7), kWhite);
    EXPECT_EQ(At(21, 20), kRed);
    EXPECT_EQ(At(30, 38), kRed);
}

} // namespace
