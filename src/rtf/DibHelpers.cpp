/*
 * Makes, alters and applies 8-bit masks for 24-bit pictures, each bitmap reached through a DibView
 * built on entry, with no state kept between calls. A mask made from a key colour can be softened,
 * shifted or merged, and then steers how a picture is embossed, blended, tinted or cropped.
 * ForEachPixel holds paired loops to the area that the bitmaps share, while CopyFrom tests each
 * position itself because its two bitmaps are offset. Row 0 is the bottom row, so positions given
 * from the top are converted first.
 */
#include "rtf/DibHelpers.h"

#include "engine/picture/Dib.h"
#include "framework/Geometry.h"
#include "rtf/DibView.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace
{

constexpr int kFull = 255;

// From this mask value on a pixel does not belong to the picture.
constexpr int kOutside = 254;

using Channels = std::array<BYTE, 3>;

// A COLORREF keeps red in its lowest byte, while a pixel in the array starts with blue. This order
// lets the result be compared with a pixel or copied into one directly.
Channels ChannelsOf(COLORREF colour)
{
    return {GetBValue(colour), GetGValue(colour), GetRValue(colour)};
}

// Calls the action with the column and row of every pixel that all the bitmaps have.
template <class Action>
void ForEachPixel(std::initializer_list<DibView> bitmaps, Action action)
{
    // The list must not be empty, as there would be no minimum to take.
    const int width = std::ranges::min(bitmaps, {}, &DibView::Width).Width();
    const int height = std::ranges::min(bitmaps, {}, &DibView::Height).Height();
    for (int row = 0; row < height; ++row)
    {
        for (int x = 0; x < width; ++x)
            action(x, row);
    }
}

// Takes the white ground out of the front pixel and lets the back one show in its place.
void Blend(std::span<BYTE, 3> result, std::span<const BYTE, 3> front, std::span<const BYTE, 3> back, int mask)
{
    // Mask 0 gives the front and 255 the back. With mask 100, front 200 and back 50, the back adds
    // 100 * 50 / 255 = 19 and the front keeps 200 - 100 = 100, so 119 results. Each channel is
    // read before it is written, so the result may be the same pixel as front or back.
    for (size_t channel = 0; channel < result.size(); ++channel)
        result[channel] = std::min(mask * back[channel] / kFull + std::max(front[channel] - mask, 0), kFull);
}

void Lighten(std::span<BYTE, 3> pixel, int amount)
{
    // The sum is an int, so 250 + 10 stops at 255 and 5 - 10 at 0 instead of wrapping.
    for (BYTE& channel : pixel)
        channel = std::clamp(channel + amount, 0, kFull);
}

// Fills dest from the part of the source that begins at the given column and row of its array.
void CopyFrom(const DibView& dest, const DibView& source, std::int64_t left, std::int64_t firstRow)
{
    ForEachPixel({dest},
                 [&](int x, int row)
                 {
                     // With 64 bits a far offset cannot overflow before the range test. Pixels of
                     // dest that have no counterpart in the source keep their value.
                     const std::int64_t fromX = left + x;
                     const std::int64_t fromRow = firstRow + row;
                     if (fromX >= 0 && fromX < source.Width() && fromRow >= 0 && fromRow < source.Height())
                         std::ranges::copy(source.Colour(fromX, fromRow), dest.Colour(x, row).begin());
                 });
}

constexpr int kShadowNear = 4;
constexpr int kShadowFar = 12;

// A sample beyond the edge repeats the edge.
BYTE ShadowAt(const DibView& mask, int x, int row)
{
    // The weights add up to 128, so an evenly filled area keeps its value: 255 * 128 / 128 is 255
    // again.
    constexpr int kWeights[5][5] = {
        {0, 4, 6, 4, 0}, {4, 6, 9, 6, 4}, {6, 9, 12, 9, 6}, {4, 6, 9, 6, 4}, {0, 4, 6, 4, 0}};
    constexpr int kWeightSum = 128;
    int sum = 0;
    for (int down = 0; down < std::ssize(kWeights); ++down)
    {
        // Samples lie 4 to 12 rows higher and 4 to 12 columns further left, which makes the shadow
        // fall below and to the right. Only the top and left edges can be passed, so only these
        // are clamped.
        const int sampleRow = std::min(row + kShadowNear + 2 * down, mask.Height() - 1);
        for (int across = 0; across < std::ssize(kWeights); ++across)
            sum += kWeights[down][across] * mask.Value(std::max(x - kShadowFar + 2 * across, 0), sampleRow);
    }
    return sum / kWeightSum;
}

} // namespace

