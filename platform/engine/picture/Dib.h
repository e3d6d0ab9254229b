#pragma once

#include <windows.h>

#include <memory>

// The engine holds a bitmap as one block: the header, the colour table or the three bit-field
// masks, and the rows, bottom-up and padded to four bytes.

// A bitmap of 8, 24 or 32 bits with all bytes 0; one of 8 bits has a grey palette. Null when the
// depth or the size is impossible.
BITMAPINFOHEADER* DibCreate(int bits, int width, int height);
void DibFree(BITMAPINFOHEADER* dib);

int DibRowSize(const BITMAPINFOHEADER* dib);
BYTE* DibPixels(BITMAPINFOHEADER* dib);

// The size of the whole block.
std::size_t DibSize(const BITMAPINFOHEADER* dib);

struct DibDeleter
{
    void operator()(BITMAPINFOHEADER* dib) const { DibFree(dib); }
};
using UniqueDib = std::unique_ptr<BITMAPINFOHEADER, DibDeleter>;
