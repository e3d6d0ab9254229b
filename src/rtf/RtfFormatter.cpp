/*
 * Draws the text into a separate picture of the target's size, then blits that onto the target.
 */
#include "rtf/RtfFormatter.h"

#include "rtf/RtfDrawing.h"
#include "rtf/reader/RtfError.h"

void RtfFormatter::Render(const CString& text, TextObjectNS::Alignment /*alignment*/, GDIPdibPicture& target)
{
    RtfRenderer renderer(target.GetXSize(), target.GetYSize());
    PDibPicture drawn(kRtfColourBits, target.GetXSize(), target.GetYSize(), /*withMask=*/true);
    DrawRtf(renderer, text, drawn);
    // Checked before the blit, so a text with a fault leaves the target untouched.
    if (!renderer.GetFault().empty())
        throw new CRTFError(renderer.GetFault());
    drawn.Blit(target);
}
