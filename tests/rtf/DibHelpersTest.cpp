/*
 * Checks the functions that build, filter, blend, copy and crop packed bitmaps, 24-bit pictures
 * beside 8-bit masks. A test makes small bitmaps of one value, changes a few pixels, calls a
 * function and reads the result through DibView. Rows are numbered as they are stored, so row 0 is
 * the bottom one, while CopyIntoAt counts its position down from the top. Each Bitmap looks at the
 * bytes behind its pixels when it is destroyed, so a write past the end fails a test even where no
 * pixel is compared.
 */
#include "rtf/DibHelpers.h"

#include "engine/picture/Dib.h"
#include "rtf/DibView.h"

#include <gmock/gmock.h>

using testing::Each;
using testing::ElementsAre;

namespace
{

// A packed bitmap of one value, with a header that is not completed and a fence of bytes behind it.
class Bitmap
{
public:
    Bitmap(WORD bits, int width, int height, BYTE value)
    {
        const size_t palette = bits == 8 ? 256 * sizeof(RGBQUAD) : 0;
        // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, and (72 + 31) / 32 * 4
        // gives 12 bytes.
        m_bytes.assign(sizeof(BITMAPINFOHEADER) + palette + (width * bits + 31) / 32 * 4 * height, value);
        m_bytes.resize(m_bytes.size() + kFence, kFenceValue);
        BITMAPINFOHEADER* header = *this;
        *header = {sizeof(BITMAPINFOHEADER), width, height, 1, bits, BI_RGB, 0, 0, 0, 0, 0};
    }
    // A write of up to 512 bytes past the pixels still lands inside the vector, and shows here as
    // a changed fence.
    ~Bitmap() { EXPECT_EQ(std::count(m_bytes.end() - kFence, m_bytes.end(), kFenceValue), kFence); }

    operator BITMAPINFOHEADER*() { return reinterpret_cast<BITMAPINFOHEADER*>(m_bytes.data()); }
    BYTE& Value(int x, int row) { return DibView(*this).Value(x, row); }
    // The channels come in stored order: blue, green, red.
    std::vector<int> Colour(int x, int row)
    {
        const auto pixel = DibView(*this).Colour(x, row);
        return {pixel.begin(), pixel.end()};
    }
    void SetColour(int x, int row, std::array<BYTE, 3> colour)
    {
        std::ranges::copy(colour, DibView(*this).Colour(x, row).begin());
    }

private:
    static constexpr int kFence = 512;
    static constexpr BYTE kFenceValue = 0xA5;

