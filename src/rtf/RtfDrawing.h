#pragma once

#include "engine/picture/BitmapPicture.h"
#include "framework/String.h"
#include "rtf/RtfRenderer.h"

inline constexpr int kRtfColourBits = 24;

// Fills a picture of that depth, which has a mask, with what the renderer shows of a text: smooth
// letters on a clear ground. Throws what the renderer throws.
void DrawRtf(RtfRenderer& renderer, const CString& text, PDibPicture& picture, HPALETTE palette = nullptr);
