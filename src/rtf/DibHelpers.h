#pragma once

#include <windows.h>

// In-place operations on the engine's packed bitmaps. Colour bitmaps have 24 bits. Masks have 8: 0
// means that the pixel belongs to the picture, 254 or more that it does not. Where bitmaps differ in
// size, only what they have in common is touched.

void SetGreyPalette(BITMAPINFOHEADER* dib);

// The mask becomes 255 where the pixel is the key in all three channels, else 0. Returns 1.
int MakeMaskFromColourKey(COLORREF key, BITMAPINFOHEADER* colour, BITMAPINFOHEADER* mask);
int MakeMaskFromWhite(bool skip, BITMAPINFOHEADER* colour, BITMAPINFOHEADER* mask);

// Whether the pixel is 0. The top row is y = 1; outside the bitmap nothing is clear.
bool IsMaskPixelClear(BITMAPINFOHEADER* mask, int x, int y);

// Gives the mask's shapes a soft shadow below and to the right.
void SoftenMask(BITMAPINFOHEADER* mask);

// Darkens and lightens the colours along the mask's edges, as a relief.
void EmbossFromMask(BITMAPINFOHEADER* colour, BITMAPINFOHEADER* mask);

// Adds the low 8 bits of delta to every byte; a sum that passes 255 becomes 254.
void ShiftMask(BITMAPINFOHEADER* mask, int delta);

// Makes dest the source, darkened by alpha except where the mask is 0, and merges the mask into alpha.
void ComposeOverMask(BITMAPINFOHEADER* dest, BITMAPINFOHEADER* source, BITMAPINFOHEADER* alpha,
                     BITMAPINFOHEADER* mask);

// Copies the source with its top-left pixel at column x and y rows from the top, cut to dest.
void CopyIntoAt(BITMAPINFOHEADER* dest, BITMAPINFOHEADER* source, int x, int y);

// Blends a source that was drawn on white into dest, placed as above; a negative position counts as 0.
// Nothing happens unless the source fits and the mask has its size.
void BlendThroughMask(BITMAPINFOHEADER* dest, BITMAPINFOHEADER* source, BITMAPINFOHEADER* mask, int x, int y);

// Replaces the white ground of a picture by a colour.
void TintByMask(BITMAPINFOHEADER* colour, BITMAPINFOHEADER* mask, COLORREF tint);

// A new bitmap, to be freed with DibFree, of the box around all mask pixels below the threshold,
// widened by the margin. Null when the sizes differ or the box is empty.
BITMAPINFOHEADER* CropToMask(BITMAPINFOHEADER* colour, BITMAPINFOHEADER* mask, int margin, int threshold);