    std::vector<BYTE> m_bytes;
};

TEST(DibHelpers, MakesAMaskWhereAllThreeChannelsAreTheKeys)
{
    Bitmap colour(24, 3, 2, 9), mask(8, 3, 2, 7);
    colour.SetColour(0, 1, {3, 9, 9});
    colour.SetColour(1, 1, {3, 2, 9});
    colour.SetColour(2, 1, {3, 2, 1});
    // With true the mask is not touched and keeps its 7.
    MakeMaskFromWhite(true, colour, mask);
    EXPECT_EQ(mask.Value(0, 0), 7);

    // RGB(1, 2, 3) is stored as 3, 2, 1. The first two pixels match in one and two channels and
    // get 0; the third matches in all and gets 255.
    EXPECT_EQ(MakeMaskFromColourKey(RGB(1, 2, 3), colour, mask), 1);
    EXPECT_EQ(DibView(mask).Palette()[255].rgbGreen, 255);
    EXPECT_THAT((std::array{mask.Value(0, 1), mask.Value(1, 1), mask.Value(2, 1)}), ElementsAre(0, 0, 255));
    EXPECT_FALSE(IsMaskPixelClear(mask, 2, 1));
    EXPECT_TRUE(IsMaskPixelClear(mask, 1, 1));
    // y counts from 1 at the top here, so y = 1 is stored row 1 and y = 2 is row 0. A place
    // outside the mask counts as not clear.
    EXPECT_TRUE(IsMaskPixelClear(mask, 2, 2));
    for (const auto [x, y] : {POINT{-1, 1}, {3, 1}, {0, 0}, {0, 3}})
        EXPECT_FALSE(IsMaskPixelClear(mask, x, y));

    colour.SetColour(0, 0, {255, 255, 9});
    colour.SetColour(1, 0, {255, 9, 255});
    colour.SetColour(2, 0, {255, 255, 255});
    EXPECT_EQ(MakeMaskFromWhite(false, colour, mask), 1);
    EXPECT_THAT((std::array{mask.Value(0, 0), mask.Value(1, 0), mask.Value(2, 0)}), ElementsAre(0, 0, 255));
}

TEST(DibHelpers, FiltersCastAShadowAndRaiseARelief)
{
    Bitmap mask(8, 40, 40, 128), colour(24, 40, 40, 100);
    mask.Value(10, 20) = 200;
    mask.Value(9, 21) = 200;
    // A pixel gains half the difference between its upper left and lower right neighbours in the
    // mask: at (11, 19) that is (200 - 128) / 2 = 36 more, at (8, 22) the same amount less.
    EmbossFromMask(colour, mask);
    EXPECT_THAT(colour.Colour(11, 19), Each(136));
    EXPECT_THAT(colour.Colour(8, 22), Each(64));

    mask.Value(10, 20) = 0;
    SoftenMask(mask);
    // The dark spot at (10, 20) shows its shadow eight columns to the right and eight rows down;
    // at (22, 8) nothing of it is left.
    EXPECT_EQ(mask.Value(18, 12), 128 - 12);
    EXPECT_EQ(mask.Value(16, 14), 128 - 6);
    EXPECT_EQ(mask.Value(22, 8), 128);

    // Just the low byte, 130, is added: 116 becomes 246, while 128 would become 258 and stops at
    // 254.
    ShiftMask(mask, 0x100 + 130);
    EXPECT_EQ(mask.Value(18, 12), 246);
    EXPECT_EQ(mask.Value(22, 8), 254);
}

TEST(DibHelpers, BlendsTintsAndComposesByTheMask)
{
    Bitmap source(24, 3, 1, 150), mask(8, 3, 1, 0), dest(24, 5, 3, 51);
    mask.Value(1, 0) = 100;
    mask.Value(2, 0) = 254;
    // Three pixels from x = 3 would need a width of 6, but dest has 5, so nothing is drawn.
    BlendThroughMask(dest, source, mask, 3, 0);
    EXPECT_THAT(dest.Colour(3, 2), Each(51));
    // The negative y ends up on the top row. A mask of 0 takes the source, 254 keeps the
    // destination, and 100 gives 51 * 100 / 255 = 20 of the destination plus 50 from the source.
    BlendThroughMask(dest, source, mask, 2, -4);
    EXPECT_THAT(dest.Colour(2, 2), Each(150));
    EXPECT_THAT(dest.Colour(3, 2), Each(20 + 50));
    EXPECT_THAT(dest.Colour(4, 2), Each(51));

    Bitmap composed(24, 3, 1, 0), alpha(8, 3, 1, 170);
    // Alpha is read and rewritten. Under 0 the source comes through whole; under 254 it is scaled
    // by the old alpha, 150 * 170 / 255 = 100.
    ComposeOverMask(composed, source, alpha, mask);
    EXPECT_THAT(composed.Colour(0, 0), Each(150));
    EXPECT_THAT(composed.Colour(2, 0), Each(100));
    EXPECT_THAT((std::array{alpha.Value(0, 0), alpha.Value(1, 0), alpha.Value(2, 0)}),
                ElementsAre(0, 100, 170));

    // Changes source in place, so it has to come after the calls that read it.
    TintByMask(source, mask, RGB(255, 51, 0));
    EXPECT_THAT(source.Colour(0, 0), Each(150));
    EXPECT_THAT(source.Colour(1, 0), ElementsAre(50, 70, 150));
    EXPECT_THAT(source.Colour(2, 0), ElementsAre(0, 51, 255));
}

TEST(DibHelpers, CopiesAndCropsWithinTheBitmaps)
{
    Bitmap colour(24, 8, 6, 1), patch(24, 2, 2, 9), mask(8, 8, 6, 255), lower(8, 8, 5, 0);
    // One row above the top and one column short of the right edge, so a single pixel of the patch
    // lands inside, at the top right.
    CopyIntoAt(colour, patch, 7, -1);
    EXPECT_THAT(colour.Colour(7, 5), Each(9));
    EXPECT_THAT(colour.Colour(7, 4), Each(1));
    // The mask has five rows and the picture six, hence null, although its values all lie below
    // 128. The next mask fits but has no value below 128.
    EXPECT_EQ(CropToMask(colour, lower, 0, 128), nullptr);
    EXPECT_EQ(CropToMask(colour, mask, 1, 128), nullptr);

    // The marked pixels span columns 5 to 6 and rows 3 to 5. A margin of 2 makes that 3 to 8 and 1
    // to 7, cut to 3 to 7 and 1 to 5 at the edges, so 5 by 5. The patched pixel (7, 5) becomes (4,
    // 4).
    mask.Value(6, 5) = mask.Value(5, 3) = 127;
    const UniqueDib cropped(CropToMask(colour, mask, 2, 128));
    EXPECT_EQ(cropped->biWidth, 5);
    EXPECT_EQ(cropped->biHeight, 5);
    EXPECT_EQ(DibView(cropped.get()).Colour(4, 4)[0], 9);
}

TEST(DibHelpers, StaysInsideBitmapsOfEverySize)
{
    for (const int width : {1, 2, 13, 16, 17, 29, 30})
    {
        for (const int height : {1, 5, 16, 17, 18})
        {
            // The third bitmap has width and height swapped, so for most sizes the functions get
            // bitmaps that do not match. The extreme positions below test the arithmetic, and the
            // fences are checked at the end of each round.
            Bitmap mask(8, width, height, 200), colour(24, width, height, 1), other(24, height, width, 2);
            SoftenMask(mask);
            EXPECT_THAT(DibView(mask).Bits(), Each(200)) << width << " by " << height;
            EmbossFromMask(other, mask);
            TintByMask(other, mask, 0);
            MakeMaskFromWhite(false, other, mask);
            ComposeOverMask(colour, other, mask, mask);
            BlendThroughMask(other, colour, mask, 1, INT_MAX);
            CopyIntoAt(colour, other, INT_MIN, 3);
            ShiftMask(mask, 1);
        }
    }
}

} // namespace