void SetGreyPalette(BITMAPINFOHEADER* dib)
{
    BYTE grey = 0;
    // Entry i gets grey level i, so a mask value is also its brightness. DibView has already
    // turned a colour count of 0 into 256 for an 8-bit bitmap, so the loop has entries to fill.
    for (RGBQUAD& entry : DibView(dib).Palette())
    {
        entry = {grey, grey, grey, 0};
        ++grey;
    }
}

int MakeMaskFromColourKey(COLORREF key, BITMAPINFOHEADER* colourDib, BITMAPINFOHEADER* maskDib)
{
    SetGreyPalette(maskDib);
    const DibView colour(colourDib), mask(maskDib);
    const Channels keyChannels = ChannelsOf(key);
    ForEachPixel({colour, mask},
                 [&](int x, int row)
                 {
                     // The match is exact: a pixel that differs from the key by 1 in one channel
                     // gets 0.
                     const bool isKey = std::ranges::equal(colour.Colour(x, row), keyChannels);
                     mask.Value(x, row) = isKey ? kFull : 0;
                 });
    return 1;
}

int MakeMaskFromWhite(bool skip, BITMAPINFOHEADER* colour, BITMAPINFOHEADER* mask)
{
    // Skipping leaves the mask and its palette untouched and still returns 1.
    return skip ? 1 : MakeMaskFromColourKey(RGB(kFull, kFull, kFull), colour, mask);
}

bool IsMaskPixelClear(BITMAPINFOHEADER* maskDib, int x, int y)
{
    const DibView mask(maskDib);
    // Rows are stored from the bottom, so in a mask 10 high y = 1 is row 9 and y = 10 is row 0.
    return x >= 0 && x < mask.Width() && y >= 1 && y <= mask.Height() &&
           mask.Value(x, mask.Height() - y) == 0;
}

void SoftenMask(BITMAPINFOHEADER* maskDib)
{
    constexpr int kBorder = 17;
    const DibView mask(maskDib);
    const bool narrow = mask.Width() < kBorder;
    const int lastColumn = mask.Width() - (narrow ? 1 : kBorder);
    const int lastRow = mask.Height() - (mask.Height() < kBorder ? 1 : kBorder);
    // The mask is read and written in place. Going upwards, the samples come from higher rows that
    // are not softened yet, except where the top edge cuts them short; going downwards, the shadow
    // would feed on its own output.
    for (int row = 0; row <= lastRow; ++row)
    {
        for (int x = narrow ? 0 : kShadowFar; x <= lastColumn; ++x)
        {
            // Pixels of 0 are the picture itself and stay solid; the shadow falls only on what
            // surrounds them.
            if (mask.Value(x, row) != 0)
                mask.Value(x, row) = ShadowAt(mask, x, row);
        }
    }
}

void EmbossFromMask(BITMAPINFOHEADER* colourDib, BITMAPINFOHEADER* maskDib)
{
    const DibView colour(colourDib), mask(maskDib);
    // The border is left out because each step also reaches the pixel one column right and one row
    // down.
    for (int row = 1; row < std::min(colour.Height(), mask.Height()) - 1; ++row)
    {
        for (int x = 1; x < std::min(colour.Width(), mask.Width()) - 1; ++x)
        {
            // The change goes to whichever of the two pixels has the lower mask value, the one
            // more inside the picture. A step from 0 to 255 darkens this pixel by 127; a step from
            // 255 to 0 lightens the neighbour by 127.
            const int slope = mask.Value(x, row) - mask.Value(x + 1, row - 1);
            Lighten(slope < 0 ? colour.Colour(x, row) : colour.Colour(x + 1, row - 1), slope / 2);
        }
    }
}

void ShiftMask(BITMAPINFOHEADER* mask, int delta)
{
    for (BYTE& value : DibView(mask).Bits())
    {
        // With a delta of 100, 155 becomes 255 and stays so, while 200 would reach 300 and becomes
        // 254.
        const int sum = value + LOBYTE(delta);
        value = sum > kFull ? kOutside : sum;
    }
}

