#include "rtf/RtfFormatter.h"

#include "rtf/RtfDrawing.h"

void RtfFormatter::Render(const CString& text, TextObjectNS::Alignment /*alignment*/, GDIPdibPicture& target)
{
    RtfRenderer renderer(target.GetXSize(), target.GetYSize());
    PDibPicture drawn(kRtfColourBits, target.GetXSize(), target.GetYSize(), /*withMask=*/true);
    DrawRtf(renderer, text, drawn);
    drawn.Blit(target);
}
