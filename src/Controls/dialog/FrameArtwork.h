#pragma once

#include "skin/Bitmap.h"

// The pictures that all dialogs share. One whose resource is missing is empty and draws nothing.
struct FrameArtwork
{
    CExtBitmap activeFrame;
    CExtBitmap inactiveFrame;
    CExtBitmap titleButtons;
};

// Loads the pictures on first use.
const FrameArtwork& GetFrameArtwork();