void ComposeOverMask(BITMAPINFOHEADER* destDib, BITMAPINFOHEADER* sourceDib, BITMAPINFOHEADER* alphaDib,
                     BITMAPINFOHEADER* maskDib)
{
    const DibView dest(destDib), source(sourceDib), alpha(alphaDib), mask(maskDib);

    // The header says how much memory dest has, so only one that says the same may replace it.
    if (dest.HasSizeOf(source) && destDib->biBitCount == sourceDib->biBitCount &&
        destDib->biClrUsed == sourceDib->biClrUsed && destDib->biCompression == sourceDib->biCompression)
    {
        *destDib = *sourceDib;
        std::ranges::copy(source.Palette(), dest.Palette().begin());
    }
    // When the sizes differ, dest keeps its own header and gets the shared area, counted from the
    // bottom left corner.
    CopyFrom(dest, source, 0, 0);

    ForEachPixel({dest, source, alpha, mask},
                 [&](int x, int row)
                 {
                     // Darkening uses alpha as it was before the merge below. A shade of 128 takes
                     // a channel from 200 to 100. A shade of 0 is left out, since multiplying by
                     // it would turn the pixel black.
                     BYTE& shade = alpha.Value(x, row);
                     const BYTE cover = mask.Value(x, row);
                     if (cover != 0 && shade != 0 && shade < kOutside)
                     {
                         for (BYTE& channel : dest.Colour(x, row))
                             channel = channel * shade / kFull;
                     }
                     if (cover < kOutside)
                         shade = std::min(shade, cover);
                 });
}

void CopyIntoAt(BITMAPINFOHEADER* destDib, BITMAPINFOHEADER* sourceDib, int x, int y)
{
    const DibView dest(destDib), source(sourceDib);
    // With dest 100 high, the source 20 high and y = 10, dest row 0 matches source row -70. The
    // source thus fills dest rows 70 to 89, and row 89 is 10 below the top.
    CopyFrom(dest, source, -std::int64_t{x}, std::int64_t{y} + source.Height() - dest.Height());
}

void BlendThroughMask(BITMAPINFOHEADER* destDib, BITMAPINFOHEADER* sourceDib, BITMAPINFOHEADER* maskDib,
                      int left, int top)
{
    const DibView dest(destDib), source(sourceDib), mask(maskDib);
    left = std::max(left, 0);
    top = std::max(top, 0);
    // Subtracting the sizes, rather than adding the position, avoids overflow for a large left or
    // top. A source larger than dest makes the difference negative and is refused too.
    if (!mask.HasSizeOf(source) || left > dest.Width() - source.Width() ||
        top > dest.Height() - source.Height())
        return;

    const int firstRow = dest.Height() - source.Height() - top;
    ForEachPixel({source},
                 [&](int x, int row)
                 {
                     const auto pixel = dest.Colour(left + x, firstRow + row);
                     if (mask.Value(x, row) < kOutside)
                         Blend(pixel, source.Colour(x, row), pixel, mask.Value(x, row));
                 });
}

void TintByMask(BITMAPINFOHEADER* colourDib, BITMAPINFOHEADER* maskDib, COLORREF tint)
{
    constexpr int kFirstTinted = 10;
    constexpr int kLastBlended = 240;
    const DibView colour(colourDib), mask(maskDib);
    const Channels ground = ChannelsOf(tint);
    ForEachPixel({colour, mask},
                 [&](int x, int row)
                 {
                     const auto pixel = colour.Colour(x, row);
                     // Above 240 the tint replaces the pixel outright, and below 10 the picture
                     // stays as it is. Between them the pixel serves as both front and result.
                     if (mask.Value(x, row) > kLastBlended)
                         std::ranges::copy(ground, pixel.begin());
                     else if (mask.Value(x, row) >= kFirstTinted)
                         Blend(pixel, pixel, ground, mask.Value(x, row));
                 });
}

BITMAPINFOHEADER* CropToMask(BITMAPINFOHEADER* colourDib, BITMAPINFOHEADER* maskDib, int margin,
                             int threshold)
{
    const DibView colour(colourDib), mask(maskDib);
    if (!colour.HasSizeOf(mask))
        return nullptr;

    // In columns and rows of the pixel array.
    CRect box;
    ForEachPixel({mask},
                 [&](int x, int row)
                 {
                     const CRect pixel(x, row, x + 1, row + 1);
                     // UnionRect ignores an empty rectangle, so the first pixel found becomes the
                     // box. Right and bottom are exclusive: pixels (3, 5) and (7, 6) give a box 5
                     // wide and 2 high.
                     if (mask.Value(x, row) < threshold)
                         UnionRect(&box, &box, &pixel);
                 });
    if (box.IsRectEmpty())
        return nullptr;

    const CRect whole(0, 0, mask.Width(), mask.Height());
    const int reach = std::max(whole.Width(), whole.Height());
    // A margin as long as the larger side already reaches every edge, so the limit changes no
    // result and keeps the sums from overflowing. A negative margin shrinks the box, possibly to
    // nothing, and then IntersectRect fails and null is returned.
    margin = std::clamp(margin, -reach, reach);
    box.InflateRect(margin, margin);
    BITMAPINFOHEADER* cropped =
        IntersectRect(&box, &box, &whole) ? DibCreate(24, box.Width(), box.Height()) : nullptr;
    if (cropped)
        CopyFrom(DibView(cropped), colour, box.left, box.top);
    return cropped;
}
